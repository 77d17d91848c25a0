// The four small parts dialogs without their windows: quantities in hundredths, the stock dialog's
// arithmetic and input modes, the quantity checks, and the registration dialog's car and category.
#include <gtest/gtest.h>

#include "dialogs/CToolCarListDlgModel.h"
#include "dialogs/CToolEditOderPartsDlgModel.h"
#include "dialogs/CToolEditStockPartsDlgModel.h"
#include "dialogs/CToolPartsOderDlgModel.h"
#include "dialogs/CToolPartsSuuryouDlgModel.h"
#include "dialogs/PartsQuantity.h"
#include "settings/CSetteiCarData.h"
#include "settings/CSetteiCarFile.h"
#include "settings/CSetteiDefFile.h"
#include "settings/CSetteiPartsData.h"
#include "settings/CSetteiShopData.h"
#include "support/TestEnv.h"

namespace {

using dialogs::Quantity;

// The trailing space belongs to the message, and the tests compare the whole text, so trimming it
// here would fail them.
const char kDecimalsText[] = "数量は小数点以下第２位まで ";

class PartsDialogModelsTest : public ::testing::Test {
 protected:
  testenv::TempHome home;
  testenv::MessageRecorder messages;
};

// ---- quantities ----

TEST(PartsQuantityTest, TextsReadExactlyIntoHundredths) {
  // For a text that is no number only `number` is compared, so n100 and extra are just
  // placeholders in those rows.
  struct Case {
    const char* text;
    bool number;
    std::int64_t n100;
    bool extra;
  };
  // Digits past the second decimal are cut, not rounded, and flagged only when they are not zero:
  // "1.255" gives 125 with the flag, "4.000" gives 400 without it. The flag also tells "0.001"
  // from a real 0, since both read as 0 hundredths. Full-width digits and a minus sign are read; a
  // comma, a leading blank or a lone point is not.
  const Case cases[] = {
      {"4", true, 400, false},  {"1.25", true, 125, false},   {"0.05", true, 5, false},
      {".5", true, 50, false},  {"1.255", true, 125, true},   {"4.000", true, 400, false},
      {"0.001", true, 0, true}, {"１．５", true, 150, false}, {"-1.5", true, -150, false},
      {"", false, 0, false},    {".", false, 0, false},       {"1.2.3", false, 0, false},
      {"1,5", false, 0, false}, {" 1", false, 0, false},
  };
  for (const Case& c : cases) {
    const auto q = dialogs::ReadQuantity(c.text);
    ASSERT_EQ(q.has_value(), c.number) << c.text;
    if (!q) continue;
    EXPECT_EQ(q->n100, c.n100) << c.text;
    EXPECT_EQ(q->bExtraDigits, c.extra) << c.text;
  }
  // The edit text drops trailing zeros but keeps the zero before the point, so 5 hundredths show
  // as "0.05", while the quantity dialog's message writes ".05".
  EXPECT_EQ(dialogs::QuantityEditText(400), "4");
  EXPECT_EQ(dialogs::QuantityEditText(250), "2.5");
  EXPECT_EQ(dialogs::QuantityEditText(5), "0.05");
  EXPECT_EQ(dialogs::QuantityEditText(1000000), "10000");
  // In doubles 0.29 * 100 comes out just below 29, so a plain cut would give 28. Reading from the
  // store has to round.
  EXPECT_EQ(Quantity::FromStore(0.29).n100, 29);
  EXPECT_EQ(Quantity::Of(10).ToStore(), 0.1);
}

// The order of the checks shows in inputs that break two rules. "4.001" reads as 400 hundredths,
// equal to the whole, yet is refused as too much, so the comparison has to count the cut digits.
// "0.001" reads as 0 but gets the decimals message, not the one for zero.
TEST_F(PartsDialogModelsTest, TheQuantityDialogRefusesMoreThanTheWholeZeroAndAThirdDecimalInThatOrder) {
  CToolPartsSuuryouDlgModel model;
  model.SetZenSuuryou(400);
  EXPECT_EQ(model.m_strZenSuuryou, "※　全数量は　4.00　です。");
  struct Case {
    const char* typed;
    const char* refusal;
  };
  const Case cases[] = {
      {"4", nullptr},
      {"2.5", nullptr},
      {"4.5", "入力した数量が全数量を超えています。"},
      {"4.001", "入力した数量が全数量を超えています。"},
      {"0", "0 は無効です。"},
      {"0.001", kDecimalsText},
      {"1.255", kDecimalsText},
      {"1.250", nullptr},
  };
  for (const Case& c : cases) {
    messages.texts.clear();
    // The result is dereferenced unchecked, so each text in this table must be one that
    // ReadQuantity accepts.
    model.m_dSuuryou = *dialogs::ReadQuantity(c.typed);
    EXPECT_EQ(model.OnOK(), c.refusal == nullptr) << c.typed;
    EXPECT_EQ(messages.texts, c.refusal ? std::vector<std::string>{c.refusal} : std::vector<std::string>{})
        << c.typed;
  }
  model.SetZenSuuryou(50);
  EXPECT_EQ(model.m_strZenSuuryou, "※　全数量は　.50　です。");
  model.SetZenSuuryou(5);
  EXPECT_EQ(model.m_strZenSuuryou, "※　全数量は　.05　です。");
}

// ---- the stock dialog ----

struct RecalcCase {
  // Mode 0 adds the tax to unit price times quantity, mode 1 takes a total that includes tax and
  // works back to the unit price, and mode 2 charges no tax.
  int zeiMode;
  int tanka;
  std::int64_t suuryou;
  double zeiritu;
  // The total is an input in mode 1 only; in the other modes Recalc overwrites it.
  int goukei, keihi;
  int expectTanka, syoukei, zei, expectGoukei, goukeiKeihiKomi;
};

// Fractions of a yen are dropped. Fourth row: the tax inside 1000 at 5 % is 1000 * 5 / 105 = 47.6,
// so 47; the subtotal is 1000 - 47 = 953; the unit price is 953 / 3 = 317.7, so 317. Fifth row:
// 333 * 0.50 = 166.5 becomes 166. Expenses enter only the last amount.
const RecalcCase kRecalcCases[] = {
    {0, 1980, 300, 5.0, 0, 0, 1980, 5940, 297, 6237, 6237},
    {0, 1980, 300, 5.0, 0, 500, 1980, 5940, 297, 6237, 6737},
    {1, 0, 200, 5.0, 1050, 0, 500, 1000, 50, 1050, 1050},
    {1, 0, 300, 5.0, 1000, 0, 317, 953, 47, 1000, 1000},
    {2, 333, 50, 5.0, 0, 0, 333, 166, 0, 166, 166},
    // Mended: a total entered for a quantity of 0 divided by zero; the unit price is 0.
    {1, 999, 0, 5.0, 1050, 0, 0, 1000, 50, 1050, 1050},
};

TEST_F(PartsDialogModelsTest, TheStockDialogComputesEachModeInWholeYen) {
  for (const RecalcCase& c : kRecalcCases) {
    CToolEditStockPartsDlgModel model;
    model.m_iZeiMode = c.zeiMode;
    model.m_nTanka = c.tanka;
    model.m_dSuuryou = Quantity::Of(c.suuryou);
    model.m_dZeiritu = c.zeiritu;
    model.m_nGoukei = c.goukei;
    model.m_nKeihi = c.keihi;
    // Recalc reads and writes the same fields, so all inputs must be set before it. In mode 1 it
    // replaces the unit price, in modes 0 and 2 the total.
    model.Recalc();
    SCOPED_TRACE("mode " + std::to_string(c.zeiMode) + " quantity " + std::to_string(c.suuryou));
    EXPECT_EQ(model.m_nTanka, c.expectTanka);
    EXPECT_EQ(model.m_nSyoukei, c.syoukei);
    EXPECT_EQ(model.m_nZei, c.zei);
    EXPECT_EQ(model.m_nGoukei, c.expectGoukei);
    EXPECT_EQ(model.m_nGoukeiKeihiKomi, c.goukeiKeihiKomi);
  }
}

TEST_F(PartsDialogModelsTest, ACategorySetsTheTaxModeAndTheModeTheEditableFields) {
  struct Case {
    const char* syumoku;
    int mode;
    bool tanka, goukei, zei;
  };
  // Mode 1 opens the total for typing and locks the unit price; modes 0 and 2 do the reverse. The
  // tax is hidden in mode 2 only.
  const Case cases[] = {
      {"駐車場", 1, false, true, true}, {"会費", 1, false, true, true}, {"有料道路", 1, false, true, true},
      {"税", 2, true, false, false},    {"部品", 0, true, false, true}, {"工具", 0, true, false, true},
  };
  for (const Case& c : cases) {
    CToolEditStockPartsDlgModel model;
    // A new model already stands in mode 2, so the "税" row checks that the mode stays, the others
    // that it changes.
    EXPECT_EQ(model.m_iZeiMode, 2);
    model.OnCbnSelchangeComboSyumoku(c.syumoku);
    EXPECT_EQ(model.m_strSyumoku, c.syumoku);
    EXPECT_EQ(model.m_iZeiMode, c.mode) << c.syumoku;
    EXPECT_EQ(model.IsTankaEditable(), c.tanka) << c.syumoku;
    EXPECT_EQ(model.IsGoukeiEditable(), c.goukei) << c.syumoku;
    EXPECT_EQ(model.IsZeiShown(), c.zei) << c.syumoku;
  }
}

TEST_F(PartsDialogModelsTest, LeavingTheStockQuantityRecalculatesOnlyWithAtMostTwoDecimals) {
  CToolEditStockPartsDlgModel model;
  model.m_iZeiMode = 0;
  model.m_nTanka = 1000;
  for (const char* typed : {"1.25", "0.05"}) {
    model.m_dSuuryou = *dialogs::ReadQuantity(typed);
    EXPECT_TRUE(model.OnEnKillfocusEditSuuryou()) << typed;
  }
  // The value left by the last text of the loop: 1000 * 0.05 = 50.
  EXPECT_EQ(model.m_nSyoukei, 50);
  // Cut to 1.25 this would give a subtotal of 1250, so the 50 checked below shows that the refused
  // text was not used in a calculation.
  model.m_dSuuryou = *dialogs::ReadQuantity("1.255");
  EXPECT_FALSE(model.OnEnKillfocusEditSuuryou());
  // OK repeats the decimals check by itself, hence the same message twice.
  EXPECT_FALSE(model.OnOK());
  EXPECT_EQ(messages.texts, (std::vector<std::string>{kDecimalsText, kDecimalsText}));
  EXPECT_EQ(model.m_nSyoukei, 50) << "not recalculated";
}

TEST_F(PartsDialogModelsTest, TheStockDialogOpensWithTheProgramsTaxRateAndTheOrderDate) {
  {
    // The rate has to be saved before the dialog model opens, because OnInitDialog takes it from
    // the settings file and not from the part.
    CSetteiDefFile defaults;
    defaults.m_pSetteiDefData->m_dSyouhizeiritu = 8.0;
    ASSERT_TRUE(defaults.SaveSetteiFile());
  }
  CSetteiPartsData part;
  part.m_dtHacchuubi = COleDateTime(2026, 3, 3, 0, 0, 0);
  part.m_strShopName = "部品商会";
  part.m_dSuuryou = 2.5;
  CToolEditStockPartsDlgModel model;
  model.FromPartsData(part);
  // A rate other than the saved one, so that the 8.0 below can only have been set by OnInitDialog.
  model.m_dZeiritu = 3.0;
  model.OnInitDialog();
  EXPECT_EQ(model.m_dZeiritu, 8.0);
  EXPECT_EQ(model.m_strHacchuubi, "2026 年 03月 03日");
  EXPECT_EQ(model.m_strShiharaisaki, "部品商会");
  EXPECT_EQ(model.m_dSuuryou.n100, 250);
  model.m_strBikou = "備考";
  model.ToPartsData(part);
  EXPECT_EQ(part.m_strBikou2, "備考") << "the second remarks follow the first";
  // The part began with its default state; handing the data back is what marks it as stock (2).
  EXPECT_EQ(part.m_iPartsJoutai, 2);
}

// ---- the registration and order dialogs ----

// Mended: the registration dialog's quantity took a point; it takes digits only, while the stock,
// split and use dialogs keep their decimals.
TEST(PartsQuantityTest, TheRegistrationQuantityTakesDigitsOnlyAndTheStockQuantityDecimals) {
  using dialogs::QuantityEntry;
  constexpr auto digits = QuantityEntry::digits, decimals = QuantityEntry::decimals;
  // Each kind of entry has its own pair of messages: one for a text it can't take as a number, one
  // for a number outside 0 to 10000.
  const std::string whole = "整数を入力してください。",
                    wholeRange = "0 から 10000 までの整数を入力してください。";
  const std::string number = "数字を入力してください。",
                    range = "0 から 10000 までの数字を入力してください。";
  struct Case {
    QuantityEntry entry;
    const char* text;
    const char* opened;  // what the edit showed when its dialog opened
    // Null means that the text is accepted.
    const std::string* refusal;
  };
  // Both ends of the range are allowed, so 0 passes here although the quantity dialog refuses it.
  // For digits even "2." is refused, whole as its value is. With decimals "-1" reads as a number
  // and therefore gets the range message, not the one for a text that is no number.
  const Case cases[] = {
      {digits, "2", "0", nullptr},
      {digits, "10000", "0", nullptr},
      {digits, "０", "1", nullptr},
      {digits, "10001", "0", &wholeRange},
      {digits, ".", "0", &whole},
      {digits, "2.5", "0", &whole},
      {digits, "2.", "0", &whole},
      {digits, "", "0", &whole},
      // The 1.5 a split left in stock, edited for its name, keeps its quantity; typed over, it may not.
      {digits, "1.5", "1.5", nullptr},
      {digits, "1.6", "1.5", &whole},
      {decimals, "1.25", "0", nullptr},
      {decimals, "10000", "0", nullptr},
      {decimals, "10000.01", "0", &range},
      {decimals, ".", "0", &number},
      {decimals, "-1", "0", &range},
  };
  for (const Case& c : cases) {
    const auto refusal = dialogs::QuantityRefusal(c.entry, c.text, c.opened, dialogs::kSuuryouMax100);
    const bool isDigits = c.entry == digits;
    // An ASSERT, so that c.refusal is not dereferenced below when it is null.
    ASSERT_EQ(refusal.has_value(), c.refusal != nullptr) << c.text << (isDigits ? " digits" : " decimals");
    if (refusal) {
      EXPECT_EQ(*refusal, *c.refusal) << c.text;
    }
  }
  EXPECT_TRUE(dialogs::TakesQuantityChar(digits, '7'));
  EXPECT_FALSE(dialogs::TakesQuantityChar(digits, '.'));
  EXPECT_TRUE(dialogs::TakesQuantityChar(decimals, '.'));
  EXPECT_FALSE(dialogs::TakesQuantityChar(decimals, 'e'));
}

TEST_F(PartsDialogModelsTest, TheRegistrationDialogKeepsAStoredQuantityAndHandsBackATypedOne) {
  CSetteiPartsData part;
  part.m_dSuuryou = 1.5;
  CToolEditOderPartsDlgModel model;
  model.FromPartsData(part);
  // The stored 1.5 must arrive unrounded, although this dialog lets the user type whole numbers
  // only.
  EXPECT_EQ(model.m_dSuuryou.n100, 150);
  model.m_dSuuryou = *dialogs::ReadQuantity("12");
  model.ToPartsData(part);
  EXPECT_EQ(part.m_dSuuryou, 12.0);
}

// Mended: the registration dialog kept a pointer into the car list's store after that list was gone.
TEST_F(PartsDialogModelsTest, APickedCarIsKeptAsACopyAfterTheCarListIsGone) {
  {
    // The car reaches the list dialog only through the saved car file, so this block has to run
    // before the list opens.
    CSetteiCarFile cars;
    CSetteiCarData car;
    car.m_strCarFileName = "a.car";
    car.m_strSyameiAisyou = "愛車";
    car.m_strMakerName = "メーカー";
    car.m_strSyameiTuusyou = "通称";
    car.m_strGrade = "G";
    car.m_strOrgaNo = "12345";
    car.m_strKatasiki = "E-XY";
    car.m_strSyadaiBangou = "XY-1";
    cars.ReplaceOrAddCar(&car);
  }
  // Declared outside the next block so that it outlives the car list it takes its car from.
  CToolEditOderPartsDlgModel model;
  {
    CToolCarListDlgModel carList;
    carList.m_nCarListMode = 0;
    carList.OnInitDialog();
    carList.SetSelection({0});
    ASSERT_TRUE(carList.OnOK());
    model.SelectCar(*carList.m_pSetteiCarData);
    // Changing the list's record after the pick would show up in the texts below if the model
    // shared that record.
    carList.m_pSetteiCarData->m_strSyameiAisyou = "changed";
  }
  EXPECT_EQ(model.CarTexts(),
            (std::array<std::string, 7>{"愛車", "メーカー", "通称", "G", "12345", "E-XY", "XY-1"}));
  CSetteiPartsData part;
  // The part receives the whole car, including the file name, which CarTexts does not show.
  model.ToPartsData(part);
  EXPECT_EQ(part.m_pSetteiCarData->m_strCarFileName, "a.car");
}

TEST_F(PartsDialogModelsTest, TheOrderDialogStartsTodayWithoutAShopAndTakesThePickedShopsName) {
  // The model takes its order date while it is constructed, so the clock must be fixed first.
  testenv::FixedClock clock(COleDateTime(2026, 5, 1, 9, 0, 0));
  CToolPartsOderDlgModel model;
  EXPECT_EQ(model.m_timeHacchuubi, COleDateTime(2026, 5, 1, 9, 0, 0));
  EXPECT_EQ(model.m_strShopName, "");
  CSetteiShopData shop;
  shop.m_strShopName = "部品商会";
  model.SelectShop(shop);
  EXPECT_EQ(model.m_strShopName, "部品商会");
}

}  // namespace
