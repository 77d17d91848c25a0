// The maintenance wizard through its command: an oil entry with a favourite oil, an additive and a
// shop, a car wash with a new spot, an older entry showing only the notice, and the item and oil lists
// with their editors.
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "DialogDriving.h"
#include "ShellTestSupport.h"
#include "dialogs/gui/CEditTeikiPSheet.h"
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

TeikiWizardPage* Current(wxWizard& wizard) { return dynamic_cast<TeikiWizardPage*>(wizard.GetCurrentPage()); }
wxWindow* Ctl(wxWizard& wizard, const char* name) {
  return wizard.GetCurrentPage()->FindWindow(wxString::FromUTF8(name));
}
template <class T>
T* CtlAs(wxWizard& wizard, const char* name) {
  return dynamic_cast<T*>(Ctl(wizard, name));
}

/// A control's own event, as a click or a pick sends it.
void Send(wxWindow* ctrl, wxEventType type, int selection = 0, bool checked = false) {
  wxCommandEvent event(type, ctrl->GetId());
  event.SetEventObject(ctrl);
  event.SetInt(type == wxEVT_CHECKBOX ? checked : selection);
  if (auto* choice = dynamic_cast<wxChoice*>(ctrl)) {
    choice->SetSelection(selection);
    event.SetString(choice->GetString(static_cast<unsigned>(selection)));
  }
  if (auto* radio = dynamic_cast<wxRadioButton*>(ctrl)) radio->SetValue(true);
  if (auto* box = dynamic_cast<wxCheckBox*>(ctrl)) box->SetValue(checked);
  ctrl->GetEventHandler()->ProcessEvent(event);
}
void Click(wxWizard& wizard, const char* name) { Send(Ctl(wizard, name), wxEVT_BUTTON); }
void Next(wxWizard& wizard) { Press(wizard, wxID_FORWARD); }

class TeikiWizardTest : public ShellTest {
 protected:
  TavimorDocument* OpenSample() {
    const std::string path = CopySample(*home, "mycar.car");
    if (!CTavimorApp::Get().OpenRecordBook(path)) return nullptr;
    Flush();
    if (Docs()->GetDocumentsVector().size() != 1) return nullptr;
    return dynamic_cast<TavimorDocument*>(Docs()->GetDocumentsVector()[0]);
  }
  /// A favourite engine oil, a favourite additive for engine oil and a favourite shop.
  static void Favourites() {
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
  const std::size_t oilsBefore = Entries(*doc, 2).size();
  bool finished = false;
  WhenShown<CEditTeikiPSheet>([&](CEditTeikiPSheet& wizard) {
    ASSERT_EQ(Current(wizard)->Kind(), Page::event);
    EXPECT_FALSE(wizard.FindWindow(wxID_BACKWARD)->IsEnabled()) << "page 1 offers Next only";
    EXPECT_EQ(wizard.GetTitle().utf8_string(), "定期交換/整備/洗車データウィザード　（１／４）　－　イベントページ");
    Send(Ctl(wizard, "1005"), wxEVT_RADIOBUTTON);
    CtlAs<wxTextCtrl>(wizard, "1013")->SetValue(wxS("60000"));
    Shoot(wizard, "wizard-oil-1");
    Next(wizard);
    ASSERT_EQ(Current(wizard)->Kind(), Page::oil);
    EXPECT_TRUE(wizard.FindWindow(wxID_BACKWARD)->IsEnabled());
    Next(wizard);
    EXPECT_EQ(Current(wizard)->Kind(), Page::oil) << "no oil type: the page stays";
    EXPECT_EQ(messages->texts.back(), "「オイル種」が選択されていません。選択してください。");
    Send(Ctl(wizard, "1015"), wxEVT_CHOICE, 0);
    WhenShown<COkiniiriOilDlg>([](COkiniiriOilDlg& dlg) {
      EXPECT_EQ(dlg.List()->GetItemCount(), 1);
      Shoot(dlg, "oil-list");
      Press(dlg, wxID_OK);
    });
    Click(wizard, "1023");
    EXPECT_EQ(CtlAs<wxTextCtrl>(wizard, "1016")->GetValue().utf8_string(), "Ｍｏｂｉｌ  ワン  ＳＭ    ０Ｗ－４０");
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
    EXPECT_FALSE(Ctl(wizard, "1280")->IsShown());
    EXPECT_TRUE(Ctl(wizard, "1095")->IsShown());
    Shoot(wizard, "wizard-oil-3");
    Next(wizard);
    ASSERT_EQ(Current(wizard)->Kind(), Page::money);
    Shoot(wizard, "wizard-oil-4");
    finished = true;
    Next(wizard);  // Finish
  });
  Command(ID_LOG_NEW_TEIKI);
  ASSERT_TRUE(finished);
  const std::vector<CLog*> oils = Entries(*doc, 2);
  ASSERT_EQ(oils.size(), oilsBefore + 1);
  CLog* added = nullptr;
  for (CLog* log : oils)
    if (log->GetOdometer() == 60000) added = log;
  ASSERT_NE(added, nullptr);
  std::unique_ptr<CLogData> data(added->CreateLogData());
  EXPECT_EQ(data->m_strAlarmItemName, "エンジンオイル");
  EXPECT_EQ(data->m_strShiyouOil, "Ｍｏｂｉｌ  ワン  ＳＭ    ０Ｗ－４０");
  EXPECT_EQ(data->m_strOilTenkazaiName, "ＳＴＰ　オイルトリートメント");
  EXPECT_EQ(data->m_nOilTenkazaiUmu, 1);
  EXPECT_FLOAT_EQ(data->m_fOilShiyouryou, 3.5f);
  EXPECT_EQ(data->m_strShopName, "近所の整備工場");
  EXPECT_EQ(data->m_iAlarmSyubetu, 2) << "the engine oil spot's defaults";
  EXPECT_EQ(data->m_nAlarmKeihouSetteiKyori, 63000);
  EXPECT_TRUE(doc->IsModified());
}

}  // namespace
}  // namespace guitest
