// The money-category and totals-period options through their menu commands on the sample book, the
// name editor, and the money-category pick the money-line dialog uses.
#include <wx/checkbox.h>
#include <wx/datectrl.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>

#include "DialogDriving.h"
#include "ShellTestSupport.h"
#include "dialogs/gui/CMoneySyumokuEdit.h"
#include "dialogs/gui/CToolOptionMoneyDlg.h"
#include "dialogs/gui/CToolOptionSyuukeiDlg.h"
#include "dialogs/gui/Pickers.h"
#include "document/CSyukeiData3Soukou.h"
#include "document/CSyuukeiData1.h"
#include "document/CSyuukeiData2Money.h"
#include "document/CTavimorDoc.h"
#include "settings/CSetteiMoneySyumokuData.h"
#include "settings/CSetteiMoneySyumokuFile.h"
#include "shell/CommandIds.h"
#include "shell/gui/TavimorDocument.h"

namespace guitest {
namespace {

bool Enabled(wxWindow& dialog, const char* name) { return dialog.FindWindow(XRCID(name))->IsEnabled(); }

/// The user selects row n of the list box.
void Select(wxListBox* list, int n) {
  // A selection set from code sends no event, so the one a user's click would cause follows by
  // hand; without it the dialog would not update its buttons.
  list->SetSelection(n);
  wxCommandEvent event(wxEVT_LISTBOX, list->GetId());
  event.SetEventObject(list);
  event.SetInt(n);
  list->GetEventHandler()->ProcessEvent(event);
}

std::vector<std::string> Items(wxListBox* list) {
  std::vector<std::string> items;
  for (unsigned i = 0; i < list->GetCount(); ++i) items.push_back(list->GetString(i).utf8_string());
  return items;
}

class OptionDialogsTest : public ShellTest {
 protected:
  // Works on a copy of the sample book. Returns null unless exactly one document is open
  // afterwards and it is a TavimorDocument.
  TavimorDocument* OpenSample() {
    const std::string path = CopySample(*home, "mycar.car");
    if (!CTavimorApp::Get().OpenRecordBook(path)) return nullptr;
    Flush();
    const auto& docs = Docs()->GetDocumentsVector();
    return docs.size() == 1 ? dynamic_cast<TavimorDocument*>(docs[0]) : nullptr;
  }
};

TEST_F(OptionDialogsTest, MoneyCategoriesAddedAndMadeATabAreKeptAfterLeavingWithBack) {
  ASSERT_TRUE(Start());
  TavimorDocument* doc = OpenSample();
  ASSERT_NE(doc, nullptr);
  // Shows that the nested editor really ran; its checks would otherwise be skipped unnoticed.
  bool edited = false;
  WhenShown<CToolOptionMoneyDlg>([&](CToolOptionMoneyDlg& dlg) {
    // The starting number: one category is added below, so the store must hold 24 at the end.
    EXPECT_EQ(dlg.List()->GetCount(), 23u);
    EXPECT_EQ(dlg.FindWindow(wxID_OK)->GetLabel().utf8_string(), "選　択");
    // No row is selected yet, and these buttons stay disabled until one is.
    for (const char* name : {"1461", "1322", "1456", "1458", "1459", "1462", "1463", "1464"})
      EXPECT_FALSE(Enabled(dlg, name)) << name;
    Select(dlg.List(), 1);
    EXPECT_TRUE(Enabled(dlg, "1458"));
    EXPECT_FALSE(dlg.FindWindow(wxID_OK)->IsEnabled()) << "settings mode never picks";
    Shoot(dlg, "optionmoney-settings");

    // Has to be registered before button 1362 is pressed. OK is pressed three times in the same
    // editor: a blank name and the reserved 一覧 are refused with the editor left open, and 車検 is
    // accepted.
    WhenShown<CMoneySyumokuEdit>([&](CMoneySyumokuEdit& edit) {
      edited = true;
      // On a busy machine the dialog below may get its own focus event late, after this one took the
      // focus; the focus comes here when the window system gives this dialog its turn.
      wxWindow* name = edit.FindWindow(XRCID("1457"));
      FlushUntil([&] { return wxWindow::FindFocus() == name; }, 5);
      EXPECT_EQ(wxWindow::FindFocus(), name);
      Shoot(edit, "moneysyumokuedit");
      Press(edit, wxID_OK);
      EXPECT_EQ(messages->texts.back(), "種目が空白です。");
      Text(edit, "1457")->SetValue(wxS("一覧"));
      Press(edit, wxID_OK);
      EXPECT_EQ(messages->texts.back(), "一覧はﾃﾞﾌｫﾙﾄで使用されています。別の名称を使用してください。");
      ASSERT_TRUE(edit.IsModal());
      Text(edit, "1457")->SetValue(wxS("車検"));
      Press(edit, wxID_OK);
    });
    Press(dlg, XRCID("1362"));
    // The new category goes to the top and becomes the selection. Button 1458, enabled at row 1
    // above, is therefore disabled at row 0, while 1459 is enabled.
    EXPECT_EQ(dlg.List()->GetString(0).utf8_string(), "車検");
    EXPECT_EQ(dlg.List()->GetSelection(), 0);
    EXPECT_FALSE(Enabled(dlg, "1458"));
    EXPECT_TRUE(Enabled(dlg, "1459"));

    Press(dlg, XRCID("1461"));
    EXPECT_EQ(Items(dlg.TabList()).back(), "車検");
    // The category is appended to the tabs and selected there: index 23 is the 24th entry.
    EXPECT_EQ(dlg.TabList()->GetSelection(), 23);
    EXPECT_EQ(wxWindow::FindFocus(), dlg.TabList());
    EXPECT_TRUE(Enabled(dlg, "1462"));
    Press(dlg, wxID_CANCEL);
  });
  Command(ID_TOOL_OPTION_MONEY);
  EXPECT_TRUE(edited);
  // A store constructed after the dialog has closed, so its lists show what was saved and not what
  // the dialog held in memory.
  CSetteiMoneySyumokuFile store;
  ASSERT_EQ(store.m_SetteiMoneySyumokuDataList.size(), 24u);
  EXPECT_EQ(store.m_SetteiMoneySyumokuDataList[0]->m_strSyumokuName, "車検");
  EXPECT_EQ(store.m_SetteiMoneySyumokuDataList[0]->m_iSyumokuNo, 999);
  EXPECT_EQ(store.m_SetteiMoneySyumokuTabDataList.back()->m_strSyumokuName, "車検");
  // The money totals follow the tabs at once; the book itself is not changed.
  const auto& names = doc->Doc().m_pSyuukeiData2Money->m_strSyumokuName;
  EXPECT_NE(std::find(names.begin(), names.end(), "車検"), names.end());
  EXPECT_FALSE(doc->IsModified());
}

TEST_F(OptionDialogsTest, PickModeHandsBackTheChosenCategoryWithThirtyTabs) {
  ASSERT_TRUE(Start());
  {
    // Fills the tabs up to the limit of 30 and saves them before the dialog opens; the block ends
    // this store's life before the pick starts.
    CSetteiMoneySyumokuFile store;
    auto& tabs = store.m_SetteiMoneySyumokuTabDataList;
    while (tabs.size() < 30) {
      auto copy = std::make_unique<CSetteiMoneySyumokuData>();
      copy->Copy(tabs[0].get());
      tabs.push_back(std::move(copy));
    }
    // The added tabs are all copies of the first one, so they are numbered afresh before saving.
    store.RenumberTab();
    ASSERT_TRUE(store.SaveSetteiFile());
  }
  WhenShown<CToolOptionMoneyDlg>([&](CToolOptionMoneyDlg& dlg) {
    EXPECT_FALSE(dlg.FindWindow(wxID_OK)->IsEnabled());
    Select(dlg.List(), 3);
    EXPECT_TRUE(dlg.FindWindow(wxID_OK)->IsEnabled());
    Shoot(dlg, "optionmoney-pick");
    Press(dlg, XRCID("1461"));
    // Comparing the whole list shows that this was the only message so far.
    EXPECT_EQ(messages->texts, std::vector<std::string>{"ﾀﾌﾞの種目に追加できる数は30個までです。"});
    Press(dlg, wxID_OK);
  });
  // A value that is in place beforehand, so that the pick can be seen to replace it.
  std::string syumoku = "前の種目";
  EXPECT_TRUE(pickers::PickMoneySyumoku(Frame(), syumoku));
  EXPECT_EQ(syumoku, "部品");
  EXPECT_EQ(messages->texts.size(), 1u) << "thirty tabs do not block the pick";

  WhenShown<CToolOptionMoneyDlg>([&](CToolOptionMoneyDlg& dlg) { Press(dlg, wxID_CANCEL); });
  EXPECT_FALSE(pickers::PickMoneySyumoku(Frame(), syumoku));
  // Leaving with Cancel returns false and keeps the string as the first pick left it.
  EXPECT_EQ(syumoku, "部品");
}

TEST_F(OptionDialogsTest, TotalsPeriodsKeepEachTabAndGoToTheBookOnOk) {
  ASSERT_TRUE(Start());
  TavimorDocument* doc = OpenSample();
  ASSERT_NE(doc, nullptr);
  CTavimorDoc& book = doc->Doc();
  // Gives the second tab a known name that differs from the first tab's, so the switch below can
  // be told apart from a field that was simply left alone.
  book.m_pSyuukeiData2Money->m_strShiteiKikanName[0] = "マネー1";
  const int detailed = book.m_bNenpiSyuukeiSyousai;
  WhenShown<CToolOptionSyuukeiDlg>([&](CToolOptionSyuukeiDlg& dlg) {
    auto* tabs = XRCCTRL(dlg, "1467", wxNotebook);
    auto* syousai = XRCCTRL(dlg, "1435", wxCheckBox);
    EXPECT_TRUE(syousai->IsShown());
    EXPECT_EQ(syousai->GetValue(), detailed != 0);
    Text(dlg, "1439")->SetValue(wxS("春"));
    XRCCTRL(dlg, "1453", wxCheckBox)->SetValue(true);
    // Turned to the opposite of the book's value, so the test sees a change whatever the sample
    // holds.
    syousai->SetValue(detailed == 0);
    Shoot(dlg, "optionsyuukei-0");

    // Unlike ChangeSelection, SetSelection sends the notebook's page events, so the dialog swaps
    // its contents. The tabs share one set of fields: 1439 now shows the money period's name, and
    // 春 has to come back on the return to tab 0.
    tabs->SetSelection(1);
    EXPECT_FALSE(syousai->IsShown());
    EXPECT_EQ(Text(dlg, "1439")->GetValue().utf8_string(), "マネー1");
    EXPECT_TRUE(Text(dlg, "1439")->IsShownOnScreen());
    Text(dlg, "1439")->SetValue(wxS("お盆"));
    Shoot(dlg, "optionsyuukei-1");
    tabs->SetSelection(0);
    EXPECT_EQ(Text(dlg, "1439")->GetValue().utf8_string(), "春");
    EXPECT_TRUE(XRCCTRL(dlg, "1453", wxCheckBox)->GetValue());

    tabs->SetSelection(2);
    Text(dlg, "1445")->SetValue(wxS("走行5"));
    XRCCTRL(dlg, "1449", wxDatePickerCtrl)->SetValue(wxDateTime(3, wxDateTime::Mar, 2003));
    // Pressed on the third tab, so the values typed on the first two must come from what the
    // dialog kept at each switch.
    Press(dlg, wxID_OK);
  });
  Command(ID_TOOL_OPTION_SYUUKEI);
  EXPECT_EQ(book.m_pSyuukeiData1->m_strShiteiKikanName[0], "春");
  EXPECT_EQ(book.m_pSyuukeiData1->m_bShiteiKikanYuukou[0], 1);
  EXPECT_EQ(book.m_pSyuukeiData2Money->m_strShiteiKikanName[0], "お盆");
  // The fifth period is at index 4, and its start date is stored at the same index.
  EXPECT_EQ(book.m_pSyukeiData3Soukou->m_strShiteiKikanName[4], "走行5");
  EXPECT_EQ(book.m_pSyukeiData3Soukou->m_timeShiteiKikanKaishi[4].GetDateParts().year, 2003);
  // The flag is the reverse of the starting value: if it was 1, the box was cleared and 0 is
  // expected.
  EXPECT_EQ(book.m_bNenpiSyuukeiSyousai, detailed == 0 ? 1 : 0) << "returned from a hidden check";
  EXPECT_TRUE(doc->IsModified());
}

TEST_F(OptionDialogsTest, TotalsPeriodsCancelledAfterASwitchLeaveTheBookAsItWas) {
  ASSERT_TRUE(Start());
  TavimorDocument* doc = OpenSample();
  ASSERT_NE(doc, nullptr);
  const std::string before = doc->Doc().m_pSyuukeiData1->m_strShiteiKikanName[0];
  WhenShown<CToolOptionSyuukeiDlg>([&](CToolOptionSyuukeiDlg& dlg) {
    Text(dlg, "1439")->SetValue(wxS("取り消す"));
    // The switch makes the dialog put the typed name aside; Cancel must keep that from reaching
    // the book.
    XRCCTRL(dlg, "1467", wxNotebook)->SetSelection(2);
    Press(dlg, wxID_CANCEL);
  });
  Command(ID_TOOL_OPTION_SYUUKEI);
  EXPECT_EQ(doc->Doc().m_pSyuukeiData1->m_strShiteiKikanName[0], before);
  EXPECT_FALSE(doc->IsModified());
}

}  // namespace
}  // namespace guitest
