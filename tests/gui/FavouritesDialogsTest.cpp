// The favourite shop and additive dialogs on the sample book: the shop list through the car basic data's
// "店選択" with a new shop made in its editor and picked, the keyboard and double-click paths, the
// addresses, and the additive list through its picker; the store files are checked afterwards.
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listctrl.h>
#include <wx/xrc/xmlres.h>

#include "DialogDriving.h"
#include "ShellTestSupport.h"
#include "dialogs/COkiniiriShopShinkiDlgModel.h"
#include "dialogs/gui/COkiniiriShopDlg.h"
#include "dialogs/gui/COkiniiriShopShinkiDlg.h"
#include "dialogs/gui/COkiniiriTenkazaiDlg.h"
#include "dialogs/gui/COkiniiriTenkazaiShinkiDlg.h"
#include "dialogs/gui/CToolCarData1Dlg.h"
#include "dialogs/gui/ModelListCtrl.h"
#include "dialogs/gui/Pickers.h"
#include "document/CTavimorDoc.h"
#include "settings/CSetteiCarData.h"
#include "settings/CSetteiShopFile.h"
#include "settings/CSetteiTenkazaiFile.h"
#include "shell/CommandIds.h"
#include "shell/gui/TavimorDocument.h"
#include "tables/ConstStrings.h"

namespace guitest {
namespace {

// Seeds the favourite stores on disk, opens the dialogs and checks both what they hand back and
// what is stored afterwards. A modal dialog holds up the call that opens it, so each WhenShown
// handler is registered before the command, press or picker call that brings its dialog up, and
// handlers nest as the dialogs do. A handler has to close its dialog for the outer code to go on.
// The helpers send the events that setting a control from code does not, and the message texts
// recorded along the way stand in for what the user would be told.
const char kNoShopText[] =
    "アイテムが選択されていません。開発者へ連絡してください。COkiniiriShopDlg::OnOK() ";

bool Enabled(wxWindow& dialog, int id) { return dialog.FindWindow(id)->IsEnabled(); }

// SetSelection changes the combo without sending an event, so the event a user's pick would cause
// is sent by hand; without it the dialog would not react to the new choice.
void PickFrom(wxComboBox* combo, int index) {
  combo->SetSelection(index);
  wxCommandEvent event(wxEVT_COMBOBOX, combo->GetId());
  event.SetEventObject(combo);
  event.SetInt(index);
  combo->GetEventHandler()->ProcessEvent(event);
}

// Adds the row to the selection and clears no other row itself; a caller that wants one row alone
// must deselect the rest. The flush lets the dialog react before the caller looks at its buttons.
void Select(ModelListCtrl* list, long row) {
  list->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  Flush();
}

// Hands the key straight to the dialog's own handler, so the outcome does not depend on which
// control has the focus.
void PressEnter(wxDialog& dialog) {
  wxKeyEvent event(wxEVT_CHAR_HOOK);
  event.m_keyCode = WXK_RETURN;
  event.SetEventObject(&dialog);
  dialog.GetEventHandler()->ProcessEvent(event);
}

// Builds a new CSetteiShopFile on each call, so the names are those saved, in stored order, and
// not what a dialog still holds in memory.
std::vector<std::string> StoredShops() {
  std::vector<std::string> names;
  for (const auto& shop : CSetteiShopFile().m_SetteiShopDataList) names.push_back(shop->m_strShopName);
  return names;
}

class FavouritesDialogsTest : public ShellTest {
 protected:
  // Works on a copy under home, so the shipped sample stays as it is. Returns null unless exactly
  // one document is open afterwards.
  TavimorDocument* OpenSample() {
    const std::string path = CopySample(*home, "mycar.car");
    if (!CTavimorApp::Get().OpenRecordBook(path)) return nullptr;
    Flush();
    const auto documents = Docs()->GetDocumentsVector();
    return documents.size() == 1 ? dynamic_cast<TavimorDocument*>(documents[0]) : nullptr;
  }
  // Numbers the shops from 1 in the order given: two shops get 1 and 2, which is why the one made
  // in the editor later is expected to be 3.
  static void StoreShops(const std::vector<std::pair<std::string, std::string>>& shops) {
    CSetteiShopFile file;
    int no = 0;
    for (const auto& [syubetu, name] : shops) {
      auto shop = std::make_unique<CSetteiShopData>();
      shop->m_strShopSyubetu = syubetu;
      shop->m_strShopName = name;
      shop->m_nShopNo = ++no;
      file.m_SetteiShopDataList.push_back(std::move(shop));
    }
    file.SaveSetteiFile();
  }
};

TEST_F(FavouritesDialogsTest, ShopSelectOfTheCarDataMakesAShopInTheEditorAndPicksIt) {
  ASSERT_TRUE(Start());
  TavimorDocument* doc = OpenSample();
  ASSERT_NE(doc, nullptr);
  StoreShops({{"ガソリンスタンド", "一号店"}, {"ディーラー", "二号店"}});
  // The checks inside the handlers run only if the dialogs appear; these flags make the test fail
  // when one never opened.
  bool listDriven = false, editorDriven = false;
  WhenShown<CToolCarData1Dlg>([&](CToolCarData1Dlg& car) {
    ASSERT_TRUE(car.FindWindow(XRCID("1025"))->IsEnabled());
    WhenShown<COkiniiriShopDlg>([&](COkiniiriShopDlg& dlg) {
      listDriven = true;
      EXPECT_EQ(dlg.Combo()->GetStringSelection().utf8_string(), "ＡＬＬ");
      EXPECT_EQ(dlg.List()->GetItemCount(), 2);
      EXPECT_EQ(dlg.List()->GetColumnCount(), 11);
      EXPECT_FALSE(Enabled(dlg, wxID_OK)) << "no row is selected on opening";
      PressEnter(dlg);
      EXPECT_TRUE(messages->texts.empty()) << "Enter on the grey OK does nothing, never " << kNoShopText;
      ASSERT_TRUE(dlg.IsModal()) << "Enter without a row keeps the list open";

      WhenShown<COkiniiriShopShinkiDlg>([&](COkiniiriShopShinkiDlg& editor) {
        editorDriven = true;
        auto* syubetu = XRCCTRL(editor, "1044", wxComboBox);
        EXPECT_EQ(syubetu->GetValue().utf8_string(), "ＡＬＬ");
        // The choices here follow the category: none under ＡＬＬ, 20 once ディーラー is picked.
        auto* keiretu = XRCCTRL(editor, "1335", wxComboBox);
        EXPECT_EQ(keiretu->GetCount(), 0u);
        PickFrom(syubetu, 1);  // ディーラー
        EXPECT_EQ(keiretu->GetCount(), 20u);
        keiretu->SetValue(wxS("自社系列"));
        Text(editor, "1020")->SetValue(wxS("三号店"));
        // The first two digits are full-width. The refusal comes on leaving the field, not while
        // typing, hence LeaveField before the message is read.
        Text(editor, "1047")->SetValue(wxS("０３-1111"));
        LeaveField(Text(editor, "1047"));
        Flush();
        EXPECT_EQ(messages->texts.back(), COkiniiriShopShinkiDlgModel::kHankakuSuujiErrorText);
        Text(editor, "1047")->SetValue(wxS("03-1111"));
        XRCCTRL(editor, "1364", wxCheckBox)->SetValue(true);
        Shoot(editor, "favourite-shop-editor");
        Press(editor, wxID_OK);
      });
      Press(dlg, XRCID("1027"));
      // The list has moved to the new shop's category, so it shows two of the three stored shops:
      // 三号店 on top and selected, then 二号店.
      EXPECT_EQ(dlg.Combo()->GetStringSelection().utf8_string(), "ディーラー");
      ASSERT_EQ(dlg.List()->GetItemCount(), 2);
      EXPECT_EQ(dlg.List()->GetItemText(0, 1).utf8_string(), "三号店");
      EXPECT_EQ(dlg.List()->GetItemText(0, 3).utf8_string(), "セルフ");
      EXPECT_EQ(dlg.List()->GetItemState(0, wxLIST_STATE_SELECTED), wxLIST_STATE_SELECTED);
      EXPECT_TRUE(Enabled(dlg, wxID_OK));
      Shoot(dlg, "favourite-shop-list");
      Press(dlg, wxID_OK);
    });
    Press(car, XRCID("1025"));
    EXPECT_EQ(Text(car, "1135")->GetValue().utf8_string(), "三号店");
    Text(car, "1319")->SetValue(wxS("メモ"));  // the sample's memo is longer than the field takes
    Press(car, wxID_OK);
  });
  Command(ID_TOOL_CARDATA1);
  EXPECT_TRUE(listDriven && editorDriven);
  const CSetteiShopData& shop = *doc->Doc().m_pSetteiCarData->m_pSetteiShopData;
  EXPECT_EQ(shop.m_strShopName, "三号店");
  EXPECT_EQ(shop.m_strShopSyubetu, "ディーラー");
  EXPECT_EQ(shop.m_strShopBrand, "自社系列");
  EXPECT_EQ(shop.m_strTel, "03-1111");
  EXPECT_EQ(shop.m_nShopNo, 3);
  // The new shop goes to the front of the store although its number is the highest.
  EXPECT_EQ(StoredShops(), (std::vector<std::string>{"三号店", "一号店", "二号店"}));
}

TEST_F(FavouritesDialogsTest, ThePickerOpensOnItsCategoryAndADoubleClickPicksACopyAfterASort) {
  ASSERT_TRUE(Start());
  ASSERT_NE(OpenSample(), nullptr);
  StoreShops({{"ガソリンスタンド", "b"}, {"ディーラー", "x"}, {"ガソリンスタンド", "a"}});
  std::vector<std::string> opened;
  const auto previous = platform::SetShellOpenHandler([&](std::string_view target) {
    opened.emplace_back(target);
    return 42;
  });
  WhenShown<COkiniiriShopDlg>([&](COkiniiriShopDlg& dlg) {
    // The category given to the picker decides the opening choice; of the three stored shops only
    // "b" and "a" are listed, in stored order.
    EXPECT_EQ(dlg.Combo()->GetSelection(), 1);
    ModelListCtrl* list = dlg.List();
    ASSERT_EQ(list->GetItemCount(), 2);
    Select(list, 0);  // "b"
    wxListEvent click(wxEVT_LIST_COL_CLICK, list->GetId());
    click.SetEventObject(list);
    click.m_col = 1;
    list->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(list->GetItemText(0, 1).utf8_string(), "a");
    EXPECT_EQ(list->SelectedRows(), std::vector<std::size_t>{1}) << "the selection follows its shop";
    Press(dlg, XRCID("1030"));
    EXPECT_EQ(messages->texts.back(), "bのＵＲＬが入力されていません");
    // Row 1 means the sorted view, where "b" now stands; in the store, index 1 is "x". Getting "b"
    // back shows that the row is mapped through both the filter and the sort.
    wxListEvent activate(wxEVT_LIST_ITEM_ACTIVATED, list->GetId());
    activate.SetEventObject(list);
    activate.m_itemIndex = 1;
    list->GetEventHandler()->ProcessEvent(activate);
  });
  CSetteiShopData chosen;
  EXPECT_TRUE(pickers::PickFavouriteShop(Frame(), "ガソリンスタンド", chosen));
  platform::SetShellOpenHandler(previous);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(chosen.m_strShopName, "b");
  // The sort changed only the view; the stored order is untouched.
  EXPECT_EQ(StoredShops(), (std::vector<std::string>{"b", "x", "a"}));
}

TEST_F(FavouritesDialogsTest, TheAdditivePickerEditsDeletesAndHandsBackTheChosenAdditive) {
  ASSERT_TRUE(Start());
  ASSERT_NE(OpenSample(), nullptr);
  {
    CSetteiTenkazaiFile file;
    for (const char* name : {"燃料α", "燃料β"}) {
      auto additive = std::make_unique<CSetteiTenkazaiData>();
      additive->m_strYouto = "燃料";
      additive->m_strTenkazaiName = name;
      // Both additives carry the same number, so the number alone cannot tell which one is edited
      // or deleted.
      additive->m_nTenkazaiNo = 5;
      file.m_SetteiTenkazaiDataList.push_back(std::move(additive));
    }
    file.SaveSetteiFile();
  }
  WhenShown<COkiniiriTenkazaiDlg>([&](COkiniiriTenkazaiDlg& dlg) {
    EXPECT_EQ(dlg.Combo()->GetStringSelection().utf8_string(), "燃料");
    ModelListCtrl* list = dlg.List();
    ASSERT_EQ(list->GetItemCount(), 2);
    EXPECT_EQ(list->GetItemState(0, wxLIST_STATE_SELECTED), wxLIST_STATE_SELECTED) << "row 0 is ready for OK";
    Shoot(dlg, "favourite-additive-list");
    WhenShown<COkiniiriTenkazaiShinkiDlg>([&](COkiniiriTenkazaiShinkiDlg& editor) {
      EXPECT_EQ(Text(editor, "1042")->GetValue().utf8_string(), "燃料α");
      Text(editor, "1041")->SetValue(wxS("ブランド"));
      Text(editor, "1043")->SetValue(wxS("http://ａ"));
      LeaveField(Text(editor, "1043"));
      Flush();
      EXPECT_EQ(messages->texts.back(), "半角文字で入力してください");
      Text(editor, "1043")->SetValue(wxS("http://a.example/"));
      Shoot(editor, "favourite-additive-editor");
      Press(editor, wxID_OK);
    });
    Press(dlg, XRCID("1028"));
    EXPECT_EQ(list->GetItemText(0, 1).utf8_string(), "ブランド");
    // Row 0 is still selected from the edit, so it is cleared next; the deletion then concerns 燃料β
    // only.
    Select(list, 1);
    list->SetItemState(0, 0, wxLIST_STATE_SELECTED);
    Flush();
    Press(dlg, XRCID("1029"));
    EXPECT_EQ(messages->texts.back(), "削除してもよろしいですか？");
    ASSERT_EQ(list->GetItemCount(), 1);
    EXPECT_FALSE(Enabled(dlg, wxID_OK));
    // Earlier steps have already left messages, so silence is checked by an unchanged count, not
    // by an empty list.
    const std::size_t told = messages->texts.size();
    PressEnter(dlg);
    EXPECT_EQ(messages->texts.size(), told) << "Enter on the grey OK says nothing";
    ASSERT_TRUE(dlg.IsModal());
    Select(list, 0);
    EXPECT_TRUE(Enabled(dlg, wxID_OK));
    PressEnter(dlg);
    EXPECT_FALSE(dlg.IsModal()) << "Enter on a selected row is OK";
  });
  CSetteiTenkazaiData chosen;
  EXPECT_TRUE(pickers::PickFavouriteAdditive(Frame(), "燃料", chosen));
  EXPECT_EQ(chosen.m_strTenkazaiName, "燃料α");
  EXPECT_EQ(chosen.m_strURL, "http://a.example/");
  // Read anew from the store: both the edit and the deletion made inside the picker must have been
  // saved.
  const CSetteiTenkazaiFile file;
  ASSERT_EQ(file.m_SetteiTenkazaiDataList.size(), 1u);
  EXPECT_EQ(file.m_SetteiTenkazaiDataList[0]->m_strBrand, "ブランド");
}

}  // namespace
}  // namespace guitest
