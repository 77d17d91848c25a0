// The parts list and its four dialogs on the screen: a part registered, ordered and received through
// the menu command on the sample book, then used in use mode, with "Parts.pdt" read back after each run.
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "DialogDriving.h"
#include "ShellTestSupport.h"
#include "dialogs/CToolEditOderPartsDlgModel.h"
#include "dialogs/gui/CToolCarListDlg.h"
#include "dialogs/gui/CToolEditOderPartsDlg.h"
#include "dialogs/gui/CToolEditStockPartsDlg.h"
#include "dialogs/gui/CToolPartsListMainDlg.h"
#include "dialogs/gui/CToolPartsOderDlg.h"
#include "dialogs/gui/CToolPartsSuuryouDlg.h"
#include "dialogs/gui/ModelListCtrl.h"
#include "platform/Profile.h"
#include "settings/CSetteiCarData.h"
#include "settings/CSetteiCarFile.h"
#include "settings/CSetteiPartsData.h"
#include "settings/CSetteiPartsFile.h"
#include "shell/CommandIds.h"

namespace guitest {
namespace {

// Drives modal dialogs from the inside: WhenShown takes what to do with a dialog class and is
// called before the step that opens the dialog, because ShowModal returns only after the dialog
// has ended. Handlers nest as the dialogs do, and each finishes with a Press that closes its own
// dialog, so the outer one goes on with the result in place. What the dialogs leave behind is
// checked by loading the stored parts afresh, and the use-mode run builds on the part that the
// menu run stored.
const char* const kTabShots[] = {"okiniiri", "order", "stock", "used"};

// The name must be that of an existing child window, as the pointer found is dereferenced at once.
// The OK button is looked up by its resource name "wxID_OK", just like the numbered controls.
bool Enabled(wxWindow& dialog, const char* name) {
  return dialog.FindWindow(wxString::FromUTF8(name))->IsEnabled();
}

std::string Label(wxWindow& dialog, const char* name) {
  return dialog.FindWindow(wxString::FromUTF8(name))->GetLabel().utf8_string();
}

/// Selects the list's rows and lets the dialog follow as after a click.
void Select(CToolPartsListMainDlg& dlg, const std::vector<std::size_t>& rows) {
  dlg.List()->SelectRows(rows);
  // ProcessEvent runs the handlers before it returns, so the buttons' state can be tested right
  // after Select.
  wxFocusEvent event(wxEVT_KILL_FOCUS, dlg.List()->GetId());
  event.SetEventObject(dlg.List());
  dlg.List()->GetEventHandler()->ProcessEvent(event);
}

void ShowTab(CToolPartsListMainDlg& dlg, int tab) {
  // SetSelection, unlike ChangeSelection, sends the page-change events, so the dialog follows and
  // List() then gives the rows of the tab shown.
  XRCCTRL(dlg, "1202", wxNotebook)->SetSelection(static_cast<std::size_t>(tab));
}

void PickRadio(wxDialog& dlg, const char* name) {
  auto* radio = XRCCTRL(dlg, name, wxRadioButton);
  radio->SetValue(true);
  // SetValue on a radio button sends no event, so the handlers that follow a click are reached
  // with one made here.
  wxCommandEvent event(wxEVT_RADIOBUTTON, radio->GetId());
  event.SetEventObject(radio);
  radio->GetEventHandler()->ProcessEvent(event);
}

class PartsDialogsTest : public ShellTest {
 protected:
  static std::vector<std::unique_ptr<CSetteiPartsData>> StoredParts() {
    // A new CSetteiPartsFile is made at each call, so the result is what was stored and not what a
    // dialog still holds. The list is moved out of the temporary and belongs to the caller.
    return std::move(CSetteiPartsFile().m_SetteiPartsDataList);
  }
  static void AddCar() {
    CSetteiCarFile cars;
    CSetteiCarData car;
    car.m_strCarFileName = "other.car";
    car.m_strSyameiAisyou = "愛車";
    car.m_strKatasiki = "E-XY";
    cars.ReplaceOrAddCar(&car);
  }
};

// Mended twice: the quantity edit once dropped the point of a pasted "1.25", making it 125, and then
// took decimals. It takes digits only; a point that gets in is refused at OK with the text kept.
TEST_F(PartsDialogsTest, TheRegistrationQuantityTakesDigitsOnlyUpTo10000AndKeepsItsCategory) {
  ASSERT_TRUE(Start());
  CToolEditOderPartsDlgModel model;
  model.m_strSyumoku = "工具";
  WhenShown<CToolEditOderPartsDlg>([this](CToolEditOderPartsDlg& dlg) {
    EXPECT_EQ(XRCCTRL(dlg, "1243", wxChoice)->GetStringSelection().utf8_string(), "工具");
    wxTextCtrl* suuryou = Text(dlg, "1245");
    // A refused key is eaten before the edit sees it.
    for (int key : {'.', 'a', '5'}) {
      wxKeyEvent typed(wxEVT_CHAR);
      typed.m_keyCode = key;
      typed.SetEventObject(suuryou);
      // True means that a handler consumed the key, which is the refusal: '.' and 'a' give true,
      // while '5' is passed on and gives false.
      EXPECT_EQ(suuryou->GetEventHandler()->ProcessEvent(typed), key != '5') << static_cast<char>(key);
    }
    struct Refused {
      const wchar_t* text;
      const char* message;
    };
    for (const Refused& r : {Refused{L"2.5x", "整数を入力してください。"},
                             Refused{L"10001", "0 から 10000 までの整数を入力してください。"}}) {
      // SetValue sends no key events and so gets past the key filter, leaving the refusal to OK:
      // "2.5x" is no whole number, and 10001 is one above the limit.
      suuryou->SetValue(r.text);
      Press(dlg, wxID_OK);
      // A refused OK leaves the dialog modal; had it closed, the remaining steps would act on an
      // ended dialog.
      ASSERT_TRUE(dlg.IsModal()) << r.message;
      EXPECT_EQ(messages->texts.back(), r.message);
    }
    EXPECT_EQ(suuryou->GetValue().utf8_string(), "10001") << "the refused text stays";
    suuryou->SetValue(wxS("１２"));
    // Full-width digits become ASCII ones on entry, before OK is pressed.
    EXPECT_EQ(suuryou->GetValue().utf8_string(), "12");
    Shoot(dlg, "parts-register-digits");
    Press(dlg, wxID_OK);
  });
  CToolEditOderPartsDlg dlg(Frame(), model);
  ASSERT_EQ(dlg.ShowModal(), wxID_OK);
  // n100 counts hundredths, so 12 is held as 1200.
  EXPECT_EQ(model.m_dSuuryou.n100, 1200);
  EXPECT_EQ(model.m_strSyumoku, "工具");
}

TEST_F(PartsDialogsTest, APartIsRegisteredOrderedAndReceivedFromTheMenuThenUsedInUseMode) {
  ASSERT_TRUE(Start());
  const std::string path = CopySample(*home, "mycar.car");
  ASSERT_TRUE(CTavimorApp::Get().OpenRecordBook(path));
  Flush();
  AddCar();
  // Differs from the open book's name on purpose: the dialog's handler can then tell that "mycar"
  // was written again before the dialog appeared.
  platform::Profile::Get().WriteString("init", "title", "other");
  EXPECT_TRUE(IsEnabledNow(ID_TOOL_PARTSLIST));

  // Without this flag a command that opened no dialog would skip every check in the handler and go
  // unnoticed there.
  bool driven = false;
  WhenShown<CToolPartsListMainDlg>([&](CToolPartsListMainDlg& dlg) {
    driven = true;
    EXPECT_EQ(platform::Profile::Get().GetString("init", "title", ""), "mycar");
    EXPECT_EQ(dlg.GetTitle().utf8_string(), "ﾊﾟｰﾂ管理ﾘｽﾄ");
    EXPECT_TRUE(Enabled(dlg, "1241"));
    // No row is selected yet, so there is nothing to order; the button is enabled once row 0 has
    // been picked.
    EXPECT_FALSE(Enabled(dlg, "1224"));
    EXPECT_FALSE(Enabled(dlg, "wxID_OK"));
    EXPECT_EQ(Label(dlg, "1224"), "＞ ｵｰﾀﾞｰﾊﾟｰﾂへ");

    // Register, with a car picked from the car list.
    WhenShown<CToolEditOderPartsDlg>([](CToolEditOderPartsDlg& reg) {
      EXPECT_EQ(XRCCTRL(reg, "1243", wxChoice)->GetStringSelection().utf8_string(), "部品");
      WhenShown<CToolCarListDlg>([](CToolCarListDlg& cars) {
        cars.List()->SelectRows({0});
        Press(cars, wxID_OK);
      });
      // Comes back after the car list has closed, so the picked car's name is already in the field
      // on the next line.
      Press(reg, XRCID("1225"));
      EXPECT_EQ(Text(reg, "1227")->GetValue().utf8_string(), "愛車");
      Text(reg, "1234")->SetValue(wxS("エアフィルター"));
      Text(reg, "1235")->SetValue(wxS("AF-123"));
      Text(reg, "1245")->SetValue(wxS("2"));
      Shoot(reg, "parts-register");
      Press(reg, wxID_OK);
    });
    Press(dlg, XRCID("1241"));
    ASSERT_EQ(dlg.List()->GetItemCount(), 1);
    EXPECT_EQ(dlg.List()->GetItemText(0, 4).utf8_string(), "エアフィルター");
    Shoot(dlg, "partslist-manage-okiniiri");

    // Order.
    Select(dlg, {0});
    EXPECT_TRUE(Enabled(dlg, "1224"));
    WhenShown<CToolPartsOderDlg>([](CToolPartsOderDlg& order) {
      Text(order, "1020")->ChangeValue(wxS("部品商会"));
      Shoot(order, "parts-order");
      Press(order, wxID_OK);
    });
    Press(dlg, XRCID("1224"));
    // Ordering moves the part rather than copying it: tab 0 is left empty and tab 1 gains the one
    // row.
    EXPECT_EQ(dlg.List()->GetItemCount(), 0);
    ShowTab(dlg, 1);
    ASSERT_EQ(dlg.List()->GetItemCount(), 1);
    EXPECT_EQ(dlg.List()->GetItemText(0, 6).utf8_string(), "部品商会");
    Select(dlg, {0});
    Shoot(dlg, "partslist-manage-order");

    // Receive: the unit price in mode 0, computed at OK.
    WhenShown<CToolEditStockPartsDlg>([](CToolEditStockPartsDlg& stock) {
      EXPECT_EQ(Text(stock, "1221")->GetValue().utf8_string(), "部品商会");
      EXPECT_EQ(Text(stock, "1211")->GetValue().utf8_string(), "2");
      // Decimals are accepted here, unlike at registration. The received 1.25 replaces the ordered
      // 2, and no second part is kept for the difference of 0.75: the stored count is still one
      // afterwards.
      Text(stock, "1211")->SetValue(wxS("1.25"));
      PickRadio(stock, "1213");
      Text(stock, "1210")->SetValue(wxS("1980"));
      Text(stock, "1219")->SetValue(wxS("100"));
      Shoot(stock, "parts-stock");
      Press(stock, wxID_OK);
    });
    // The same button acts by tab: on tab 0 it ordered the part, on tab 1 it receives it.
    Press(dlg, XRCID("1224"));
    ShowTab(dlg, 2);
    ASSERT_EQ(dlg.List()->GetItemCount(), 1);
    Shoot(dlg, "partslist-manage-stock");
    ShowTab(dlg, 3);
    Shoot(dlg, "partslist-manage-used");
    Press(dlg, wxID_CANCEL);
  });
  Command(ID_TOOL_PARTSLIST);
  ASSERT_TRUE(driven);
  {
    const auto parts = StoredParts();
    ASSERT_EQ(parts.size(), 1u);
    const CSetteiPartsData& part = *parts[0];
    EXPECT_EQ(part.m_iPartsJoutai, 2);
    EXPECT_EQ(part.m_strHinmei, "エアフィルター");
    EXPECT_EQ(part.m_strSyubetu, "部品");
    EXPECT_EQ(part.m_dSuuryou, 1.25);
    EXPECT_EQ(part.m_iZeiMode, 0);
    // 1.25 × 1980 = 2475; with the tax of 123 that makes 2598, and with the 100 entered in "1219"
    // it makes 2698.
    EXPECT_EQ(part.m_iSyoukei, 2475);
    EXPECT_EQ(part.m_iSyouhizei, 123);
    EXPECT_EQ(part.m_iGoukeiKingaku, 2598);
    EXPECT_EQ(part.m_iGoukeiKingakuKeihiKomi, 2698);
    EXPECT_EQ(part.m_pSetteiCarData->m_strKatasiki, "E-XY");
    EXPECT_EQ(part.m_nPartsNo, 1);
  }

  // Use mode, as the maintenance wizard's money page opens it.
  WhenShown<CToolPartsListMainDlg>([&](CToolPartsListMainDlg& dlg) {
    EXPECT_EQ(XRCCTRL(dlg, "1202", wxNotebook)->GetSelection(), 2);
    // Tab 2 comes last so that the selection below falls on the stock list.
    for (int tab : {0, 1, 3, 2}) {
      ShowTab(dlg, tab);
      Shoot(dlg, std::string("partslist-use-") + kTabShots[tab]);
    }
    Select(dlg, {0});
    EXPECT_TRUE(Enabled(dlg, "wxID_OK"));
    WhenShown<CToolPartsSuuryouDlg>([this](CToolPartsSuuryouDlg& q) {
      EXPECT_EQ(XRCCTRL(q, "1274", wxStaticText)->GetLabel().utf8_string(), "※　全数量は　1.25　です。");
      // 2 exceeds the 1.25 in stock, so OK shows the message and keeps the dialog open for the
      // second try with 0.5.
      Text(q, "1275")->SetValue(wxS("2"));
      Press(q, wxID_OK);
      EXPECT_EQ(messages->texts.back(), "入力した数量が全数量を超えています。");
      ASSERT_TRUE(q.IsModal());
      Text(q, "1275")->SetValue(wxS("0.5"));
      Shoot(q, "parts-suuryou");
      Press(q, wxID_OK);
    });
    Press(dlg, wxID_OK);
  });
  CSetteiPartsData used;
  const COleDateTime useDay(2026, 4, 20, 0, 0, 0);
  ASSERT_TRUE(PickUsedPart(Frame(), useDay, used));
  EXPECT_EQ(used.m_iPartsJoutai, 3);
  EXPECT_EQ(used.m_dSuuryou, 0.5);
  EXPECT_EQ(used.m_dtShiyoubi, useDay);
  const auto parts = StoredParts();
  ASSERT_EQ(parts.size(), 2u);
  // Using a portion splits the part: 1.25 - 0.5 leaves 0.75 in stock in state 2, and the 0.5
  // becomes a second entry in state 3. The expense of 100 goes whole to the used entry, leaving 0
  // on the rest, so it is not counted twice.
  EXPECT_EQ(parts[0]->m_iPartsJoutai, 2);
  EXPECT_EQ(parts[0]->m_dSuuryou, 0.75);
  EXPECT_EQ(parts[0]->m_iKeihi, 0);
  EXPECT_EQ(parts[1]->m_iPartsJoutai, 3);
  EXPECT_EQ(parts[1]->m_iKeihi, 100);

  WhenShown<CToolPartsListMainDlg>([](CToolPartsListMainDlg& dlg) {
    ShowTab(dlg, 3);
    EXPECT_EQ(dlg.List()->GetItemCount(), 1);
    Shoot(dlg, "partslist-manage-used-after");
    Press(dlg, wxID_CANCEL);
  });
  RunPartsListDialog(Frame());
}

}  // namespace
}  // namespace guitest
