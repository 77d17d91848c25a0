// The car data dialogs without windows: the manufacture date of the ORGA number, the item states, the
// checks at OK, the certificate's and owner's fields and the owner's field tests.
#include <gtest/gtest.h>

#include "dialogs/CToolCarData1DlgModel.h"
#include "dialogs/CToolCarData2Model.h"
#include "dialogs/CToolCarData3DlgModel.h"
#include "dialogs/FieldChecks.h"
#include "settings/CSetteiCarData.h"
#include "settings/CSetteiShopData.h"
#include "support/TestEnv.h"

namespace {

const char kNoUnitText[] = "燃費計の単位が選択されていません。選択してください。 ";
const char kFixStarredText[] =
    "※印の付いた項目はこれ以降変更できなくなります。よろしいですか？\n\n[ キャンセル ] "
    "を押すと再び設定が可能です。";

struct SeizouCase {
  const char* maker;
  const char* orgaNo;
  const char* expected;
};

// The number counts days from 1976-11-07, which is 0: 10000 days later is 2004-03-25, and 12345 is
// another 2345 days on, 2010-08-26. Up to five digits are taken, full-width or mixed ones too;
// 100000, a sign, a letter or an inner space gives "". The maker has to match a known spelling:
// "CitroeN" and "Citroen " with its trailing space give nothing, so neither case nor spaces are
// evened out.
TEST(CToolCarData1DlgModel, ManufactureDateFollowsTheOrgaNumberOfACitroenOnly) {
  const SeizouCase cases[] = {
      {"シトロエン", "0", "製造年月日：1976 年 11月 07日(Sun)"},
      {"Citroen", "10000", "製造年月日：2004 年 03月 25日(Thu)"},
      {"ｼﾄﾛｴﾝ", "99999", "製造年月日：2250 年 08月 22日(Thu)"},
      {"ＣＩＴＲＯＥＮ", "１２３４５", "製造年月日：2010 年 08月 26日(Thu)"},
      {"CITROEN", "1234５", "製造年月日：2010 年 08月 26日(Thu)"},
      {"citroen", "100000", ""},
      {"citroen", "99999999999999999999999", ""},
      {"Citroen", "-1", ""},
      {"Citroen", "12a", ""},
      {"Citroen", "1 2", ""},
      {"Citroen", "", ""},
      {"CitroeN", "10000", ""},
      {"Citroen ", "10000", ""},
      {"ABC", "10000", ""},
  };
  for (const SeizouCase& c : cases) {
    CToolCarData1DlgModel model;
    // The stale text shows that a refused number clears the line; starting from "", the refusing
    // rows would pass even if nothing was written.
    model.m_strSeizouNengappi = "old";
    model.m_strMaker = c.maker;
    model.m_strOrgaNo = c.orgaNo;
    model.SetSeizouNengappi();
    EXPECT_EQ(model.m_strSeizouNengappi, c.expected) << c.maker << " " << c.orgaNo;
  }
}

TEST(CToolCarData1DlgModel, StarredItemsAreEnabledOnlyForANewFileAndTheUnitOnlyWithAMeter) {
  CToolCarData1DlgModel model;
  model.m_bShinki = 1;
  EXPECT_TRUE(model.AreShinkiItemsEnabled());
  EXPECT_FALSE(model.IsNenpikeiTanniShown());
  model.m_bNenpikei = 1;
  EXPECT_TRUE(model.IsNenpikeiTanniShown());
  model.m_bShinki = 0;
  EXPECT_FALSE(model.AreShinkiItemsEnabled());
}

TEST(CToolCarData1DlgModel, OkRefusesAMeterWithoutUnitAndAsksOnceForANewFile) {
  testenv::MessageRecorder messages;
  CToolCarData1DlgModel model;
  model.m_bShinki = 1;
  model.m_bNenpikei = 1;
  // The unit check comes before the question about the starred items: the one recorded message is
  // the unit's, and the result names the field to return to.
  EXPECT_EQ(model.OnOK(), CToolCarData1DlgModel::OkResult::stayOnNenpikeiTanni);
  EXPECT_EQ(messages.texts, std::vector<std::string>{kNoUnitText});

  model.m_strNenpikeiTanni = "Km/L";
  // One answer is queued and the first question uses it up. The second OnOK below asks again, gets
  // the recorder's own answer and closes, which makes three messages: the unit's, the cancelled
  // question and the accepted one.
  messages.answers = {platform::IDCANCEL};
  EXPECT_EQ(model.OnOK(), CToolCarData1DlgModel::OkResult::stay);
  EXPECT_EQ(messages.texts.back(), kFixStarredText);
  EXPECT_EQ(messages.buttons.back(), platform::MB_OKCANCEL);
  EXPECT_EQ(model.m_strNenpikeiTanni, "Km/L") << "Cancel keeps what was entered";
  EXPECT_EQ(model.OnOK(), CToolCarData1DlgModel::OkResult::close);
  EXPECT_EQ(messages.texts.size(), 3u);

  // An existing file is not asked; without a meter the unit is dropped.
  model.m_bShinki = 0;
  model.m_bNenpikei = 0;
  EXPECT_EQ(model.OnOK(), CToolCarData1DlgModel::OkResult::close);
  EXPECT_EQ(model.m_strNenpikeiTanni, "");
  EXPECT_EQ(messages.texts.size(), 3u);
}

TEST(CToolCarData1DlgModel, FieldsTravelToTheCarAndAPickedShopReplacesThePurchaseShop) {
  CSetteiCarData car;
  car.m_strSyameiAisyou = "愛称";
  car.m_strMakerName = "メーカー";
  car.m_strSyameiTuusyou = "車名";
  car.m_wKyoriTanni = 1;
  car.m_bNenpikeiTuki = 1;
  car.m_strNenpikeiTanni = "Mile/L";
  car.m_strGendoukiSyurui = "水素";
  car.m_pSetteiShopData->m_strShopName = "前の店";
  car.m_pSetteiShopData->m_strShopBrand = "系列";
  car.m_pSetteiShopData->m_dtTourokuNichiji = COleDateTime(2001, 2, 3, 4, 5, 6);
  car.m_strOwnerName = "持ち主";

  CToolCarData1DlgModel model;
  model.FromCarData(car);
  EXPECT_EQ(model.m_strAisyou, "愛称");
  EXPECT_EQ(model.m_strCarName, "車名");
  EXPECT_EQ(model.m_nKyoriTanni, 1);
  EXPECT_EQ(model.m_strShopKeiretu, "系列");

  CSetteiShopData picked;
  picked.m_strShopName = "新しい店";
  picked.m_strTel = "03-1234";
  picked.m_nShopNo = 7;
  picked.m_dtTourokuNichiji = COleDateTime(2009, 1, 1, 0, 0, 0);
  // SelectShop changes the model; the car takes the shop at ToCarData. The picked shop has no
  // brand, so "系列" gives way to "" instead of surviving as a mix of two shops.
  model.SelectShop(picked);
  EXPECT_EQ(model.m_timeShopTouroku, COleDateTime(2009, 1, 1, 0, 0, 0));
  model.m_strGrade = "G";
  model.ToCarData(car);
  EXPECT_EQ(car.m_strGrade, "G");
  EXPECT_EQ(car.m_strGendoukiSyurui, "水素");
  EXPECT_EQ(car.m_pSetteiShopData->m_strShopName, "新しい店");
  EXPECT_EQ(car.m_pSetteiShopData->m_strTel, "03-1234");
  EXPECT_EQ(car.m_pSetteiShopData->m_strShopBrand, "");
  EXPECT_EQ(car.m_pSetteiShopData->m_nShopNo, 7);
  // The model shows 2009 for the picked shop, yet the car keeps its date of 2001: ToCarData does
  // not carry m_timeShopTouroku over.
  EXPECT_EQ(car.m_pSetteiShopData->m_dtTourokuNichiji, COleDateTime(2001, 2, 3, 4, 5, 6));
  EXPECT_EQ(car.m_strOwnerName, "持ち主");
}

TEST(CToolCarData2Model, EveryCertificateFieldTravelsBothWaysAndNothingElse) {
  CSetteiCarData car;
  CToolCarData2Model model;
  int n = 0;
  // Distinct values let a swapped pair of members show up; one text everywhere would hide it. The
  // numbers expected below are positions in kTextFields, counted from 0, so inserting or moving an
  // entry there shifts them: "v5" is the sixth entry.
  for (const auto& field : CToolCarData2Model::kTextFields) model.*field.member = "v" + std::to_string(n++);
  model.m_timeTourokuNengappi = COleDateTime::EmptyDate();
  model.m_timeSyodoTourokuNengetu = COleDateTime(2003, 4, 17, 0, 0, 0);
  model.m_timeYuukouKigen = COleDateTime(2007, 4, 16, 0, 0, 0);
  car.m_strOwnerName = "持ち主";
  model.ToCarData(car);
  EXPECT_EQ(car.m_strKankatu, "v0");
  EXPECT_EQ(car.m_strYouto, "v5");
  EXPECT_EQ(car.m_strSyakenBikou, "v32");
  EXPECT_EQ(car.m_strSyakenSoukouKyori, "v33");
  // Entry 33 lands in two places of the car, in its own member and in the first slot of
  // m_strYobi2, and both must hold the same text.
  EXPECT_EQ(car.m_aYobiHyou2.m_strYobi2[0], "v33");
  EXPECT_EQ(car.m_dtTourokuNengappi, COleDateTime::EmptyDate());
  EXPECT_EQ(car.m_dtSyodoTourokuNengetu.GetDay(), 17);
  EXPECT_EQ(car.m_strOwnerName, "持ち主");

  CToolCarData2Model back;
  back.FromCarData(car);
  for (const auto& field : CToolCarData2Model::kTextFields)
    EXPECT_EQ(back.*field.member, model.*field.member);
  EXPECT_EQ(back.m_timeYuukouKigen, model.m_timeYuukouKigen);
}

TEST(CToolCarData3DlgModel, EveryOwnerFieldTravelsBothWays) {
  CSetteiCarData car;
  CToolCarData3DlgModel model;
  int n = 0;
  // The values again number the table's entries, so "o14" is the fifteenth. The members checked by
  // name matter beside the round trip: two fields crossed the same way in both directions would
  // still come back equal.
  for (const auto& field : CToolCarData3DlgModel::kTextFields)
    model.*field.member = "o" + std::to_string(n++);
  model.ToCarData(car);
  EXPECT_EQ(car.m_strOwnerId, "o1");
  EXPECT_EQ(car.m_strKinmusakiYuubin, "o9");
  EXPECT_EQ(car.m_strOwnerBikou, "o14");
  CToolCarData3DlgModel back;
  back.FromCarData(car);
  for (const auto& field : CToolCarData3DlgModel::kTextFields)
    EXPECT_EQ(back.*field.member, model.*field.member);
}

struct FieldTestCase {
  int control;
  const char* value;
  const char* message;  // "" when it passes
};

// Number fields such as 1182 take half-width digits and hyphens, and also nothing at all;
// full-width digits, the full-width hyphen, spaces and brackets fail. 1185 and 1191 refuse a space
// or full-width letters, while 1193 takes full-width text with spaces.
TEST(CToolCarData3DlgModel, FieldTestsOfNumbersAndMailAddresses) {
  const FieldTestCase cases[] = {
      {1182, "03-1234-5678", ""},
      {1182, "", ""},
      {1182, "０３-1234", dialogs::kHankakuSuujiErrorText},
      {1182, "03 1234", dialogs::kHankakuSuujiErrorText},
      {1183, "(03)1234", dialogs::kHankakuSuujiErrorText},
      {1180, "123－4567", dialogs::kHankakuSuujiErrorText},
      {1188, "123-4567", ""},
      {1185, "Taro.Y@example.jp", ""},
      {1185, "taro y@example.jp", dialogs::kHankakuErrorText},
      {1191, "ｔａｒｏ@example.jp", dialogs::kHankakuErrorText},
      {1193, "名前 と 空白", ""},
  };
  for (const FieldTestCase& c : cases) {
    testenv::MessageRecorder messages;
    CToolCarData3DlgModel model;
    const CToolCarData3DlgModel::TextField* field = nullptr;
    // The field is found by its control number, so its position in kTextFields does not matter
    // here. A number missing from the table leaves the pointer null, and the ASSERT ends the test
    // before the member access.
    for (const auto& f : CToolCarData3DlgModel::kTextFields)
      if (f.nControl == c.control) field = &f;
    ASSERT_NE(field, nullptr);
    model.*field->member = c.value;
    EXPECT_EQ(model.TestField(*field), std::string(c.message).empty()) << c.value;
    EXPECT_EQ(messages.texts, std::string(c.message).empty() ? std::vector<std::string>{}
                                                             : std::vector<std::string>{c.message})
        << c.value;
    EXPECT_EQ(model.*field->member, c.value) << "a failing value stays";
  }
}

// A kana of "シトロエン" takes two bytes in code page 932: five make 10 and fit, and the added C makes
// 11 and does not. Counted in UTF-8, the word alone would be 15.
TEST(FieldChecks, PromptsAndByteLimitsCountCodePage932Bytes) {
  EXPECT_EQ(dialogs::TextLimitText(28), "28 文字以内で入力してください。");
  EXPECT_EQ(dialogs::IntRangeText(1, 100), "1 から 100 までの整数を入力してください。");
  EXPECT_EQ(dialogs::DecimalRangeText("0.1", "100.0"), "0.1 から 100.0 までの数字を入力してください。");
  EXPECT_TRUE(dialogs::FitsByteLimit("シトロエン", 10));
  EXPECT_FALSE(dialogs::FitsByteLimit("シトロエンC", 10));
  EXPECT_TRUE(dialogs::FitsByteLimit("ｼﾄﾛｴﾝｼﾄﾛｴﾝ", 10));  // half-width kana take one byte
  // A limit of 0 means no limit, so 500 characters pass.
  EXPECT_TRUE(dialogs::FitsByteLimit(std::string(500, 'x'), 0));
}

}  // namespace

#include "dialogs/CToolOptionNewDlgModel.h"
#include "document/DocEditorValues.h"

namespace {

TEST(CToolOptionNewDlgModel, UnitLabelOfTheCarAndAnUnknownUnitSaysSo) {
  // The recorder spans all three units, so the single message expected at the end also shows that
  // 0 and 1 pass silently.
  testenv::MessageRecorder messages;
  const std::pair<WORD, const char*> cases[] = {{0, "Km"}, {1, "Mile"}, {2, "Err"}};
  for (const auto& [unit, label] : cases) {
    ToolOptionValues values;
    values.m_wKyoriTanni = unit;
    CToolOptionNewDlgModel model;
    model.FromValues(values);
    model.OnInitDialog();
    EXPECT_EQ(model.m_strKyoriTanni, label);
  }
  EXPECT_EQ(messages.texts, std::vector<std::string>{"値異常 CToolOptionDlg::OnInitDialog() "});
}

}  // namespace
