// The graph window's two dialogs: the graph options with OK, cancel and reset, and the axis setting that
// refuses bad input and keeps it.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include <string>
#include <vector>

#include "GraphWindowFixture.h"
#include "graph/CGraph.h"
#include "graph/CGraphMesureLineREF.h"
#include "graph/CGraphREF.h"
#include "graph/CMesureLine.h"
#include "shell/gui/CGraphicWindowGraphOptionDlg.h"
#include "shell/gui/CMesureLineSetteiHDlg.h"

namespace guitest {
namespace {

// The dialog of that class among the open windows, or null.
template <class Dialog>
Dialog* OpenDialog() {
  // A dialog that exists but is not running modally is passed over, so a caller may end the result
  // with EndModal.
  for (wxWindow* w : wxTopLevelWindows)
    if (auto* d = dynamic_cast<Dialog*>(w); d && d->IsModal()) return d;
  return nullptr;
}

TEST_F(GraphWindowTest, TheOptionsDialogWithOkCancelAndReset) {
  Command(ID_GRAPH_TYPE_KYUUYU);
  CGraphREF& ref = *Doc().m_pGraphREFCurrent;
  ref.m_nFontSizeType = 0;
  ref.m_pMesureLineNenpi->m_bHyouji = 0;
  ref.m_pMesureLineSoukou->m_bHyouji = 1;
  // Queued before the command, because Command() does not return while the modal dialog is open;
  // the dialog's own event loop runs this. A failed ASSERT in here leaves only the lambda.
  wxTheApp->CallAfter([] {
    auto* dialog = OpenDialog<CGraphicWindowGraphOptionDlg>();
    ASSERT_NE(dialog, nullptr);
    Shot("graph-options-dialog");
    // The checks follow whether their axes are shown on this graph type.
    EXPECT_FALSE(dialog->FindWindow(XRCID("1568"))->IsShown());
    EXPECT_FALSE(dialog->FindWindow(XRCID("1427"))->IsShown());
    EXPECT_TRUE(dialog->FindWindow(XRCID("1531"))->IsShown());
    // Picks another font size and then cancels, so the size type must still be 0 afterwards.
    dynamic_cast<wxRadioButton*>(dialog->FindWindow(XRCID("1553")))->SetValue(true);
    dialog->EndModal(wxID_CANCEL);
  });
  Command(ID_GRAPH_OPTION);
  EXPECT_EQ(ref.m_nFontSizeType, 0);

  wxTheApp->CallAfter([] {
    auto* dialog = OpenDialog<CGraphicWindowGraphOptionDlg>();
    ASSERT_NE(dialog, nullptr);
    dynamic_cast<wxRadioButton*>(dialog->FindWindow(XRCID("1553")))->SetValue(true);
    // Takes the steps of an OK button by hand: the fields are written back only if they validate,
    // and the dialog ends only if that succeeds.
    if (dialog->Validate() && dialog->TransferDataFromWindow()) dialog->EndModal(wxID_OK);
  });
  Command(ID_GRAPH_OPTION);
  EXPECT_EQ(ref.m_nFontSizeType, 2);
  EXPECT_EQ(ref.m_nFontHeightLogDate, 42);
  // OK must not switch on an axis that was hidden when the dialog opened.
  EXPECT_EQ(ref.m_pMesureLineNenpi->m_bHyouji, 0);

  // Type 0 is changed while type 2 is current, so the value going from 15 back to 10 shows that
  // the reset reaches the settings of other types too.
  Doc().m_pGraphREF[0]->m_nBairituYoko = 15;
  wxTheApp->CallAfter([] {
    auto* dialog = OpenDialog<CGraphicWindowGraphOptionDlg>();
    ASSERT_NE(dialog, nullptr);
    dynamic_cast<wxRadioButton*>(dialog->FindWindow(XRCID("1551")))->SetValue(true);
    wxCommandEvent click(wxEVT_BUTTON, XRCID("1362"));
    // No EndModal follows: the button's handler has to close the dialog itself, or the command
    // below would not return.
    dialog->GetEventHandler()->ProcessEvent(click);
  });
  Command(ID_GRAPH_TAB_OPTION);
  EXPECT_EQ(Doc().m_pGraphREF[0]->m_nBairituYoko, 10);
  EXPECT_EQ(Doc().m_pGraphREFCurrent->m_nFontHeightLogDate, 36);
}

TEST_F(GraphWindowTest, TheAxisDialogRefusesBadInputAndKeepsIt) {
  Command(ID_GRAPH_TYPE_KYUUYU);
  Paint();
  CMesureLine* odometer = Doc().m_pGraph->GetMesureLine(INT_MESURE_LINE_TYPE_V_ODOMETER);
  // The axis command names no axis, so the pointer picks one first; the page was painted before,
  // so that the axis has its place on it.
  view->MouseMove(At(Centre(odometer->GetSelectRect())));
  ASSERT_EQ(view->Hover().m_pMesureLineSelect, odometer);
  struct Step {
    const char* min;
    const char* max;
    const char* message;
  };
  // The first three rows are refused with a message and leave the dialog open. The last, with no
  // message, is accepted and closes it, so it must stay last.
  static const Step steps[] = {
      {"abc", "100", "数字を入力してください。"},
      {"0", "2000000", "0 から 1000000 までの数字を入力してください。"},
      {"50", "50", "目盛りの最小値を最大値が同じ値です。修正してください。"},
      {"0", "250000", nullptr},
  };
  std::vector<std::string> kept;
  wxTheApp->CallAfter([this, &kept] {
    auto* dialog = OpenDialog<CMesureLineSetteiHDlg>();
    ASSERT_NE(dialog, nullptr);
    Shot("graph-axis-dialog");
    auto* min = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(XRCID("1084")));
    auto* max = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(XRCID("1319")));
    for (const Step& s : steps) {
      min->SetValue(wxString::FromUTF8(s.min));
      max->SetValue(wxString::FromUTF8(s.max));
      // Cleared for each step, so that the count of one below covers this step's message alone.
      messages->texts.clear();
      wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
      dialog->GetEventHandler()->ProcessEvent(ok);
      if (s.message) {
        EXPECT_EQ(messages->texts.size(), 1u);
        if (!messages->texts.empty()) {
          EXPECT_EQ(messages->texts[0], s.message);
        }
        // Read after the refusal: the field must still hold what was typed, not a corrected or
        // earlier value.
        kept.push_back(min->GetValue().utf8_string());
      }
    }
  });
  // Returns once the last step has closed the dialog, so the lambda's reference to the local list
  // stays valid while it is used.
  Command(ID_GRAPH_AXIS_SETTING);
  EXPECT_EQ(kept, (std::vector<std::string>{"abc", "0", "50"}));
  EXPECT_EQ(odometer->m_pMesureLineREF->m_dMax, 250000.0);
  EXPECT_EQ(odometer->m_pMesureLineREF->m_nMemoriTextHyoujiFlg, 1);

  wxTheApp->CallAfter([] {
    if (auto* dialog = OpenDialog<CMesureLineSetteiHDlg>()) dialog->EndModal(wxID_CANCEL);
  });
  // The axis is hovered again before the second opening, which is cancelled and must leave the
  // maximum at 250000.
  view->MouseMove(At(Centre(odometer->GetSelectRect())));
  Command(ID_GRAPH_AXIS_SETTING);
  EXPECT_EQ(odometer->m_pMesureLineREF->m_dMax, 250000.0);
  Command(ID_GRAPH_AXIS_RESET);
  // Checks only that the reset drops the entered maximum, not which value replaces it.
  EXPECT_NE(odometer->m_pMesureLineREF->m_dMax, 250000.0);
}

}  // namespace
}  // namespace guitest
