// The favourite shop list and editor without windows: the category filter, the store's order in the file
// after new, edit, choose and delete, serial numbers over hidden shops, sorting, buttons, addresses
// through the shell seam, and the editor's lists and field tests.
#include <gtest/gtest.h>

#include "dialogs/COkiniiriShopDlgModel.h"
#include "dialogs/COkiniiriShopShinkiDlgModel.h"
#include "settings/CSetteiShopFile.h"
#include "support/TestEnv.h"
#include "tables/ConstStrings.h"

namespace {

// Both expected texts are compared whole, so the space that ends this one is part of the
// expectation and must stay.
const char kNoSelectionText[] =
    "アイテムが選択されていません。開発者へ連絡してください。COkiniiriShopDlg::OnOK() ";
const char kPosNullText[] = "Pos値がNULLです。m_ctrListOkiniiriOil.GetFirstSelectedItemPosition()";

// An aggregate filled by position, so the field order matters: {"x", "a", 1, "", "123"} needs the
// empty address in fourth place for "123" to land in the postal code. The two defaults let a test
// leave off what it does not use.
struct Shop {
  const char* syubetu;
  const char* name;
  int no;
  const char* url = "";
  const char* yuubin = "";
};

// The store file is the meeting point of these tests: Store writes it before a model is built, the
// model's commands change it, and StoredNames or a fresh CSetteiShopFile loads it again. An
// expectation on the file therefore checks what was saved, while one on Column checks what the
// list shows.
class FavouriteShopModelTest : public ::testing::Test {
 protected:
  /// The store holds these shops in this order.
  static void Store(const std::vector<Shop>& shops) {
    // Constructing the file object loads what is on disk, so the shops are appended to that. A
    // second call within one test would add to the first one's shops and not replace them.
    CSetteiShopFile file;
    for (const Shop& s : shops) {
      auto shop = std::make_unique<CSetteiShopData>();
      shop->m_strShopSyubetu = s.syubetu;
      shop->m_strShopName = s.name;
      shop->m_nShopNo = s.no;
      shop->m_strURL = s.url;
      shop->m_strYuubin = s.yuubin;
      // A registration time far from the fixture's clock, so that an edit which stamped it anew
      // would be noticed.
      shop->m_dtTourokuNichiji = COleDateTime(2001, 2, 3, 4, 5, 6);
      file.m_SetteiShopDataList.push_back(std::move(shop));
    }
    file.SaveSetteiFile();
  }
  /// The names of the shops in the file, head first.
  static std::vector<std::string> StoredNames() {
    CSetteiShopFile file;
    std::vector<std::string> names;
    for (const auto& shop : file.m_SetteiShopDataList) names.push_back(shop->m_strShopName);
    return names;
  }
  static std::vector<std::string> Column(const COkiniiriShopDlgModel& model, int column) {
    std::vector<std::string> cells;
    // The row count is that of the filtered list, so a category without shops gives an empty
    // vector.
    for (std::size_t r = 0; r < model.RowCount(); ++r) cells.push_back(model.CellText(r, column));
    return cells;
  }
  /// An editor run that sets the name (and the category, when given) and ends with OK.
  static COkiniiriShopDlgModel::ShinkiRunner Editor(std::string name, std::string syubetu = {},
                                                    COkiniiriShopShinkiDlgModel* seen = nullptr) {
    // Captured by value because the name and category are parameters that are gone when the runner
    // is called. For seen only the pointer is copied, so its target has to outlive the run.
    return [=](COkiniiriShopShinkiDlgModel& editor) {
      // Copied before the fields are overwritten, so the test sees the values the editor was
      // opened with.
      if (seen) *seen = editor;
      editor.m_strShopName = name;
      // An empty category leaves whatever the list model preset in the editor.
      if (!syubetu.empty()) editor.m_strShopSyubetu = syubetu;
      return true;
    };
  }

  // Declared first, so it is constructed before the recorder and the clock and destroyed after
  // them.
  testenv::TempHome home;
  testenv::MessageRecorder messages;
  testenv::FixedClock clock{COleDateTime(2024, 5, 6, 7, 8, 9)};
};

TEST_F(FavouriteShopModelTest, AnEmptyStoreOpensEmptyAndANewShopUnderAllIsRowZeroAndPicked) {
  COkiniiriShopDlgModel model;
  model.m_strShopSyubetu = "ＡＬＬ";
  model.OnInitDialog();
  EXPECT_EQ(model.RowCount(), 0u);
  EXPECT_FALSE(model.IsButtonEnabled());
  EXPECT_EQ(model.m_nComboSelection, 0);
  EXPECT_EQ(model.ColumnCount(), 11);
  EXPECT_EQ(model.ColumnTitle(3), "ノンセルフ");
  EXPECT_EQ(model.ColumnWidth(3), 87);
  EXPECT_EQ(model.ColumnWidth(10), 100);

  // The runner sets a name and no category, so the preset ＡＬＬ stays in the shop and is stored as
  // its literal category, as the last check of this test confirms.
  model.OnBnClickedButtonShinki(Editor("新店"));
  ASSERT_EQ(model.RowCount(), 1u);
  EXPECT_EQ(model.Selection(), std::vector<std::size_t>{0});
  EXPECT_TRUE(model.IsButtonEnabled());
  EXPECT_EQ(model.CellText(0, 0), "ＡＬＬ") << "no category was picked";
  ASSERT_TRUE(model.OnOK());
  EXPECT_EQ(model.m_pSetteiShopData->m_strShopName, "新店");
  // With no shops the largest serial counts as 0, so the first shop gets 1.
  EXPECT_EQ(model.m_pSetteiShopData->m_nShopNo, 1);
  EXPECT_EQ(model.m_pSetteiShopData->m_dtTourokuNichiji, COleDateTime(2024, 5, 6, 7, 8, 9));

  CSetteiShopFile file;
  ASSERT_EQ(file.m_SetteiShopDataList.size(), 1u);
  EXPECT_EQ(file.m_SetteiShopDataList[0]->m_strShopSyubetu, "ＡＬＬ");
}

TEST_F(FavouriteShopModelTest, TheFilterShowsItsCategoryInStoreOrder) {
  // The two fuel stations stand apart in the store, and "d" has an empty category that is in no
  // combo entry.
  Store({{"ガソリンスタンド", "a", 1}, {"ディーラー", "b", 2}, {"ガソリンスタンド", "c", 3}, {"", "d", 4}});
  struct Case {
    const char* preset;
    int combo;
    std::vector<std::string> names;
  };
  // The filter compares whole texts. An empty preset finds just the shop whose category is empty,
  // not every shop, and "ガソリン" finds nothing although it begins a stored category. Neither text is
  // in the combo, hence -1.
  const Case cases[] = {
      {"ＡＬＬ", 0, {"a", "b", "c", "d"}},
      {"ガソリンスタンド", 1, {"a", "c"}},
      {"ディーラー", 2, {"b"}},
      {"", -1, {"d"}},
      {"ガソリン", -1, {}},
  };
  for (const Case& c : cases) {
    COkiniiriShopDlgModel model;
    model.m_strShopSyubetu = c.preset;
    model.OnInitDialog();
    EXPECT_EQ(model.m_nComboSelection, c.combo) << c.preset;
    EXPECT_EQ(Column(model, 1), c.names) << c.preset;
    EXPECT_TRUE(model.Selection().empty()) << "nothing is selected on opening";
  }
  COkiniiriShopDlgModel model;
  model.m_strShopSyubetu = "ＡＬＬ";
  model.OnInitDialog();
  model.OnCbnSelchangeComboSyubetu(2);
  EXPECT_EQ(model.m_strShopSyubetu, "ディーラー");
  EXPECT_EQ(Column(model, 1), std::vector<std::string>{"b"});
  EXPECT_EQ(model.Selection(), std::vector<std::size_t>{0}) << "a filter change selects row 0";
  model.OnCbnSelchangeComboSyubetu(20);  // "その他": no shops
  EXPECT_EQ(model.RowCount(), 0u);
  EXPECT_FALSE(model.IsButtonEnabled());
}

TEST_F(FavouriteShopModelTest, NewEditChooseAndDeleteKeepTheFileInMostRecentlyUsedOrder) {
  Store({{"ディーラー", "a", 1}, {"ディーラー", "b", 2}, {"ディーラー", "c", 3}});
  COkiniiriShopDlgModel model;
  model.m_strShopSyubetu = "ＡＬＬ";
  model.OnInitDialog();

  // The new shop goes to the head of the file and the filter switches to its category, so the list
  // shows it alone although the file holds four shops.
  model.OnBnClickedButtonShinki(Editor("n", "整備工場"));
  EXPECT_EQ(StoredNames(), (std::vector<std::string>{"n", "a", "b", "c"}));
  EXPECT_EQ(model.m_strShopSyubetu, "整備工場");
  EXPECT_EQ(model.m_nComboSelection, 4);
  EXPECT_EQ(Column(model, 1), std::vector<std::string>{"n"});

  // Under ディーラー the rows are a, b, c while the file holds n, a, b, c. Row 2 is therefore file
  // position 3, and the edit must map the row to its shop before it moves anything.
  model.OnCbnSelchangeComboSyubetu(2);
  model.SetSelection({2});
  COkiniiriShopShinkiDlgModel seen;
  // The clock moves on so that the update time of the edit can be told from the registration time,
  // which has to stay.
  clock.Set(COleDateTime(2024, 6, 1, 0, 0, 0));
  model.OnBnClickedButtonHensyuu(Editor("c2", "", &seen));
  EXPECT_EQ(seen.m_strShopName, "c");
  EXPECT_EQ(StoredNames(), (std::vector<std::string>{"c2", "n", "a", "b"}));
  {
    const CSetteiShopFile file;
    const CSetteiShopData& edited = *file.m_SetteiShopDataList[0];
    EXPECT_EQ(edited.m_nShopNo, 3) << "an edit keeps the serial";
    EXPECT_EQ(edited.m_dtTourokuNichiji, COleDateTime(2001, 2, 3, 4, 5, 6));
    EXPECT_EQ(edited.m_dtKoushinNichiji, COleDateTime(2024, 6, 1, 0, 0, 0));
  }
  EXPECT_EQ(model.Selection(), std::vector<std::size_t>{0});

  // After the edit the filtered rows are c2, a, b, so row 2 is b. Choosing it with OK also moves
  // it to the head of the file, past the hidden n.
  model.SetSelection({2});
  ASSERT_TRUE(model.OnOK());
  EXPECT_EQ(model.m_pSetteiShopData->m_strShopName, "b");
  EXPECT_EQ(StoredNames(), (std::vector<std::string>{"b", "c2", "n", "a"}));

  // A cancelled editor and a cancelled question change nothing.
  model.OnBnClickedButtonHensyuu([](COkiniiriShopShinkiDlgModel&) { return false; });
  model.OnBnClickedButtonShinki([](COkiniiriShopShinkiDlgModel&) { return false; });
  // One queued answer covers the first question. The deletion further down finds none queued and
  // goes through as confirmed.
  messages.answers = {platform::IDCANCEL};
  model.SetSelection({0, 1, 2});
  model.OnBnClickedButtonSakujo();
  EXPECT_EQ(StoredNames(), (std::vector<std::string>{"b", "c2", "n", "a"}));

  model.OnCbnSelchangeComboSyubetu(0);
  // Under ＡＬＬ the rows are b, c2, n, a, so rows 3, 0 and 2 are a, b and n. They are given unsorted
  // on purpose: the result must not depend on the order of selection, nor on rows shifting as
  // shops go.
  model.SetSelection({3, 0, 2});
  model.OnBnClickedButtonSakujo();
  // One question per command, however many shops are selected: the first was cancelled, the second
  // confirmed.
  EXPECT_EQ(messages.texts,
            (std::vector<std::string>{"削除してもよろしいですか？", "削除してもよろしいですか？"}));
  EXPECT_EQ(StoredNames(), std::vector<std::string>{"c2"});
  EXPECT_EQ(Column(model, 1), std::vector<std::string>{"c2"});
  EXPECT_FALSE(model.IsButtonEnabled());
}

TEST_F(FavouriteShopModelTest, ANewShopsSerialIsOneAboveTheLargestOfAllShopsHiddenOnesIncluded) {
  // The largest serial, 41, belongs to a shop the filter hides. Counting the visible rows alone
  // would give 7 + 1 = 8, a number that could later meet a hidden shop's; over all shops it is 41
  // + 1 = 42.
  Store({{"ディーラー", "a", 3}, {"洗車専門店", "hidden", 41}, {"ディーラー", "b", 7}});
  COkiniiriShopDlgModel model;
  model.m_strShopSyubetu = "ディーラー";
  model.OnInitDialog();
  EXPECT_EQ(model.RowCount(), 2u);
  model.OnBnClickedButtonShinki(Editor("new"));
  EXPECT_EQ(CSetteiShopFile().m_SetteiShopDataList[0]->m_nShopNo, 42);
  EXPECT_EQ(model.CellText(0, 0), "ディーラー") << "the editor was preset to the list's category";
}

TEST_F(FavouriteShopModelTest, WithoutASelectionOkAndEditSayWhyAndDoNothing) {
  Store({{"ディーラー", "a", 1}});
  COkiniiriShopDlgModel model;
  model.m_strShopSyubetu = "ＡＬＬ";
  model.OnInitDialog();
  EXPECT_FALSE(model.OnOK());
  bool ran = false;
  // The assignment is also the return value, so an editor that did run would be noted and would
  // end with OK.
  model.OnBnClickedButtonHensyuu([&](COkiniiriShopShinkiDlgModel&) { return ran = true; });
  EXPECT_FALSE(ran);
  EXPECT_EQ(messages.texts, (std::vector<std::string>{kNoSelectionText, kPosNullText}));
  // The chosen shop stays null after a refused OK, so a caller has to look at the result of OnOK
  // first.
  EXPECT_EQ(model.m_pSetteiShopData, nullptr);
}

TEST_F(FavouriteShopModelTest, PostalCodesSortAsNumbersLargestFirstAndHyphenatedOnesAsTexts) {
  // "d" without a code and "e" with "0" are there for the tie: both count as zero.
  Store({{"x", "a", 1, "", "123"},
         {"x", "b", 2, "", "100-0001"},
         {"x", "c", 3, "", "4560"},
         {"x", "d", 4, "", ""},
         {"x", "e", 5, "", "0"}});
  COkiniiriShopDlgModel model;
  model.m_strShopSyubetu = "ＡＬＬ";
  model.OnInitDialog();
  model.SetSelection({1});  // b
  model.OnLvnColumnclickList(7);
  // By number: 4560, 123, then the two zeros, with the hyphenated code after them. "d" and "e"
  // keep their order here and also in the reversed list below, so equal rows are not swapped by a
  // change of direction.
  EXPECT_EQ(Column(model, 1), (std::vector<std::string>{"c", "a", "d", "e", "b"}));
  EXPECT_EQ(model.Selection(), std::vector<std::size_t>{4}) << "the selection follows its shop";
  model.OnLvnColumnclickList(7);
  EXPECT_EQ(Column(model, 1), (std::vector<std::string>{"b", "d", "e", "a", "c"}));
  // The first click on the name column gives ascending order, unlike the postal codes, which begin
  // with the largest.
  model.OnLvnColumnclickList(1);
  EXPECT_EQ(Column(model, 1), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  ASSERT_TRUE(model.OnOK());
  EXPECT_EQ(model.m_pSetteiShopData->m_strShopName, "b") << "OK takes the sorted list's first selected row";
}

TEST_F(FavouriteShopModelTest, AddressesOpenPerSelectedShopAndFailuresAreToldEachOnItsOwn) {
  Store({{"x", "一", 1, "http://a.example/"}, {"x", "二", 2}, {"x", "三", 3, "http://fail.example/"}});
  std::vector<std::string> opened;
  // The setter hands back the handler that was in place. It is put back before the expectations,
  // because this one refers to a local vector that ends with the test.
  const auto previous = platform::SetShellOpenHandler([&](std::string_view target) {
    opened.emplace_back(target);
    // The shell reports success with values above 32, so 42 passes and 2 fails. The 2 is also the
    // index of the expected error text below.
    return target == "http://fail.example/" ? 2 : 42;
  });
  int beeps = 0;
  const auto previousBeep = platform::SetBeepHandler([&] { ++beeps; });
  COkiniiriShopDlgModel model;
  model.m_strShopSyubetu = "ＡＬＬ";
  model.OnInitDialog();
  // Selected out of order, yet the addresses open and the messages appear in row order.
  model.SetSelection({2, 0, 1});
  model.OnBnClickedButtonHomePage();
  platform::SetShellOpenHandler(previous);
  platform::SetBeepHandler(previousBeep);

  // The second shop has no address, so it is reported without a call to the shell, and the third
  // is still opened after it.
  EXPECT_EQ(opened, (std::vector<std::string>{"http://a.example/", "http://fail.example/"}));
  EXPECT_EQ(messages.texts,
            (std::vector<std::string>{"二のＵＲＬが入力されていません", g_strShellExecuteErrorText[2]}));
  EXPECT_EQ(messages.icons, (std::vector<int>{platform::MB_ICONWARNING, platform::MB_ICONERROR}));
  EXPECT_EQ(beeps, 1);
}

TEST(COkiniiriShopShinkiDlgModel, TheBrandListFollowsThePickedCategorySorted) {
  COkiniiriShopShinkiDlgModel editor;
  editor.m_strShopSyubetu = "ＡＬＬ";
  // ＡＬＬ belongs to the list's filter and is no category in the editor. The indexes of the two
  // combos differ as well: 2 is ディーラー in the filter and カーショップ here.
  EXPECT_EQ(editor.ComboSyubetuIndex(), -1);
  EXPECT_TRUE(editor.SetComboKeiretu().empty());
  editor.OnCbnSelchangeComboSyubetu(2);
  EXPECT_EQ(editor.m_strShopSyubetu, "カーショップ");
  EXPECT_EQ(editor.SetComboKeiretu(),
            (std::vector<std::string>{"イエローハット", "オートウェーブ", "オートテック", "オートバックス",
                                      "ドライバーズスタンド"}));
  editor.OnCbnSelchangeComboSyubetu(0);
  const std::vector<std::string> fuel = editor.SetComboKeiretu();
  ASSERT_EQ(fuel.size(), 17u);
  EXPECT_EQ(fuel.front(), "ＢＰ") << "full-width letters sort before kana in code page 932";
  editor.OnCbnSelchangeComboSyubetu(1);
  EXPECT_EQ(editor.SetComboKeiretu().size(), 20u);
  EXPECT_EQ(editor.ComboSyubetuIndex(), 1);
}

TEST(COkiniiriShopShinkiDlgModel, FieldTestsTellDigitsAndHalfWidthFailures) {
  testenv::MessageRecorder messages;
  struct Case {
    int control;
    const char* value;
    const char* message;  // null: passes
  };
  // The telephone, fax and postal fields take half-width digits and hyphens, so a space or a
  // full-width digit fails. The address and mail fields refuse full-width letters and also the
  // half-width space. An empty value passes, and the name field takes full-width text.
  const Case cases[] = {
      {1047, "03-1234-5678", nullptr},
      {1047, "", nullptr},
      {1047, "０３-1234", COkiniiriShopShinkiDlgModel::kHankakuSuujiErrorText},
      {1137, "03 1234", COkiniiriShopShinkiDlgModel::kHankakuSuujiErrorText},
      {1049, "100-0001", nullptr},
      {1049, "〒100", COkiniiriShopShinkiDlgModel::kHankakuSuujiErrorText},
      {1050, "http://a.example/~x", nullptr},
      {1050, "http://a b", "半角文字で入力してください"},
      {1051, "ｍａｉｌ@x", "半角文字で入力してください"},
      {1020, "全角 店名", nullptr},
  };
  for (const Case& c : cases) {
    COkiniiriShopShinkiDlgModel editor;
    // The search result is dereferenced at once, so a control number used in the cases must be
    // present in kTextFields.
    const auto& field = *std::find_if(COkiniiriShopShinkiDlgModel::kTextFields.begin(),
                                      COkiniiriShopShinkiDlgModel::kTextFields.end(),
                                      [&](const auto& f) { return f.nControl == c.control; });
    // The table entry holds a pointer to member, so one line reaches whichever field the case
    // names.
    editor.*field.member = c.value;
    messages.texts.clear();
    EXPECT_EQ(editor.TestField(field), c.message == nullptr) << c.control << " " << c.value;
    EXPECT_EQ(messages.texts, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
        << c.value;
  }
  EXPECT_STREQ(COkiniiriShopShinkiDlgModel::kHankakuSuujiErrorText,
               "半角数字で入力してください。\n　-　記号は入力できます。");
}

TEST(COkiniiriShopShinkiDlgModel, TheElevenFieldsTravelToTheShopAndBackUnderTheirStoredNames) {
  CSetteiShopData shop;
  // The editor has no serial of its own, so this number shows that ToShopData leaves the shop's
  // serial alone.
  shop.m_nShopNo = 9;
  COkiniiriShopShinkiDlgModel editor;
  editor.m_strShopSyubetu = "ディーラー";
  editor.m_strShopName = "名";
  editor.m_strKeiretu = "系";
  editor.m_bSelf = 1;
  editor.m_strTel = "1";
  editor.m_strFax = "2";
  editor.m_strJuusyo = "住";
  editor.m_strYuubinBangou = "3";
  editor.m_strURL = "u";
  editor.m_strMail = "m";
  editor.m_strBikou = "備";
  editor.ToShopData(shop);
  // Some fields change their name on the way: m_strKeiretu becomes m_strShopBrand, m_bSelf becomes
  // m_bShopSelf and m_strYuubinBangou becomes m_strYuubin. A mix-up would compile, since the texts
  // share a type.
  EXPECT_EQ(shop.m_strShopBrand, "系");
  EXPECT_EQ(shop.m_bShopSelf, 1);
  EXPECT_EQ(shop.m_strYuubin, "3");
  EXPECT_EQ(shop.GetListData(3), "セルフ");
  EXPECT_EQ(shop.m_nShopNo, 9);
  COkiniiriShopShinkiDlgModel back;
  back.FromShopData(shop);
  for (const auto& f : COkiniiriShopShinkiDlgModel::kTextFields) EXPECT_EQ(back.*f.member, editor.*f.member);
  EXPECT_EQ(back.m_strShopSyubetu, "ディーラー");
  EXPECT_EQ(back.m_bSelf, 1);
}

}  // namespace
