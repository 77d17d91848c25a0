// The parts list without its window: buttons and guidance per tab and selection, every move with the
// store order it leaves, serial numbers, splits, sorting, use mode and saving on closing.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "dialogs/CToolEditOderPartsDlgModel.h"
#include "dialogs/CToolEditStockPartsDlgModel.h"
#include "dialogs/CToolPartsListMainDlgModel.h"
#include "dialogs/CToolPartsOderDlgModel.h"
#include "dialogs/CToolPartsSuuryouDlgModel.h"
#include "settings/CSetteiCarData.h"
#include "settings/CSetteiPartsData.h"
#include "settings/CSetteiPartsFile.h"
#include "support/TestEnv.h"

namespace {

using M = CToolPartsListMainDlgModel;

// The fixture's clock stands at this moment, so a record carrying it was stamped by the model
// during the test.
const COleDateTime kNow(2026, 5, 1, 10, 30, 0);
// Differs from kNow, so a day handed in by the caller can't be confused with the current time.
const COleDateTime kUseDay(2026, 4, 20, 0, 0, 0);
const char kUseQuestion[] =
    "選択した分のパーツは、パーツリストへ戻すことができなくなりますがよろしいですか？";

/// The four dialogs as a user who answers OK (or Cancel) with prepared values.
struct FakeDialogs {
  // What each dialog returns. The fakes fill in their values before returning, so a cancelled case
  // also shows that the list drops what was entered.
  bool ok = true;
  std::string name;       ///< the part name the registration dialog enters; empty keeps the shown one
  std::int64_t use = -1;  ///< the quantity to use in hundredths; -1 keeps the whole
  // Optional; when empty the stock dialog hands back what it was opened with.
  std::function<void(CToolEditStockPartsDlgModel&)> stock;
  // One entry for each dialog opened, holding what the list had put into it before the fake
  // changed anything.
  std::vector<std::string> opened;

  // The callbacks hold a pointer to this object, so it must outlive the models built from them and
  // must not be moved. In return a test may change ok, name or use after building the model, and
  // the next dialog follows the new values.
  M::Dialogs Make() {
    M::Dialogs d;
    d.editOderParts = [this](CToolEditOderPartsDlgModel& m) {
      opened.push_back("edit:" + m.m_strBuhinMei + ":" + m.m_strSyumoku);
      if (!name.empty()) m.m_strBuhinMei = name;
      return ok;
    };
    d.partsOder = [this](CToolPartsOderDlgModel& m) {
      opened.push_back("order");
      m.m_strShopName = "部品商会";
      m.m_timeHacchuubi = COleDateTime(2026, 3, 3, 0, 0, 0);
      return ok;
    };
    d.editStockParts = [this](CToolEditStockPartsDlgModel& m) {
      opened.push_back("stock:" + m.m_strShiharaisaki);
      if (stock) stock(m);
      return ok;
    };
    d.partsSuuryou = [this](CToolPartsSuuryouDlgModel& m) {
      opened.push_back("suuryou:" + m.m_strZenSuuryou);
      // Set directly, without the dialog model's OnOK and its checks, so a test can return a
      // quantity the real dialog would refuse, such as 401 of 400.
      if (use >= 0) m.m_dSuuryou = dialogs::Quantity::Of(use);
      return ok;
    };
    return d;
  }
};

// The state equals the number of the tab that shows the part: 0 before ordering, 1 on order, 2 in
// stock, 3 used.
struct PartSpec {
  std::string name;
  int state = 0;
  int no = 0;
  double quantity = 1.0;
};

class PartsListModelTest : public ::testing::Test {
 protected:
  /// Writes these parts to "Parts.pdt", head first.
  static void Store(const std::vector<PartSpec>& specs) {
    CSetteiPartsFile file;
    // Opening the file object loads what was saved before. Without clearing, the tests that call
    // Store once per case would pile up parts.
    file.m_SetteiPartsDataList.clear();
    for (const PartSpec& s : specs) {
      auto part = std::make_unique<CSetteiPartsData>();
      part->m_strHinmei = s.name;
      part->m_iPartsJoutai = s.state;
      part->m_nPartsNo = s.no;
      part->m_dSuuryou = s.quantity;
      // A price other than 0, so that a move that clears the money has something to clear.
      part->m_iTanka = 100;
      file.m_SetteiPartsDataList.push_back(std::move(part));
    }
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(file.SaveSetteiFile());
  }
  /// "A0 B1 …": name and state of every part, head first.
  static std::string Order(const std::vector<std::unique_ptr<CSetteiPartsData>>& list) {
    std::ostringstream out;
    // tellp() is 0 until something is written, so the blank goes between the entries and not
    // before the first.
    for (const auto& p : list) out << (out.tellp() > 0 ? " " : "") << p->m_strHinmei << p->m_iPartsJoutai;
    return out.str();
  }
  static std::string Order(const M& model) { return Order(model.m_pSetteiPartsFile->m_SetteiPartsDataList); }
  // Opens the file afresh, so it shows only what has been saved, while the overload for a model
  // shows its store in memory.
  static std::string StoredOrder() { return Order(CSetteiPartsFile().m_SetteiPartsDataList); }
  // Returns the first match from the head, which matters when two parts share name and state. The
  // reference points into the model's store and lasts only as long as that record. No match
  // throws, which fails the test.
  static CSetteiPartsData& Find(const M& model, const std::string& name, int state) {
    for (const auto& p : model.m_pSetteiPartsFile->m_SetteiPartsDataList)
      if (p->m_strHinmei == name && p->m_iPartsJoutai == state) return *p;
    throw std::runtime_error("no part " + name);
  }
  static std::vector<std::string> Column(const M& model, int column) {
    std::vector<std::string> cells;
    for (std::size_t r = 0; r < model.RowCount(); ++r) cells.push_back(model.CellText(r, column));
    return cells;
  }

  testenv::TempHome home;
  testenv::MessageRecorder messages;
  testenv::FixedClock clock{kNow};
  FakeDialogs fakes;
};

// ---- buttons and guidance ----

struct ButtonCase {
  int tab;
  // The number of selected rows: none, one or two.
  int selected;
  bool touroku, hensyuu, sakujo, modosu, tugi;
  // The guidance in manage mode; use mode has its own texts, which depend on the tab alone.
  const char* setsumei;
};

// The flags follow a few rules. Register belongs to tab 0, edit needs exactly one row, and delete
// at least one. Back also needs at least one but is off on tab 0, which has no earlier state. Next
// takes one or more rows on tab 0, exactly one on tabs 1 and 3, and is off on tab 2, because stock
// is not used up from here.
const ButtonCase kButtonCases[] = {
    {0, 0, true, false, false, false, false,
     "発注前のﾊﾟｰﾂです。新規登録するには　[　ﾊﾟｰﾂ登録　]　ﾎﾞﾀﾝを押してください。\n"
     "発注するときは該当ﾊﾟｰﾂを選択（複数可）して[　ｵｰﾀﾞｰﾊﾟｰﾂへ　]　ﾎﾞﾀﾝを押してください。"},
    {0, 1, true, true, true, false, true,
     "[　＞　ｵｰﾀﾞｰﾊﾟｰﾂへ　]　ﾎﾞﾀﾝを押すと選択したﾊﾟｰﾂがｵｰﾀﾞｰﾊﾟｰﾂ（発注中）へ移行します。\n"
     "発注ﾊﾟｰﾂが複数ある場合は複数選択してください。"},
    {0, 2, true, false, true, false, true,
     "”[　＞　ｵｰﾀﾞｰﾊﾟｰﾂへ　]　ﾎﾞﾀﾝを押すと選択したﾊﾟｰﾂがｵｰﾀﾞｰﾊﾟｰﾂ（発注中）へ移行します。"},
    {1, 0, false, false, false, false, false,
     "発注中のﾊﾟｰﾂです。\nﾊﾟｰﾂを受領した時点で、該当ﾊﾟｰﾂを選択して　[　＞ ｽﾄｯｸﾊﾟｰﾂへ　]　"
     "ﾎﾞﾀﾝを押してください。（複数選択不可）"},
    {1, 1, false, true, true, true, true,
     "　[　＞ "
     "ｽﾄｯｸﾊﾟｰﾂへ　]　ﾎﾞﾀﾝを押してください。ﾎﾞﾀﾝを押すと選択したﾊﾟｰﾂがｽﾄｯｸﾊﾟｰﾂ（在庫中）へ移動します。"},
    {1, 2, false, false, true, true, false, "　複数選択ではｽﾄｯｸﾊﾟｰﾂ（在庫中）への移動はできません。"},
    {2, 0, false, false, false, false, false,
     "在庫中のﾊﾟｰﾂです。\nﾊﾟｰﾂを使用する場合は各定期交換/整備記録ﾃﾞｰﾀ等入力時に該当ﾊﾟｰﾂを選択することにより"
     "ﾕｰｽﾞﾄﾞﾊﾟｰﾂへ移動できます。"},
    {2, 1, false, true, true, true, false,
     "ﾊﾟｰﾂをﾕｰｽﾞﾄﾞﾊﾟｰﾂへ移動することはこのﾀﾞｲｱﾛｸﾞからはできません。\nﾊﾟｰﾂを使用する場合は各定期交換/"
     "整備記録ﾃﾞｰﾀ等入力時に該当ﾊﾟｰﾂを選択して[パーツを使用]ボタンを押すと移動されます。"},
    {2, 2, false, false, true, true, false,
     "ﾊﾟｰﾂをﾕｰｽﾞﾄﾞﾊﾟｰﾂへ移動することはこのﾀﾞｲｱﾛｸﾞからはできません。\nﾊﾟｰﾂを使用する場合は各定期交換/"
     "整備記録ﾃﾞｰﾀ入力時に該当ﾊﾟｰﾂを選択して[パーツを使用]ボタンを押すと移動されます。"},
    {3, 0, false, false, false, false, false,
     "使用してしまったﾊﾟｰﾂの記録です。\n再度発注したい時は該当ﾊﾟｰﾂを選択後　[　<<　お気に入りへｺﾋﾟｰ　]　"
     "ﾎﾞﾀﾝを押してｺﾋﾟｰを作成してください。"},
    {3, 1, false, true, true, true, true,
     "　[　<<　お気に入りへｺﾋﾟｰ　]"
     "　ﾎﾞﾀﾝを押すと選択したﾊﾟｰﾂのｺﾋﾟｰを作成して　お気に入りﾊﾟｰﾂ　へ移行します。"},
    {3, 2, false, false, true, true, false, "複数選択でのｺﾋﾟｰはできません。"},
};

// Indexed by tab, as is the next array. The empty caption marks the tab that has no such move.
const char* const kModosuCaptions[] = {"", "＜ お気に入りﾊﾟｰﾂへ", "＜ ｵｰﾀﾞｰﾊﾟｰﾂへ", "＜ ｽﾄｯｸﾊﾟｰﾂへ"};
const char* const kTugiCaptions[] = {"＞ ｵｰﾀﾞｰﾊﾟｰﾂへ", "＞ ｽﾄｯｸﾊﾟｰﾂへ", "", "≪お気に入りへｺﾋﾟｰ"};

TEST_F(PartsListModelTest, ButtonsCaptionsAndGuidanceFollowTabAndSelectionInBothModes) {
  // Two parts for each state, so that every tab has enough rows for a multiple selection.
  Store({{"A", 0}, {"B", 0}, {"C", 1}, {"D", 1}, {"E", 2}, {"F", 2}, {"G", 3}, {"H", 3}});
  // Mode 0 manages the parts, mode 1 picks one to use. The five move flags are expected to be the
  // same in both.
  for (int mode = 0; mode < 2; ++mode) {
    M model(fakes.Make());
    model.m_bShiyouMode = mode;
    model.OnInitDialog();
    for (const ButtonCase& c : kButtonCases) {
      SCOPED_TRACE("mode " + std::to_string(mode) + " tab " + std::to_string(c.tab) + " selected " +
                   std::to_string(c.selected));
      model.OnTcnSelchangeTab(c.tab);
      ASSERT_EQ(model.RowCount(), 2u);
      model.SetSelection(c.selected == 0   ? std::vector<std::size_t>{}
                         : c.selected == 1 ? std::vector<std::size_t>{1}
                                           : std::vector<std::size_t>{0, 1});
      const M::ButtonStatus& b = model.Buttons();
      EXPECT_EQ(b.bTouroku, c.touroku);
      EXPECT_EQ(b.bHensyuu, c.hensyuu);
      EXPECT_EQ(b.bSakujo, c.sakujo);
      EXPECT_EQ(b.bModosu, c.modosu);
      EXPECT_EQ(b.bTugi, c.tugi);
      EXPECT_EQ(b.strModosu, kModosuCaptions[c.tab]);
      EXPECT_EQ(b.strTugi, kTugiCaptions[c.tab]);
      // A part can be used only from use mode, on the stock tab, with exactly one row selected.
      EXPECT_EQ(b.bOk, mode == 1 && c.tab == 2 && c.selected == 1);
      if (mode == 0)
        EXPECT_EQ(model.m_strSetsumei, c.setsumei);
      else
        EXPECT_EQ(model.m_strSetsumei,
                  c.tab == 2 ? "使用するﾊﾟｰﾂをひとつ選択して　[ﾊﾟｰﾂを使用]　ﾎﾞﾀﾝを押してください。"
                             : "選択できるのはｽﾄｯｸﾊﾟｰﾂのみです。ｽﾄｯｸﾊﾟｰﾂﾀﾌﾞを押してください。");
    }
  }
}

TEST_F(PartsListModelTest, TabsShowTheirStatesColumnsInStoreOrderAndTheUseModeOpensOnItsPresetTab) {
  Store({{"A", 2}, {"B", 0}, {"C", 2}, {"D", 3}});
  M model(fakes.Make());
  // The caller presets mode and tab before OnInitDialog, which then fills the list for that tab
  // without a tab click.
  model.m_iTab = 2;
  model.m_bShiyouMode = 1;
  model.OnInitDialog();
  EXPECT_EQ(Column(model, 1), (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(model.ColumnCount(), 24);
  EXPECT_EQ(model.ColumnTitle(4), "単　価");
  // The number of columns differs by tab, so a column index means something only together with its
  // tab: the name is column 4 on tab 0 but column 1 on tab 2.
  const int columns[] = {13, 15, 24, 25};
  for (int tab = 0; tab < 4; ++tab) {
    model.OnTcnSelchangeTab(tab);
    EXPECT_EQ(model.ColumnCount(), columns[tab]);
  }
  // The loop ended on tab 3, so only the used part is listed.
  EXPECT_EQ(Column(model, 1), std::vector<std::string>{"D"});
  EXPECT_EQ(M::kTabNames[1], std::string(" ｵｰﾀﾞｰﾊﾟｰﾂ        (発注中) "));
}

// ---- every move, the store order it leaves, and the file only on closing (at once for a use) ----

struct MoveCase {
  // More than a label: the test gives the part no new name when this text starts with "copy".
  const char* what;
  int tab;
  // Rows as listed on the tab, not positions in the store: with kStart, row 1 of tab 0 is C, the
  // third part.
  std::vector<std::size_t> rows;
  void (M::*action)();
  // The answer of the edit, order and stock dialogs; the answers below are for the confirming
  // message boxes.
  bool ok;
  // Left empty, the confirmation counts as given, as the rows that go through with it show.
  std::vector<int> answers;
  const char* after;
  // The only message expected, or null when there must be none.
  const char* message;
};

// Must match the parts the test stores for each case.
const char kStart[] = "A0 B1 C0 D2 E3 F1";

// New and received parts go to the head of the store, ordered ones to its tail, while going back
// and editing leave a part in its place. Ordering rows 0 and 1 of tab 0 takes out A and C and
// appends them, which gives "B1 D2 E3 F1 A1 C1". Receiving row 1 of tab 1 takes F and puts it
// first as F2. A copy becomes a new head, and its original stays.
const MoveCase kMoves[] = {
    {"register", 0, {}, &M::OnBnClickedButtonPartsTouroku, true, {}, "N0 A0 B1 C0 D2 E3 F1", nullptr},
    {"register cancelled", 0, {}, &M::OnBnClickedButtonPartsTouroku, false, {}, kStart, nullptr},
    {"order two", 0, {0, 1}, &M::OnBnClickedButtonTugi, true, {}, "B1 D2 E3 F1 A1 C1", nullptr},
    {"order cancelled", 0, {0}, &M::OnBnClickedButtonTugi, false, {}, kStart, nullptr},
    {"receive", 1, {1}, &M::OnBnClickedButtonTugi, true, {}, "F2 A0 B1 C0 D2 E3", nullptr},
    {"receive cancelled", 1, {1}, &M::OnBnClickedButtonTugi, false, {}, kStart, nullptr},
    {"back from ordered",
     1,
     {0, 1},
     &M::OnBnClickedButtonMaeniModosu,
     true,
     {},
     "A0 B0 C0 D2 E3 F0",
     "発注前の状態へ戻してもよろしいですか？"},
    {"back cancelled",
     1,
     {0},
     &M::OnBnClickedButtonMaeniModosu,
     true,
     {platform::IDCANCEL},
     kStart,
     "発注前の状態へ戻してもよろしいですか？"},
    {"back from stock",
     2,
     {0},
     &M::OnBnClickedButtonMaeniModosu,
     true,
     {},
     "A0 B1 C0 D1 E3 F1",
     "発注中の状態へ戻してもよろしいですか？"},
    {"back from used",
     3,
     {0},
     &M::OnBnClickedButtonMaeniModosu,
     true,
     {},
     "A0 B1 C0 D2 E2 F1",
     "ｽﾄｯｸの状態へ戻してもよろしいですか？\n\n使用したときのデータには反映されませ\nんので、この部品を使用し"
     "た事を取り消"
     "\nしたい場合は、そのデータを直接修正す\nる必要があります。"},
    {"copy to favourites", 3, {0}, &M::OnBnClickedButtonTugi, true, {}, "E0 A0 B1 C0 D2 E3 F1", nullptr},
    {"edit", 1, {1}, &M::EditPartsDataTouroku, true, {}, "A0 B1 C0 D2 E3 N1", nullptr},
    {"edit without a row",
     1,
     {},
     &M::EditPartsDataTouroku,
     true,
     {},
     kStart,
     "Pos値がNULLです。CToolPartsListMainDlg::EditPartsDataTouroku(void)"},
    {"delete", 0, {0, 1}, &M::OnBnClickedButtonSakujo, true, {}, "B1 D2 E3 F1", "削除してもよろしいですか？"},
    {"delete cancelled",
     0,
     {0, 1},
     &M::OnBnClickedButtonSakujo,
     true,
     {platform::IDCANCEL},
     kStart,
     "削除してもよろしいですか？"},
    {"next on stock",
     2,
     {0},
     &M::OnBnClickedButtonTugi,
     true,
     {},
     kStart,
     "ﾊﾟｰﾂを使用するにはﾏﾈｰﾍﾟｰｼﾞでの操作で行います。"},
};

TEST_F(PartsListModelTest, EveryMoveLeavesItsStoreOrderWhichReachesTheFileOnClosing) {
  for (const MoveCase& c : kMoves) {
    SCOPED_TRACE(c.what);
    Store({{"A", 0}, {"B", 1}, {"C", 0}, {"D", 2, 0, 4.0}, {"E", 3}, {"F", 1}});
    fakes.ok = c.ok;
    // "N" shows in the resulting order which part went through the registration dialog. A copy
    // keeps its name, so E must appear twice.
    fakes.name = std::string(c.what).starts_with("copy") ? "" : "N";
    // The recorder lives as long as the test, so the messages of the case before have to go.
    messages.texts.clear();
    messages.answers.assign(c.answers.begin(), c.answers.end());
    M model(fakes.Make());
    model.OnInitDialog();
    model.OnTcnSelchangeTab(c.tab);
    model.SetSelection(c.rows);
    (model.*c.action)();
    EXPECT_EQ(Order(model), c.after);
    EXPECT_EQ(messages.texts, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    EXPECT_EQ(StoredOrder(), kStart) << "nothing is written before closing";
    // Closing is what saves the store, through the cancel button's handler. A move the user called
    // off leaves the file at kStart.
    model.OnBnClickedCancel();
    EXPECT_EQ(StoredOrder(), c.after);
  }
}

TEST_F(PartsListModelTest, UsingPartOfAStockPartSplitsItAndUsingAllMovesItAndEitherIsSavedAtOnce) {
  struct UseCase {
    std::int64_t use;
    const char* after;
  };
  // Using 1.50 of 4.00 leaves the rest as D2 in its place and puts the used piece D3 right behind
  // it. Using all 4.00 only changes the state of the one record.
  for (const UseCase& c : {UseCase{150, "A0 D2 D3 E3"}, UseCase{400, "A0 D3 E3"}}) {
    Store({{"A", 0}, {"D", 2, 5, 4.0}, {"E", 3}});
    fakes.use = c.use;
    messages.texts.clear();
    M model(fakes.Make());
    model.m_bShiyouMode = 1;
    model.m_iTab = 2;
    // The day of use comes from the caller and is set before opening; the dialogs don't ask for
    // it.
    model.m_timeShiyoubi = kUseDay;
    model.OnInitDialog();
    model.SetSelection({0});
    ASSERT_TRUE(model.OnBnClickedOk());
    EXPECT_EQ(fakes.opened.back(), "suuryou:※　全数量は　4.00　です。");
    EXPECT_EQ(messages.texts, std::vector<std::string>{kUseQuestion});
    EXPECT_EQ(Order(model), c.after);
    // Checked without closing the list: a use has to be in the file by the time OnBnClickedOk
    // returns.
    EXPECT_EQ(StoredOrder(), c.after);
    const CSetteiPartsData& used = Find(model, "D", 3);
    EXPECT_EQ(used.m_dSuuryou, c.use / 100.0);
    EXPECT_EQ(used.m_dtShiyoubi, kUseDay);
    EXPECT_EQ(used.m_dtKoushinNichiji, kNow);
    // The caller gets a copy of the used part, never a record of the store.
    ASSERT_NE(model.m_pSetteiPartsData, nullptr);
    // Equal values at another address: the caller may keep or change its copy without touching the
    // store.
    EXPECT_NE(model.m_pSetteiPartsData.get(), &used);
    EXPECT_EQ(model.m_pSetteiPartsData->m_iPartsJoutai, 3);
    EXPECT_EQ(model.m_pSetteiPartsData->m_dSuuryou, used.m_dSuuryou);
    // The used piece keeps the serial number of the part it was split from.
    EXPECT_EQ(model.m_pSetteiPartsData->m_nPartsNo, 5);
  }
}

TEST_F(PartsListModelTest, AUseThatIsCancelledRefusedOrImpossibleChangesNothing) {
  Store({{"D", 2, 1, 4.0}});
  M model(fakes.Make());
  model.m_bShiyouMode = 1;
  model.m_iTab = 2;
  model.OnInitDialog();
  // With no row selected the use ends at once with a message, before any dialog opens.
  EXPECT_FALSE(model.OnBnClickedOk());
  EXPECT_EQ(
      messages.texts.back(),
      "アイテムが選択されていません。開発者へ連絡してください。CToolPartsListMainDlg::OnBnClickedOk() ");

  model.SetSelection({0});
  // First the quantity dialog is cancelled, then the question that follows it. Neither may leave a
  // trace in the store.
  fakes.ok = false;
  EXPECT_FALSE(model.OnBnClickedOk());
  fakes.ok = true;
  messages.answers = {platform::IDCANCEL};
  EXPECT_FALSE(model.OnBnClickedOk());
  EXPECT_EQ(messages.texts.back(), kUseQuestion);
  // More than the whole can only come past a quantity dialog that failed to refuse it.
  fakes.use = 401;
  // 401 hundredths against a whole of 400: the list compares again by itself and does not rely on
  // the dialog's check.
  EXPECT_FALSE(model.OnBnClickedOk());
  EXPECT_EQ(messages.texts.back(),
            "ありえない状況です。開発者へ連絡してください。CToolPartsListMainDlg::OnBnClickedOk() ");
  EXPECT_EQ(Order(model), "D2");
  // After any failed use the caller finds no part here, so null tells it that nothing was used.
  EXPECT_EQ(model.m_pSetteiPartsData, nullptr);

  M manage(fakes.Make());  // manage mode never uses a part
  manage.OnInitDialog();
  manage.OnTcnSelchangeTab(2);
  manage.SetSelection({0});
  EXPECT_FALSE(manage.OnBnClickedOk());
  EXPECT_EQ(Order(manage), "D2");
}

// ---- the fields each move sets ----

TEST_F(PartsListModelTest, ANewPartTakesTheNextSerialAfterTheLargestOfAnyStateAndStartsAsParts) {
  // The largest serial, 7, sits on a used part, so the search has to cover all states. The two new
  // parts get 8 and then 9.
  Store({{"A", 2, 3}, {"B", 3, 7}, {"C", 0, 1}});
  M model(fakes.Make());
  model.OnInitDialog();
  fakes.name = "N";
  model.OnBnClickedButtonPartsTouroku();
  // A new part opens with an empty name and the category already filled in.
  EXPECT_EQ(fakes.opened.back(), "edit::部品");
  model.OnBnClickedButtonPartsTouroku();
  // Two parts now match "N" in state 0. Find returns the one nearer the head, which is the one
  // registered last.
  const CSetteiPartsData& first = Find(model, "N", 0);
  EXPECT_EQ(first.m_nPartsNo, 9) << "the newest part heads the store";
  EXPECT_EQ(model.m_pSetteiPartsFile->m_SetteiPartsDataList[1]->m_nPartsNo, 8);
  EXPECT_EQ(first.m_strSyubetu, "部品");
  EXPECT_EQ(first.m_dtTourokuNichiji, kNow);
  EXPECT_EQ(first.m_dtKoushinNichiji, kNow);
}

TEST_F(PartsListModelTest, OrderingGivesEveryChosenPartTheShopAndDateAndQueuesThemInRowOrder) {
  Store({{"A", 0}, {"X", 1}, {"C", 0}, {"B", 0}});
  M model(fakes.Make());
  model.OnInitDialog();
  // A text column sorts ascending on the first click, unlike a price column, which begins with the
  // largest.
  model.OnLvnColumnclickList(4);  // part name: ascending
  model.OnLvnColumnclickList(4);  // and descending
  EXPECT_EQ(Column(model, 4), (std::vector<std::string>{"C", "B", "A"}));
  model.SetSelection({0, 1, 2});
  model.OnBnClickedButtonTugi();
  // The parts are queued as the sorted rows show them, C, B, A, and not in their store order A, C,
  // B. X was already on order and stays in front.
  EXPECT_EQ(Order(model), "X1 C1 B1 A1");
  for (const char* name : {"A", "B", "C"}) {
    const CSetteiPartsData& part = Find(model, name, 1);
    EXPECT_EQ(part.m_strShopName, "部品商会");
    EXPECT_EQ(part.m_dtHacchuubi, COleDateTime(2026, 3, 3, 0, 0, 0));
    EXPECT_EQ(part.m_dtKoushinNichiji, kNow);
  }
}

TEST_F(PartsListModelTest, ReceivingTakesTheStockDialogsMoneyAndDatesAndTheShopAsPayee) {
  Store({{"A", 1, 4, 3.0}});
  {
    // Store can't set these fields, so the file is opened again, changed and saved. This has to
    // happen before the model is built, or it would miss them.
    CSetteiPartsFile file;
    file.m_SetteiPartsDataList[0]->m_strShopName = "部品商会";
    file.m_SetteiPartsDataList[0]->m_strSyubetu = "部品";
    file.m_SetteiPartsDataList[0]->m_dtHacchuubi = COleDateTime(2026, 3, 3, 0, 0, 0);
    file.SaveSetteiFile();
  }
  const COleDateTime bought(2026, 3, 10, 0, 0, 0);
  // Stands in for the user's typing. It captures `bought` by reference, so it may run only while
  // this test does.
  fakes.stock = [&](CToolEditStockPartsDlgModel& m) {
    EXPECT_EQ(m.m_nPartsNo, 4);
    EXPECT_EQ(m.m_dSuuryou.n100, 300);
    EXPECT_EQ(m.m_timeHacchuubi, COleDateTime(2026, 3, 3, 0, 0, 0));
    m.m_iZeiMode = 0;
    m.m_nTanka = 1980;
    m.m_dZeiritu = 5.0;
    m.m_nKeihi = 500;
    m.m_timeKounyuubi = bought;
    // The fake triggers none of the dialog's edit handlers, so the amounts must be worked out
    // here. 1980 * 3.00 = 5940, 5 % tax is 297, together 6237, and with expenses of 500 it is
    // 6737.
    m.Recalc();
  };
  M model(fakes.Make());
  model.OnInitDialog();
  model.OnTcnSelchangeTab(1);
  model.SetSelection({0});
  model.OnBnClickedButtonTugi();
  // The shop chosen when ordering is offered as the payee.
  EXPECT_EQ(fakes.opened.back(), "stock:部品商会");
  const CSetteiPartsData& part = Find(model, "A", 2);
  EXPECT_EQ(part.m_iSyoukei, 5940);
  EXPECT_EQ(part.m_iSyouhizei, 297);
  EXPECT_EQ(part.m_iGoukeiKingaku, 6237);
  EXPECT_EQ(part.m_iGoukeiKingakuKeihiKomi, 6737);
  EXPECT_EQ(part.m_dSyouhizeiritu, 5.0);
  EXPECT_EQ(part.m_strShopName, "部品商会");
  EXPECT_EQ(part.m_dtKounyuubi, bought);
  // Only the purchase date was entered above; the payment date takes the same day.
  EXPECT_EQ(part.m_dtShiharaibi, bought);
  EXPECT_EQ(part.m_dtKoushinNichiji, kNow);
}

TEST_F(PartsListModelTest, BackFromStockClearsTheMoneyAndDatesAndBackFromOrderedTheShop) {
  Store({{"A", 2}, {"B", 1}});
  {
    CSetteiPartsFile file;
    CSetteiPartsData& a = *file.m_SetteiPartsDataList[0];
    a.m_iZeiMode = 1;
    // Values other than 0, so that the check for 0 after the move means something. The unit price
    // already has one from Store.
    a.m_iGoukeiKingaku = a.m_iKeihi = a.m_iSyoukei = 50;
    a.m_dtKounyuubi = a.m_dtShiharaibi = a.m_dtHacchuubi = kUseDay;
    file.m_SetteiPartsDataList[1]->m_strShopName = "部品商会";
    file.m_SetteiPartsDataList[1]->m_dtHacchuubi = kUseDay;
    file.SaveSetteiFile();
  }
  M model(fakes.Make());
  model.OnInitDialog();
  model.OnTcnSelchangeTab(2);
  model.SetSelection({0});
  model.OnBnClickedButtonMaeniModosu();
  const CSetteiPartsData& a = Find(model, "A", 1);
  EXPECT_EQ(a.m_iZeiMode, 0);
  EXPECT_EQ(a.m_iGoukeiKingaku + a.m_iKeihi + a.m_iSyoukei + a.m_iTanka, 0);
  EXPECT_EQ(a.m_dtKounyuubi, COleDateTime::EmptyDate());
  EXPECT_EQ(a.m_dtHacchuubi, kUseDay) << "the order stays";
  model.OnTcnSelchangeTab(1);
  // A has just joined B on this tab, so A now goes back a second step and B its first.
  model.SetSelection({0, 1});
  model.OnBnClickedButtonMaeniModosu();
  for (const char* name : {"A", "B"}) {
    EXPECT_EQ(Find(model, name, 0).m_strShopName, "");
    EXPECT_EQ(Find(model, name, 0).m_dtHacchuubi, COleDateTime::EmptyDate());
  }
}

TEST_F(PartsListModelTest, CopyToFavouritesKeepsEveryFieldButTheStateSerialAndTimes) {
  Store({{"A", 3, 6, 2.0}});
  {
    CSetteiPartsFile file;
    CSetteiPartsData& a = *file.m_SetteiPartsDataList[0];
    // Each field gets a value other than its default, so one that the copy forgot would show.
    a.m_strSyubetu = "工具";
    a.m_strShopName = "部品商会";
    a.m_iGoukeiKingaku = 700;
    a.m_dtShiyoubi = kUseDay;
    a.m_pSetteiCarData->m_strSyameiAisyou = "愛車";
    file.SaveSetteiFile();
  }
  M model(fakes.Make());
  model.OnInitDialog();
  model.OnTcnSelchangeTab(3);
  model.SetSelection({0});
  fakes.name = "";
  model.OnBnClickedButtonTugi();
  EXPECT_EQ(fakes.opened.back(), "edit:A:工具") << "the copy keeps its category";
  EXPECT_EQ(Order(model), "A0 A3");
  const CSetteiPartsData& copy = Find(model, "A", 0);
  // The next serial after the largest, which is the original's own 6.
  EXPECT_EQ(copy.m_nPartsNo, 7);
  EXPECT_EQ(copy.m_dtTourokuNichiji, kNow);
  EXPECT_EQ(copy.m_strSyubetu, "工具");
  EXPECT_EQ(copy.m_strShopName, "部品商会");
  EXPECT_EQ(copy.m_iGoukeiKingaku, 700);
  // Even the day of use is carried over, although the copy counts as not yet ordered.
  EXPECT_EQ(copy.m_dtShiyoubi, kUseDay);
  EXPECT_EQ(copy.m_dSuuryou, 2.0);
  EXPECT_EQ(copy.m_pSetteiCarData->m_strSyameiAisyou, "愛車");
}

// Mended: the registration dialog set "部品" on every opening, so editing a part lost its category.
TEST_F(PartsListModelTest, EditingAPartKeepsItsCategoryStateAndMoney) {
  Store({{"A", 2, 1, 2.0}});
  {
    CSetteiPartsFile file;
    file.m_SetteiPartsDataList[0]->m_strSyubetu = "工具";
    file.m_SetteiPartsDataList[0]->m_iGoukeiKingaku = 900;
    file.SaveSetteiFile();
  }
  // Only the callback this test reaches is filled in; the others stay empty.
  M::Dialogs dialogs;
  dialogs.editOderParts = [](CToolEditOderPartsDlgModel& m) {
    // The local variable `dialogs` does not hide the namespace here, because a name before :: is
    // looked up only among namespaces and types.
    m.m_dSuuryou = dialogs::Quantity::Of(300);
    return true;
  };
  M model(std::move(dialogs));
  model.OnInitDialog();
  model.OnTcnSelchangeTab(2);
  model.SetSelection({0});
  model.EditPartsDataTouroku();
  const CSetteiPartsData& a = Find(model, "A", 2);
  EXPECT_EQ(a.m_strSyubetu, "工具");
  EXPECT_EQ(a.m_dSuuryou, 3.0);
  EXPECT_EQ(a.m_iGoukeiKingaku, 900) << "a changed quantity leaves the money as it was";
  EXPECT_EQ(a.m_dtKoushinNichiji, kNow);
}

// ---- splits ----

struct SplitCase {
  int zeiMode;
  // Both in hundredths: the quantity before the split and the part of it that is used.
  std::int64_t whole, use;
  // What the part is given before CalcPrice. The total counts in mode 1 only, so the other rows
  // leave it 0.
  int tanka, goukei, keihi;
  // used piece, then stock piece: unit price, subtotal, tax, total, expenses, total with expenses
  std::array<int, 6> used, rest;
};

// Mended: both pieces kept a mode-1 total and, in every mode, the expenses, so the money counted twice.
const SplitCase kSplits[] = {
    {0, 400, 250, 1000, 0, 300, {1000, 2500, 125, 2625, 300, 2925}, {1000, 1500, 75, 1575, 0, 1575}},
    {1, 300, 100, 0, 1050, 200, {334, 334, 16, 350, 200, 550}, {333, 667, 33, 700, 0, 700}},
    {1, 400, 250, 0, 1000, 0, {238, 596, 29, 625, 0, 625}, {238, 358, 17, 375, 0, 375}},
    {2, 100, 50, 333, 0, 100, {333, 166, 0, 166, 100, 266}, {333, 166, 0, 166, 0, 166}},
};

// In mode 1 the total is shared out by quantity and each piece is worked out again. For 1050 with
// 1.00 of 3.00 used, the used piece gets 1050 * 100 / 300 = 350, of which 16 is tax, and the rest
// gets 700 with 33 tax. In modes 0 and 2 both pieces keep the unit price, and the amounts follow
// from their quantities.
TEST_F(PartsListModelTest, ASplitHoldsThePartsMoneyOnceWithTheExpensesOnTheUsedPiece) {
  for (const SplitCase& c : kSplits) {
    SCOPED_TRACE("mode " + std::to_string(c.zeiMode) + " use " + std::to_string(c.use));
    CSetteiPartsData part;
    part.m_iZeiMode = c.zeiMode;
    part.m_dSuuryou = c.whole / 100.0;
    part.m_dSyouhizeiritu = 5.0;
    part.m_iTanka = c.tanka;
    part.m_iGoukeiKingaku = c.goukei;
    part.m_iKeihi = c.keihi;
    part.m_strHinmei = "A";
    // Fills in the amounts that depend on the inputs, as a stored part would have them, before the
    // split changes them.
    part.CalcPrice();
    // Kept aside because the split turns `part` itself into the used piece and overwrites its
    // total.
    const int total = part.m_iGoukeiKingaku;
    // The returned record is the piece that stays in stock, and the caller owns it.
    const auto rest = SplitPartsData(part, c.use);
    auto amounts = [](const CSetteiPartsData& p) {
      return std::array<int, 6>{p.m_iTanka,         p.m_iSyoukei, p.m_iSyouhizei,
                                p.m_iGoukeiKingaku, p.m_iKeihi,   p.m_iGoukeiKingakuKeihiKomi};
    };
    EXPECT_EQ(amounts(part), c.used);
    EXPECT_EQ(amounts(*rest), c.rest);
    EXPECT_EQ(part.m_dSuuryou, c.use / 100.0);
    EXPECT_EQ(rest->m_dSuuryou, (c.whole - c.use) / 100.0);
    EXPECT_EQ(rest->m_strHinmei, "A");
    // Only mode 1 promises an exact sum. In mode 2 each half of 333 is cut to 166, which makes
    // 332.
    if (c.zeiMode == 1) {
      EXPECT_EQ(part.m_iGoukeiKingaku + rest->m_iGoukeiKingaku, total);
    }
  }
}

// Mended: in doubles 0.3 − 0.2 left 0.09999999999999998, which the quantity dialog refused as more
// than the whole when the user asked for 0.1, so the part could never be used up.
TEST_F(PartsListModelTest, UsingTwoTenthsOfThreeLeavesExactlyOneTenthWhichCanBeUsedUp) {
  Store({{"A", 2, 1, 0.3}});
  M::Dialogs dialogs;
  std::string typed = "0.2";
  // Unlike the shared fakes this one runs the dialog model's own OnOK, so its refusals count.
  // `typed` is read at each opening, which lets the second use enter another quantity.
  dialogs.partsSuuryou = [&](CToolPartsSuuryouDlgModel& m) {
    m.m_dSuuryou = *dialogs::ReadQuantity(typed);
    return m.OnOK();
  };
  M model(std::move(dialogs));
  model.m_bShiyouMode = 1;
  model.m_iTab = 2;
  model.OnInitDialog();
  model.SetSelection({0});
  ASSERT_TRUE(model.OnBnClickedOk());
  // Choosing the tab again refills the rows, so the remaining piece is now row 0.
  model.OnTcnSelchangeTab(2);
  ASSERT_EQ(model.RowCount(), 1u);
  EXPECT_EQ(model.CellText(0, 5), ".10");
  // An exact comparison of doubles, which holds because 30 - 20 = 10 is worked out in hundredths
  // and only then turned into 0.1.
  EXPECT_EQ(Find(model, "A", 2).m_dSuuryou, 0.1);
  typed = "0.1";
  model.SetSelection({0});
  ASSERT_TRUE(model.OnBnClickedOk());
  // Both uses stay separate records; used pieces of the same part are not joined again.
  EXPECT_EQ(Order(model), "A3 A3");
  // The question twice and nothing else: the quantity dialog refused neither entry.
  EXPECT_EQ(messages.texts, (std::vector<std::string>{kUseQuestion, kUseQuestion}));
}

// ---- sorting ----

TEST_F(PartsListModelTest, APriceColumnSortsLargestFirstThenSmallestAndTheSelectionFollowsItsPart) {
  Store({{"b", 2}, {"A", 2}, {"c", 2}});
  {
    CSetteiPartsFile file;
    // In store order, so b costs 300, A 1200 and c 80.
    const int prices[] = {300, 1200, 80};
    for (int i = 0; i < 3; ++i) file.m_SetteiPartsDataList[static_cast<std::size_t>(i)]->m_iTanka = prices[i];
    file.SaveSetteiFile();
  }
  M model(fakes.Make());
  model.OnInitDialog();
  model.OnTcnSelchangeTab(2);
  model.SetSelection({2});  // "c"
  model.OnLvnColumnclickList(4);
  // Compared as numbers. As texts, "80" would come before "300" and "1200" when sorting downwards.
  EXPECT_EQ(Column(model, 4), (std::vector<std::string>{"1200", "300", "80"}));
  // The cheapest part is last both in the store and in this order, so the row number stays 2. Only
  // the next click, which brings "c" to row 0, shows that the selection moves with its part.
  EXPECT_EQ(model.Selection(), std::vector<std::size_t>{2});
  model.OnLvnColumnclickList(4);
  EXPECT_EQ(Column(model, 4), (std::vector<std::string>{"80", "300", "1200"}));
  EXPECT_EQ(model.Selection(), std::vector<std::size_t>{0});
  model.OnLvnColumnclickList(1);
  EXPECT_EQ(Column(model, 1), (std::vector<std::string>{"A", "b", "c"}));
  // Choosing a tab, even the one already shown, drops the sorting.
  model.OnTcnSelchangeTab(2);
  EXPECT_EQ(Column(model, 1), (std::vector<std::string>{"b", "A", "c"})) << "a new fill is in store order";
}

}  // namespace
