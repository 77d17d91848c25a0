// Every command of the menu resources with its label and its status-bar prompt, as the record book
// writes them (typed here by hand): a changed label, a missing or changed prompt, a command added
// without a row here or a row whose command is gone fails.
#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/xrc/xmlres.h>

#include <map>
#include <span>
#include <string>

#include "ShellTestSupport.h"
#include "shell/CommandIds.h"

namespace guitest {
namespace {

// One expected row. The form of the menu name matters: ItemsOfResource loads a name with "_" in
// it, such as 173_0, as a pop-up menu and any other name as a menu bar. The texts are compared
// exactly, so half-width and full-width kana count as different wording.
struct MenuText {
  const char* menu;  ///< resource name of the menu bar or pop-up menu
  // The number that CommandOf gives for the loaded item, not the raw id of the wxMenuItem.
  int nCommand;
  const char* label;  ///< with its "&" mark and "\t" accelerator
  // Compared with the item's help string, which wxWidgets shows in the status bar.
  const char* prompt;
};

// Prompts of the graph type commands share their wording.
#define TYPE_PROMPT(name) \
  "ｸﾞﾗﾌの種別を[" name "]にします。グラフ画面上の種別ﾀﾌﾞをﾏｳｽ左クリックしても変更できます。"

// Rows are keyed by menu and command before the comparison, so their order in a table is free. A
// second row for the same menu and command would silently replace the first.
const MenuText kNoBook[] = {
    {"128", 57600, "新規作成(&N)\tCtrl+N", ""},
    {"128", 57601, "開く(&O)...\tCtrl+O", ""},
    {"128", 57606, "ﾌﾟﾘﾝﾀの設定(&R)...", ""},
    {"128", 57665, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", ""},
    {"128", 32802, "最近使ったファイルリストの削除(&D)", ""},
    {"128", 59392, "ﾒｲﾝﾂｰﾙﾊﾞｰ(&M)", ""},
    {"128", 32861, "表示項目ﾂｰﾙﾊﾞｰ(&D)", ""},
    {"128", 32863, "表示ｵﾌﾟｼｮﾝﾂｰﾙﾊﾞｰ(&O)", ""},
    {"128", 59393, "ｽﾃｰﾀｽ ﾊﾞｰ(&S)", ""},
    {"128", 57667, "ﾄﾋﾟｯｸの検索(&H)", ""},
    {"128", 57664, "Tavimor のﾊﾞｰｼﾞｮﾝ情報(&A)...", ""},
};

// The first field, not the array, decides which menu a row is checked against, so the pop-up menus
// can share this table. Wording belongs to the menu as well as to the command: 32782 is written
// with half-width ﾛｸﾞ here and with full-width ログ in menu 101, so the rows must not be made
// uniform.
const MenuText kListWindow[] = {
    {"129", 57600, "新規作成(&N)\tCtrl+N", ""},
    {"129", 57601, "開く(&O)...\tCtrl+O", ""},
    {"129", 57602, "閉じる(&C)", ""},
    {"129", 57603, "上書き保存(&S)\tCtrl+S", ""},
    {"129", 57604, "名前を付けて保存(&A)...", ""},
    {"129", 57607, "印刷(&P)...\tCtrl+P", ""},
    {"129", 57609, "印刷ﾌﾟﾚﾋﾞｭｰ(&V)", ""},
    {"129", 57606, "ﾌﾟﾘﾝﾀの設定(&R)...", ""},
    {"129", 57665, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", ""},
    {"129", 32782, "走行ﾛｸﾞの新規追加(&S)", ""},
    {"129", 32783, "給油ﾛｸﾞの新規追加(&K)", ""},
    {"129", 32773, "その他のログの新規追加(&E)", ""},
    {"129", 32771, "ﾘｽﾄｳｲﾝﾄﾞｳの表示(&L)", ""},
    {"129", 32772, "ｸﾞﾗﾌｨｯｸｳｲﾝﾄﾞｳの表示(&G)", ""},
    {"129", 32797, "マネーログリストの表示(&M)", ""},
    {"129", 32807, "マイウェブログリストの表示(&W)", ""},
    {"129", 32784, "ﾛｸﾞﾘｽﾄを最下位置へｽｸﾛｰﾙ(&D)", ""},
    {"129", 59392, "ﾒｲﾝﾂｰﾙﾊﾞｰ(&M)", ""},
    {"129", 32861, "表示項目ﾂｰﾙﾊﾞｰ(&D)", ""},
    {"129", 32863, "表示ｵﾌﾟｼｮﾝﾂｰﾙﾊﾞｰ(&O)", ""},
    {"129", 59393, "ｽﾃｰﾀｽ ﾊﾞｰ(&S)", ""},
    {"129", 32788, "燃費集計リスト(&N)", ""},
    {"129", 32801, "走行集計リスト(&S)", ""},
    {"129", 32799, "マネー集計リスト(&M)", ""},
    {"129", 158, "パーツ管理ﾘｽﾄ(&P)", "ストックﾊﾟｰﾂ等の管理が出来ます。"},
    {"129", 32785, "ブラウズデータ出力(&B)",
     "登録されたﾛｸﾞからﾌﾞﾗｳｽﾞﾃﾞｰﾀを生成します。登録されたﾛｸﾞをHTML、XML形式で出力しますので他の環境等でも"
     "閲覧することができます。"},
    {"129", 32810, "マイウェブデータ出力(&W)",
     "登録されたﾛｸﾞからﾏｲｳｴﾌﾞ設定によりﾎｰﾑﾍﾟｰｼﾞ用ﾃﾞｰﾀ（ﾏｲｳｪﾌﾞﾃﾞｰﾀ)を生成します"},
    {"129", 148, "基本ﾃﾞｰﾀ(&B)", ""},
    {"129", 155, "車検証ﾃﾞｰﾀ(&S)", ""},
    {"129", 156, "ｵｰﾅｰﾃﾞｰﾀ(&O)", ""},
    {"129", 160, "カーリストの表示(&L)", ""},
    {"129", 168, "基本設定(&I)", "Tavimorの基本的なﾃﾞﾌｫﾙﾄﾃﾞｰﾀを設定します。"},
    {"129", 32793, "集計指定期間設定(&S)", "燃費、走行、ﾏﾈｰ集計を行う際の集計期間を設定します。"},
    {"129", 32795, "ﾏﾈｰ種目設定(&M)", "ﾏﾈｰ関係の設定を行います。"},
    {"129", 32786, "ブラウズ設定(&B)", "ﾌﾞﾗｳｽﾞﾃﾞｰﾀの生成する際の設定を行います。"},
    {"129", 32806, "ﾏｲｳｪﾌﾞ設定(&W)", "ﾏｲｳｪﾌﾞﾃﾞｰﾀを生成する際の設定を行います。"},
    {"129", 172, "データの再計算(&R)", ""},
    {"129", 57667, "ﾄﾋﾟｯｸの検索(&H)", ""},
    {"129", 32920, "Tavimorホームページを開く(&C)", ""},
    {"129", 57664, "Tavimor のﾊﾞｰｼﾞｮﾝ情報(&A)...", ""},
    // The list window's pop-up menus.
    {"173_0", 32777, "ﾛｸﾞの削除(&D)", ""},
    {"173_0", 32778, "ﾛｸﾞの編集(&E)", ""},
    {"173_1", 32779, "ﾒｯｾｰｼﾞ確認(&K)", ""},
};

// The same label can stand for another command here: ﾘｽﾄｳｲﾝﾄﾞｳの表示(&L) is 32775 in this menu and
// 32771 in menu 129. The name passed to TYPE_PROMPT is also not always the label's spelling: 32876
// is labelled 定期オイル but its prompt says 定期ｵｲﾙ.
const MenuText kGraphWindow[] = {
    {"101", 57600, "新規作成(&N)\tCtrl+N", ""},
    {"101", 57601, "開く(&O)...\tCtrl+O", ""},
    {"101", 57602, "閉じる(&C)", ""},
    {"101", 57603, "上書き保存(&S)\tCtrl+S", ""},
    {"101", 57604, "名前を付けて保存(&A)...", ""},
    {"101", 57607, "印刷(&P)...\tCtrl+P", ""},
    {"101", 57609, "印刷ﾌﾟﾚﾋﾞｭｰ(&V)", ""},
    {"101", 57606, "ﾌﾟﾘﾝﾀの設定(&R)...", ""},
    {"101", 57665, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", ""},
    // The stray "ﾞ" after 走行ログ and the "_" of メインﾂｰﾙﾊﾞｰ are dropped by ruling; the rest as written.
    {"101", 32782, "走行ログの新規追加(&S)", ""},
    {"101", 32783, "給油ログの新規追加(&K)", ""},
    {"101", 32773, "その他のログの新規追加(&E)", ""},
    {"101", 32775, "ﾘｽﾄｳｲﾝﾄﾞｳの表示(&L)", ""},
    {"101", 32772, "ｸﾞﾗﾌｨｯｸｳｲﾝﾄﾞｳの表示(&G)", ""},
    {"101", 59392, "メインﾂｰﾙﾊﾞｰ(&M)", ""},
    {"101", 32861, "表示項目ﾂｰﾙﾊﾞｰ(&D)", ""},
    {"101", 32863, "表示ｵﾌﾟｼｮﾝﾂｰﾙﾊﾞｰ(&O)", ""},
    {"101", 59393, "ｽﾃｰﾀｽ ﾊﾞｰ(&S)", ""},
    {"101", 32815, "ズームアップ(&U)", "ｸﾞﾗﾌの横軸、縦軸を拡大します。"},
    {"101", 32816, "ズームダウン(&D)", "ｸﾞﾗﾌの横軸、縦軸を縮小します。"},
    {"101", 32827, "横ズームアップ", "ｸﾞﾗﾌの横軸のみを伸長します。"},
    {"101", 32830, "横ズームダウン", "ｸﾞﾗﾌの横軸のみ縮めます。"},
    {"101", 32832, "縦ズームアップ", "ｸﾞﾗﾌの縦軸のみを伸長します。"},
    {"101", 32834, "縦ズームダウン", "ｸﾞﾗﾌの縦軸のみ縮めます。"},
    {"101", 32845, "標準倍率(&R)", "縦横共に1.0倍にします。倍率1.0倍はA４ｻｲｽﾞに印刷する場合最適な倍率です。"},
    {"101", 32889, "次ページ(&N)", "次のﾍﾟｰｼﾞを表示します。"},
    {"101", 32891, "前ページ(&P)", "前のﾍﾟｰｼﾞを表示します。"},
    {"101", 32895, "最初のページ(&T)", "最初のﾍﾟｰｼﾞを表示します。"},
    {"101", 32893, "最後のページ(&E)", "最後のﾍﾟｰｼﾞを表示します。"},
    {"101", 32870, "一覧(&1)", TYPE_PROMPT("一覧")},
    {"101", 32872, "走行(&S)", TYPE_PROMPT("走行")},
    {"101", 32874, "給油(&K)", TYPE_PROMPT("給油")},
    {"101", 32883, "洗車(&C)", TYPE_PROMPT("洗車")},
    {"101", 32876, "定期オイル(&O)", TYPE_PROMPT("定期ｵｲﾙ")},
    {"101", 32878, "その他整備(&H)", TYPE_PROMPT("その他整備")},
    {"101", 32881, "アラーム(&A)", TYPE_PROMPT("ｱﾗｰﾑ")},
    {"101", 32901, "プロットの表示(&P)", "ｸﾞﾗﾌ上のﾌﾟﾛｯﾄの表示非表示を選択します。"},
    {"101", 32902, "ログテキストの表示(&L)",
     "ｸﾞﾗﾌ上の文字データの表示非表示を選択します。非表示の状態でもｸﾞﾗﾌ中の各日付上にﾏｳｽﾎﾟｲﾝﾀを合せると文字デ"
     "ータを表示できます。"},
    {"101", 32868, "グラフ設定(&G)",
     "現在表示されている種目（ﾀﾌﾞ位置）のｸﾞﾗﾌの設定を行います。ｸﾞﾗﾌ画面のﾀﾌﾞをﾏｳｽで右クリックしても設定でき"
     "ます。"},
    {"101", 57667, "ﾄﾋﾟｯｸの検索(&H)", ""},
    {"101", 57664, "Tavimor のﾊﾞｰｼﾞｮﾝ情報(&A)...", ""},
    // The graph window's pop-up menus.
    {"210_0", 32885, "ｸﾞﾗﾌ軸の設定(&S)", "選択されているグラフ軸の設定を行います。"},
    {"210_0", 32887, "ｸﾞﾗﾌ軸ﾃﾞｰﾀの初期化(&D)", ""},
    {"210_1", 32906, "ｸﾞﾗﾌ設定", ""},
};

#undef TYPE_PROMPT

// What a loaded menu really holds for one command, copied out as UTF-8 so that it outlives the
// menu.
struct Found {
  std::string label;
  std::string prompt;
};

// Every command item of a menu and its submenus, by command.
void CollectItems(const wxMenu& menu, std::map<int, Found>& items) {
  for (const wxMenuItem* item : menu.GetMenuItems()) {
    if (item->IsSeparator()) continue;
    // The entry that opens a submenu issues no command of its own, so only its contents are
    // collected and its title is not compared.
    if (const wxMenu* sub = item->GetSubMenu()) {
      CollectItems(*sub, items);
      continue;
    }
    // Assignment means that the last item read wins if a command occurs twice in one menu; only
    // that item's texts are then compared.
    items[CommandOf(item->GetId())] = {item->GetItemLabel().utf8_string(), item->GetHelp().utf8_string()};
  }
}

// Loads one menu resource, flattens it into a map and frees it. A failed load records a failure
// and returns an empty map instead of stopping the test, so the caller then reports each row of
// that menu as missing and goes on with the next menu.
std::map<int, Found> ItemsOfResource(const std::string& name) {
  std::map<int, Found> items;
  const wxString wxName = wxString::FromUTF8(name);
  if (name.find('_') == std::string::npos) {
    wxMenuBar* bar = wxXmlResource::Get()->LoadMenuBar(wxName);
    EXPECT_NE(bar, nullptr) << "menu bar " << name;
    if (!bar) return items;
    for (size_t m = 0; m < bar->GetMenuCount(); ++m) CollectItems(*bar->GetMenu(m), items);
    // The bar was never attached to a frame, so nothing else will delete it.
    delete bar;
  } else {
    wxMenu* menu = wxXmlResource::Get()->LoadMenu(wxName);
    EXPECT_NE(menu, nullptr) << "menu " << name;
    if (!menu) return items;
    CollectItems(*menu, items);
    delete menu;
  }
  return items;
}

class MenuTextsTest : public ShellTest {};

TEST_F(MenuTextsTest, EveryCommandHasTheLabelAndPromptOfTheRecordBook) {
  ASSERT_TRUE(Start());
  // Grouped by menu first because a command number is not unique: 57600 is in 128, 129 and 101.
  // The values point into the static tables, so the filling loop must take its rows by reference;
  // the address of a copy would dangle.
  std::map<std::string, std::map<int, const MenuText*>> expected;
  // Spans let arrays of different lengths stand in one list.
  for (const std::span<const MenuText> table :
       {std::span<const MenuText>(kNoBook), std::span<const MenuText>(kListWindow),
        std::span<const MenuText>(kGraphWindow)})
    for (const MenuText& row : table) expected[row.menu][row.nCommand] = &row;

  for (const auto& [menu, rows] : expected) {
    const std::map<int, Found> items = ItemsOfResource(menu);
    for (const auto& [nCommand, row] : rows) {
      // Names the menu and command in each failure reported during this pass, including the text
      // comparisons, which would not show them otherwise.
      SCOPED_TRACE("menu " + menu + ", command " + std::to_string(nCommand));
      const auto it = items.find(nCommand);
      if (it == items.end()) {
        ADD_FAILURE() << "the command is missing";
        // The iterator is at the end of the map here and must not be read; the other rows are
        // still checked.
        continue;
      }
      EXPECT_EQ(it->second.label, row->label);
      EXPECT_EQ(it->second.prompt, row->prompt);
    }
    // The opposite direction: a command that is in the resource but has no row. This covers only
    // menus named by at least one row, since no others are loaded, so a new menu needs a first row
    // before its commands are checked.
    for (const auto& [nCommand, found] : items) {
      EXPECT_TRUE(rows.count(nCommand)) << "menu " << menu << " has command " << nCommand << " \""
                                        << found.label << "\" that the table does not name";
    }
  }
}

}  // namespace
}  // namespace guitest
