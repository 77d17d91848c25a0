// The maintenance wizard through its command: an oil entry with a favourite oil, an additive and a
// shop, a car wash with a new spot, an older entry showing only the notice, and the item and oil lists
// with their editors.
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "DialogDriving.h"
#include "ShellTestSupport.h"
#include "dialogs/gui/CEditTeikiPSheet.h"
#include "dialogs/gui/CMoneyEditDlg.h"
#include "dialogs/gui/COkiniiriItemDlg.h"
#include "dialogs/gui/COkiniiriItemShinkiDlg.h"
#include "dialogs/gui/COkiniiriOilDlg.h"
#include "dialogs/gui/COkiniiriOilShinkiDlg.h"
#include "dialogs/gui/COkiniiriShopDlg.h"
#include "dialogs/gui/COkiniiriTenkazaiDlg.h"
#include "dialogs/gui/ModelListCtrl.h"
#include "dialogs/gui/TeikiWizardPage.h"
#include "document/CTavimorDoc.h"
#include "records/CLog.h"
#include "settings/CSeibiSyukokuShinkiDlgModel.h"
#include "settings/CSetteiOilFile.h"
#include "settings/CSetteiShopFile.h"
#include "settings/CSetteiTenkazaiFile.h"
#include "settings/gui/CSeibiSyukokuShinkiDlg.h"
#include "settings/gui/CSeibiSyumokuAlarmDlg.h"
#include "shell/CommandIds.h"
#include "shell/gui/TavimorDocument.h"

namespace guitest {
namespace {

using Page = CEditTeikiPSheetModel::Page;

// Gives nullptr when no page is current or the page is of another class. The answer changes with
// each page turn, so it is asked for again after Next rather than kept.
TeikiWizardPage* Current(wxWizard& wizard) { return dynamic_cast<TeikiWizardPage*>(wizard.GetCurrentPage()); }
// Searches the current page alone, by window name, so a control of a page not yet reached or
// already left is not found.
wxWindow* Ctl(wxWizard& wizard, const char* name) {
  return wizard.GetCurrentPage()->FindWindow(wxString::FromUTF8(name));
}
template <class T>
T* CtlAs(wxWizard& wizard, const char* name) {
  // Gives nullptr when the control is missing or is not a T.
  return dynamic_cast<T*>(Ctl(wizard, name));
}

/// A control's own event, as a click or a pick sends it.
void Send(wxWindow* ctrl, wxEventType type, int selection = 0, bool checked = false) {
  // Setting a choice, radio button or check box from code raises no event in wx. So the control is
  // first put in its new state and the event is then sent by hand, and a handler sees the same
  // value whether it asks the control or the event. For a check box the event's int is 0 or 1, for
  // the others the selection.
  wxCommandEvent event(type, ctrl->GetId());
  event.SetEventObject(ctrl);
  event.SetInt(type == wxEVT_CHECKBOX ? checked : selection);
  if (auto* choice = dynamic_cast<wxChoice*>(ctrl)) {
    choice->SetSelection(selection);
    event.SetString(choice->GetString(static_cast<unsigned>(selection)));
  }
  if (auto* radio = dynamic_cast<wxRadioButton*>(ctrl)) radio->SetValue(true);
  if (auto* box = dynamic_cast<wxCheckBox*>(ctrl)) box->SetValue(checked);
  // ProcessEvent runs the handlers before it returns, so a click that opens a modal dialog comes
  // back only once that dialog has closed.
  ctrl->GetEventHandler()->ProcessEvent(event);
}
void Click(wxWizard& wizard, const char* name) { Send(Ctl(wizard, name), wxEVT_BUTTON); }
void Next(wxWizard& wizard) { Press(wizard, wxID_FORWARD); }

class TeikiWizardTest : public ShellTest {
 protected:
  // Opens a copy of the sample placed in the test's home, so edits do not reach the sample itself.
  // Gives nullptr when the book does not open, when the number of documents is not exactly one, or
  // when the document has another class; callers assert on it. The document stays with the
  // document manager, not the caller.
  TavimorDocument* OpenSample() {
    const std::string path = CopySample(*home, "mycar.car");
    if (!CTavimorApp::Get().OpenRecordBook(path)) return nullptr;
    Flush();
    if (Docs()->GetDocumentsVector().size() != 1) return nullptr;
    return dynamic_cast<TavimorDocument*>(Docs()->GetDocumentsVector()[0]);
  }
  /// A favourite engine oil, a favourite additive for engine oil and a favourite shop.
  static void Favourites() {
    // The three file objects are locals and are gone when this returns, so the dialogs opened
    // later can find the favourites only in what AddNew stored. The viscosity digits are
    // full-width, as the expected texts have them.
    CSetteiOilFile oils;
    auto oil = std::make_unique<CSetteiOilData>();
    oil->m_strOilSyurui = "エンジンオイル";
    oil->m_strBrand = "Ｍｏｂｉｌ";
    oil->m_strOilName = "ワン";
    oil->m_strGrade = "ＳＭ";
    oil->m_strNendoLow = "０";
    oil->m_strNendoHigh = "４０";
    oils.AddNew(std::move(oil));
    CSetteiTenkazaiFile additives;
    auto additive = std::make_unique<CSetteiTenkazaiData>();
    additive->m_strYouto = "エンジンオイル";
    additive->m_strBrand = "ＳＴＰ";
    additive->m_strTenkazaiName = "オイルトリートメント";
    additives.AddNew(std::move(additive));
    CSetteiShopFile shops;
    auto shop = std::make_unique<CSetteiShopData>();
    shop->m_strShopName = "近所の整備工場";
    shop->m_strShopSyubetu = "整備工場";
    shops.AddNew(std::move(shop));
  }
  /// The document's entries of an element type.
  static std::vector<CLog*> Entries(TavimorDocument& doc, WORD elementType) {
    // The pointers are borrowed from the document's list and hold only as long as the entries stay
    // in it; the vector must not outlive them.
    std::vector<CLog*> found;
    for (const auto& log : doc.Doc().m_LogList)
      if (log->GetLogElementType() == elementType) found.push_back(log.get());
    return found;
  }
};

TEST_F(TeikiWizardTest, AnOilEntryWithAFavouriteOilAnAdditiveAndAShopThroughTheCommand) {
  ASSERT_TRUE(Start());
  TavimorDocument* doc = OpenSample();
  ASSERT_NE(doc, nullptr);
  Favourites();
  // Counted before the wizard runs, because the sample may hold oil entries of its own; the test
  // then expects exactly one more.
  const std::size_t oilsBefore = Entries(*doc, 2).size();
  bool finished = false;
  WhenShown<CEditTeikiPSheet>([&](CEditTeikiPSheet& wizard) {
    // A failed ASSERT inside a driver leaves only the lambda, not the test. The finished flag
    // carries that outcome to the code after the command.
    ASSERT_EQ(Current(wizard)->Kind(), Page::event);
    EXPECT_FALSE(wizard.FindWindow(wxID_BACKWARD)->IsEnabled()) << "page 1 offers Next only";
    EXPECT_EQ(wizard.GetTitle().utf8_string(),
              "定期交換/整備/洗車データウィザード　（１／４）　－　イベントページ");
    // The kind picked here decides the second page: 1005 leads to the oil page, while 1003 and
    // 1006 in the tests below lead to the spot page.
    Send(Ctl(wizard, "1005"), wxEVT_RADIOBUTTON);
    // This odometer value also serves to find the new entry again among the document's oil
    // entries.
    CtlAs<wxTextCtrl>(wizard, "1013")->SetValue(wxS("60000"));
    Shoot(wizard, "wizard-oil-1");
    Next(wizard);
    ASSERT_EQ(Current(wizard)->Kind(), Page::oil);
    EXPECT_TRUE(wizard.FindWindow(wxID_BACKWARD)->IsEnabled());
    Next(wizard);
    EXPECT_EQ(Current(wizard)->Kind(), Page::oil) << "no oil type: the page stays";
    EXPECT_EQ(messages->texts.back(), "「オイル種」が選択されていません。選択してください。");
    // Index 0 is the engine oil, the type both the favourite oil and the favourite additive were
    // stored under.
    Send(Ctl(wizard, "1015"), wxEVT_CHOICE, 0);
    // OK is pressed without picking a row, and the one favourite is still the oil that arrives in
    // field 1016.
    WhenShown<COkiniiriOilDlg>([](COkiniiriOilDlg& dlg) {
      EXPECT_EQ(dlg.List()->GetItemCount(), 1);
      Press(dlg, wxID_OK);
    });
    Click(wizard, "1023");
    // Brand, name and grade are joined with two spaces between them, then four spaces and the
    // viscosity, low and high around Ｗ－: ０ and ４０ give ０Ｗ－４０.
    EXPECT_EQ(CtlAs<wxTextCtrl>(wizard, "1016")->GetValue().utf8_string(),
              "Ｍｏｂｉｌ  ワン  ＳＭ    ０Ｗ－４０");
    // The additive's button is usable only once the additive box is ticked.
    Send(Ctl(wizard, "1018"), wxEVT_CHECKBOX, 0, true);
    EXPECT_TRUE(Ctl(wizard, "1024")->IsEnabled());
    WhenShown<COkiniiriTenkazaiDlg>([](COkiniiriTenkazaiDlg& dlg) { Press(dlg, wxID_OK); });
    Click(wizard, "1024");
    CtlAs<wxTextCtrl>(wizard, "1019")->SetValue(wxS("0.3"));
    WhenShown<COkiniiriShopDlg>([](COkiniiriShopDlg& dlg) {
      dlg.List()->SelectRows({0});
      Press(dlg, wxID_OK);
    });
    Click(wizard, "1025");
    CtlAs<wxTextCtrl>(wizard, "1017")->SetValue(wxS("3.5"));
    Shoot(wizard, "wizard-oil-2");
    Next(wizard);
    ASSERT_EQ(Current(wizard)->Kind(), Page::alarm);
    // A new entry shows the alarm settings and hides the notice; the test of an older entry checks
    // the reverse.
    EXPECT_FALSE(Ctl(wizard, "1280")->IsShown());
    EXPECT_TRUE(Ctl(wizard, "1095")->IsShown());
    Shoot(wizard, "wizard-oil-3");
    Next(wizard);
    ASSERT_EQ(Current(wizard)->Kind(), Page::money);
    WhenShown<CMoneyEditDlg>([](CMoneyEditDlg& money) {
      // The first pair is spelled out so that the element type of the braced list can be deduced;
      // the others convert to it.
      for (const auto& [name, text] :
           {std::pair{"1067", "オイル交換工賃"}, {"1068", "1500"}, {"1069", "1"}}) {
        // The window is cast to wxTextEntry, the base that text controls and combo boxes share, so
        // the loop needs no knowledge of which one a field is.
        dynamic_cast<wxTextEntry*>(money.FindWindow(wxString::FromUTF8(name)))
            ->ChangeValue(wxString::FromUTF8(text));
        // ChangeValue raises no text event, so leaving the field is what tells the dialog about
        // the new text. Pending events are then run so that work put off by the focus change is
        // done before the next field is filled.
        LeaveField(money.FindWindow(wxString::FromUTF8(name)));
        wxTheApp->ProcessPendingEvents();
      }
      Press(money, wxID_OK);
    });
    Click(wizard, "1062");
    EXPECT_EQ(CtlAs<wxListCtrl>(wizard, "1061")->GetItemCount(), 1);
    Shoot(wizard, "wizard-oil-4");
    // Set before the last press, since that press ends the wizard; reaching this line means no
    // ASSERT above cut the driver short.
    finished = true;
    Next(wizard);  // Finish
  });
  // Shows the wizard and returns after it has closed, so the driver has to be registered
  // beforehand.
  Command(ID_LOG_NEW_TEIKI);
  ASSERT_TRUE(finished);
  const std::vector<CLog*> oils = Entries(*doc, 2);
  ASSERT_EQ(oils.size(), oilsBefore + 1);
  CLog* added = nullptr;
  for (CLog* log : oils)
    if (log->GetOdometer() == 60000) added = log;
  ASSERT_NE(added, nullptr);
  // CreateLogData hands over a new object that the caller must delete, hence the unique_ptr.
  std::unique_ptr<CLogData> data(added->CreateLogData());
  EXPECT_EQ(data->m_strAlarmItemName, "エンジンオイル");
  EXPECT_EQ(data->m_strShiyouOil, "Ｍｏｂｉｌ  ワン  ＳＭ    ０Ｗ－４０");
  EXPECT_EQ(data->m_strOilTenkazaiName, "ＳＴＰ　オイルトリートメント");
  EXPECT_EQ(data->m_nOilTenkazaiUmu, 1);
  EXPECT_FLOAT_EQ(data->m_fOilShiyouryou, 3.5f);
  EXPECT_EQ(data->m_strShopName, "近所の整備工場");
  EXPECT_EQ(data->m_iAlarmSyubetu, 2) << "the engine oil spot's defaults";
  // The alarm page was passed without a change, so the distance comes from defaults: 60000 entered
  // plus 3000 gives 63000.
  EXPECT_EQ(data->m_nAlarmKeihouSetteiKyori, 63000);
  EXPECT_EQ(data->m_nMoneyLineCount, 1);
  EXPECT_EQ(data->m_aMoneyLineData[0].m_strHinmei, "オイル交換工賃");
  EXPECT_GT(data->m_nGoukeiKingaku, 0);
  EXPECT_TRUE(doc->IsModified());
}

TEST_F(TeikiWizardTest, ACarWashWithANewSpotIsStoredAsACarWash) {
  ASSERT_TRUE(Start());
  TavimorDocument* doc = OpenSample();
  ASSERT_NE(doc, nullptr);
  const std::size_t before = Entries(*doc, 50).size();
  // Three windows are nested here: the wizard opens the spot list, which opens the name editor.
  // Each driver is registered just before the press that opens its window.
  WhenShown<CEditTeikiPSheet>([&](CEditTeikiPSheet& wizard) {
    Send(Ctl(wizard, "1003"), wxEVT_RADIOBUTTON);
    EXPECT_FALSE(Ctl(wizard, "1005")->IsShown()) << "a car wash hides the kinds";
    Next(wizard);
    ASSERT_EQ(Current(wizard)->Kind(), Page::seibi);
    WhenShown<CSeibiSyumokuAlarmDlg>([](CSeibiSyumokuAlarmDlg& dlg) {
      WhenShown<CSeibiSyukokuShinkiDlg>([](CSeibiSyukokuShinkiDlg& editor) {
        Text(editor, "1382")->SetValue(wxS("手洗い洗車"));
        Press(editor, wxID_OK);
      });
      Press(dlg, XRCID("1362"));
      Shoot(dlg, "spot-list");
      // No row is picked by hand: the spot just created is the one OK returns.
      Press(dlg, wxID_OK);
    });
    Click(wizard, "1362");
    EXPECT_EQ(CtlAs<wxTextCtrl>(wizard, "1378")->GetValue().utf8_string(), "手洗い洗車");
    // Two more pages follow the spot page, so the third press finishes the wizard.
    Next(wizard);
    Next(wizard);
    Next(wizard);  // Finish
  });
  Command(ID_LOG_NEW_TEIKI);
  const std::vector<CLog*> washes = Entries(*doc, 50);
  ASSERT_EQ(washes.size(), before + 1);
  bool found = false;
  for (CLog* log : washes) {
    std::unique_ptr<CLogData> data(log->CreateLogData());
    // The sample may already have car washes, so the new one is recognised by the spot name made
    // above and the others are passed over.
    if (data->m_strAlarmItemName != "手洗い洗車") continue;
    found = true;
    EXPECT_EQ(data->m_iTeikiSyubetu, 20);
    EXPECT_EQ(data->m_wLogSyubetu, 203);
  }
  EXPECT_TRUE(found);
}

TEST_F(TeikiWizardTest, AWaterEntryWithAFavouriteItemMadeInItsEditor) {
  ASSERT_TRUE(Start());
  ASSERT_NE(OpenSample(), nullptr);
  // This run ends in Cancel, so the checks are all made on the pages and dialogs while they are
  // open.
  WhenShown<CEditTeikiPSheet>([&](CEditTeikiPSheet& wizard) {
    Send(Ctl(wizard, "1006"), wxEVT_RADIOBUTTON);
    Shoot(wizard, "wizard-water-1");
    Next(wizard);
    ASSERT_EQ(Current(wizard)->Kind(), Page::seibi);
    Next(wizard);
    EXPECT_EQ(Current(wizard)->Kind(), Page::seibi) << "no spot: the page stays";
    WhenShown<CSeibiSyumokuAlarmDlg>([](CSeibiSyumokuAlarmDlg& dlg) {
      dlg.List()->SelectRows({0});
      Press(dlg, wxID_OK);
    });
    Click(wizard, "1362");
    WhenShown<COkiniiriItemDlg>([](COkiniiriItemDlg& dlg) {
      // No favourites are stored in this test, so there is nothing to choose until the editor
      // makes an item.
      EXPECT_FALSE(dlg.FindWindow(wxID_OK)->IsEnabled()) << "an empty list";
      WhenShown<COkiniiriItemShinkiDlg>([](COkiniiriItemShinkiDlg& editor) {
        // The editor starts with the kind of the entry being written, here water.
        EXPECT_EQ(Text(editor, "1392")->GetValue().utf8_string(), "水類");
        Text(editor, "1391")->SetValue(wxS("ワコーズ"));
        Text(editor, "1319")->SetValue(wxS("クーラント"));
        Press(editor, wxID_OK);
      });
      Press(dlg, XRCID("1362"));
      EXPECT_EQ(dlg.List()->GetItemCount(), 1);
      Shoot(dlg, "item-list");
      Press(dlg, wxID_OK);
    });
    Click(wizard, "1387");
    EXPECT_EQ(CtlAs<wxTextCtrl>(wizard, "1319")->GetValue().utf8_string(), "クーラント");
    // What the pickers fill looks read-only and takes no caret; the notes beside them stay a field.
    const wxColour fieldColour = CtlAs<wxTextCtrl>(wizard, "1377")->GetBackgroundColour();
    for (const char* name : {"1319", "1378", "1376"}) {
      auto* field = CtlAs<wxTextCtrl>(wizard, name);
      EXPECT_FALSE(field->IsEditable()) << name;
      EXPECT_FALSE(field->AcceptsFocusFromKeyboard()) << name;
      EXPECT_NE(field->GetBackgroundColour(), fieldColour) << name;
    }
    EXPECT_TRUE(CtlAs<wxTextCtrl>(wizard, "1377")->AcceptsFocusFromKeyboard());
    Shoot(wizard, "wizard-water-2");
    Next(wizard);
    ASSERT_EQ(Current(wizard)->Kind(), Page::alarm);
    Shoot(wizard, "wizard-water-3");
    Next(wizard);
    EXPECT_TRUE(CtlAs<wxTextCtrl>(wizard, "1087")->HasFlag(wxTE_RIGHT))
        << "the sum is aligned as amounts are";
    Shoot(wizard, "wizard-water-4");
    Press(wizard, wxID_CANCEL);
  });
  Command(ID_LOG_NEW_TEIKI);
}

TEST_F(TeikiWizardTest, AnOlderEntryShowsOnlyTheNoticeOnItsAlarmPage) {
  ASSERT_TRUE(Start());
  TavimorDocument* doc = OpenSample();
  ASSERT_NE(doc, nullptr);
  CTavimorDoc::LogPos older = CTavimorDoc::npos;
  // Stops at the first entry with an element type from 3 to 8 and a count above zero; the index
  // doubles as the position that EditLog2 takes.
  for (std::size_t i = 0; i < doc->Doc().m_LogList.size() && older == CTavimorDoc::npos; ++i) {
    const CLog& log = *doc->Doc().m_LogList[i];
    if (log.GetLogElementType() >= 3 && log.GetLogElementType() <= 8 && log.m_nCount > 0) older = i;
  }
  ASSERT_NE(older, CTavimorDoc::npos) << "the sample has an older maintenance entry";
  // The checks sit in the driver, so without this flag the test would pass even if the wizard
  // never opened.
  bool driven = false;
  WhenShown<CEditTeikiPSheet>([&](CEditTeikiPSheet& wizard) {
    driven = true;
    // The entry already has its kind and its spot, so both pages let Next through with nothing
    // chosen, unlike the new water entry above.
    Next(wizard);
    ASSERT_EQ(Current(wizard)->Kind(), Page::seibi);
    Next(wizard);
    ASSERT_EQ(Current(wizard)->Kind(), Page::alarm);
    EXPECT_TRUE(Ctl(wizard, "1280")->IsShown());
    for (const char* hidden : {"1102", "1095", "1100"})
      EXPECT_FALSE(Ctl(wizard, hidden)->IsShown()) << hidden;
    Shoot(wizard, "wizard-older-3");
    Press(wizard, wxID_CANCEL);
  });
  doc->Doc().EditLog2(FALSE, older);  // as the list window edits an entry
  EXPECT_TRUE(driven);
}

TEST_F(TeikiWizardTest, TheOilListMakesAFavouriteInItsEditor) {
  ASSERT_TRUE(Start());
  ASSERT_NE(OpenSample(), nullptr);
  WhenShown<CEditTeikiPSheet>([&](CEditTeikiPSheet& wizard) {
    Send(Ctl(wizard, "1005"), wxEVT_RADIOBUTTON);
    Next(wizard);
    // Index 1 picks the type whose editor offers a single viscosity, なし, and two grades; the
    // engine oil editor offers 23 low viscosities.
    Send(Ctl(wizard, "1015"), wxEVT_CHOICE, 1);
    WhenShown<COkiniiriOilDlg>([](COkiniiriOilDlg& dlg) {
      WhenShown<COkiniiriOilShinkiDlg>([](COkiniiriOilShinkiDlg& editor) {
        auto* low = XRCCTRL(editor, "1035", wxChoice);
        EXPECT_EQ(low->GetCount(), 1u);
        EXPECT_EQ(low->GetStringSelection().utf8_string(), "なし");
        EXPECT_EQ(XRCCTRL(editor, "1034", wxChoice)->GetCount(), 2u) << "the ATF grades";
        Text(editor, "1033")->SetValue(wxS("マルチ"));
        Press(editor, wxID_OK);
      });
      Press(dlg, XRCID("1027"));
      EXPECT_EQ(dlg.List()->GetItemCount(), 1);
      // The list writes the viscosity out even when both ends are なし, while the wizard's field
      // below leaves it out.
      EXPECT_EQ(dlg.List()->GetItemText(0, 4).utf8_string(), "なしＷ－なし");
      Shoot(dlg, "oil-list");
      Press(dlg, wxID_OK);
    });
    Click(wizard, "1023");
    // The joining spaces stay although brand, grade and viscosity are empty: two before the name,
    // then two and four after it, six in all.
    EXPECT_EQ(CtlAs<wxTextCtrl>(wizard, "1016")->GetValue().utf8_string(), "  マルチ      ")
        << "no grade picked";
    Press(wizard, wxID_CANCEL);
  });
  Command(ID_LOG_NEW_TEIKI);
}

TEST_F(TeikiWizardTest, TheItemAndOilEditorsTakeTheirTexts) {
  ASSERT_TRUE(Start());
  COkiniiriItemShinkiDlgModel item;
  item.m_strSyubetu = "ラバー類";
  WhenShown<COkiniiriItemShinkiDlg>([](COkiniiriItemShinkiDlg& dlg) {
    EXPECT_FALSE(Text(dlg, "1392")->IsEditable());
    Text(dlg, "1391")->SetValue(wxS("ブリヂストン"));
    Text(dlg, "1319")->SetValue(wxS("スタッドレス"));
    Shoot(dlg, "item-editor");
    Press(dlg, wxID_OK);
  });
  // The dialog is a temporary, destroyed at the end of this statement, so the checks below can see
  // only what it wrote into the model. The kind was not editable and must come back unchanged.
  EXPECT_EQ(COkiniiriItemShinkiDlg(nullptr, item).ShowModal(), wxID_OK);
  EXPECT_EQ(item.m_strHinmei, "スタッドレス");
  EXPECT_EQ(item.m_strSyubetu, "ラバー類");

  COkiniiriOilShinkiDlgModel oil;
  oil.m_strOilType = "エンジンオイル";
  WhenShown<COkiniiriOilShinkiDlg>([](COkiniiriOilShinkiDlg& dlg) {
    EXPECT_EQ(XRCCTRL(dlg, "1035", wxChoice)->GetCount(), 23u);
    // The picks go by index: 4 in the low list is １０, 2 in the high list is ４０ and 0 in the grades
    // is ＳＭ.
    Send(XRCCTRL(dlg, "1035", wxChoice), wxEVT_CHOICE, 4);
    Send(XRCCTRL(dlg, "1036", wxChoice), wxEVT_CHOICE, 2);
    Send(XRCCTRL(dlg, "1034", wxChoice), wxEVT_CHOICE, 0);
    Text(dlg, "1037")->SetValue(wxS("http://oil.example/"));
    Shoot(dlg, "oil-editor");
    Press(dlg, wxID_OK);
  });
  EXPECT_EQ(COkiniiriOilShinkiDlg(nullptr, oil).ShowModal(), wxID_OK);
  EXPECT_EQ(oil.m_strOilNendoLow + "Ｗ－" + oil.m_strOilNendoHigh, "１０Ｗ－４０");
  EXPECT_EQ(oil.m_strOilGrade, "ＳＭ");
  EXPECT_EQ(oil.m_strURL, "http://oil.example/");
}

}  // namespace
}  // namespace guitest
