/*
 * Reads the running program's widgets for the tests and hands their state back as plain values,
 * with rectangles in screen pixels. Widgets are read inside driver.Query, while keystrokes, sleeps
 * and screen grabs stay outside it. A missing toolbar, document window or dialog gives an empty or
 * default result, so callers check for that themselves. The status bar check compares a grab of
 * the live panes with one of a new bar given the same texts. The count of open lists is kept
 * between calls: WatchDropdowns has to run while the dialog is shown, before ListsOpen is read.
 */
#include "ui/WindowProbes.h"

#include <gtest/gtest.h>
#include <wx/aui/auibar.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/docmdi.h>
#include <wx/frame.h>
#include <wx/gdicmn.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textentry.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "platform/Seams.h"
#include "shell/CommandIds.h"
#include "shell/ListViewTexts.h"
#include "shell/gui/CMainFrame.h"
#include "shell/gui/CTavimorView.h"
#include "shell/gui/DocumentWindowParts.h"
#include "ui/DesktopScale.h"
#include "ui/ProgramRun.h"
#include "widgets/gui/VirtualListCtrl.h"

namespace ui {

namespace {

// A rectangle in the window's client area, in the screen's pixels.
ScreenRect OnScreen(wxWindow* window, wxRect rect) {
  // ClientToScreen moves the corner alone, as the size is the same in both systems; ToScreen then
  // turns the wx rectangle into screen pixels.
  return ToScreen(*window, wxRect(window->ClientToScreen(rect.GetPosition()), rect.GetSize()));
}

// Searches depth first, the given window included, and returns the first status bar met.
wxStatusBar* FindStatusBar(wxWindow* window) {
  if (auto* bar = dynamic_cast<wxStatusBar*>(window)) return bar;
  for (wxWindow* child : window->GetChildren())
    if (wxStatusBar* bar = FindStatusBar(child)) return bar;
  return nullptr;
}

// Null both when no document is open and when its window has no status bar.
wxStatusBar* ActiveStatusBar(CMainFrame& main) {
  wxMDIChildFrame* child = main.GetActiveChild();
  return child ? FindStatusBar(child) : nullptr;
}

// A pane without its frame line: the text and the background it is drawn on.
ScreenRect PaneInside(wxStatusBar* bar, int i) {
  wxRect r;
  bar->GetFieldRect(i, r);
  // Takes 2 off every side, in wx units: a 100x20 field at 10,0 becomes 96x16 at 12,2.
  r.Deflate(2);
  return OnScreen(bar, r);
}

// The smallest rectangle holding them all.
ScreenRect Around(const std::vector<ScreenRect>& rects) {
  // Needs at least one rectangle, since front() is read unchecked. Rectangles 50x20 at 10,0 and
  // 30x20 at 70,0 give 90x20 at 10,0.
  int left = rects.front().x, top = rects.front().y, right = left, bottom = top;
  for (const ScreenRect& r : rects) {
    left = std::min(left, r.x);
    top = std::min(top, r.y);
    right = std::max(right, r.x + r.width);
    bottom = std::max(bottom, r.y + r.height);
  }
  return {left, top, right - left, bottom - top};
}

}  // namespace

ToolState MainTool(Driver& driver, int nCommand) {
  return driver.Query([&driver, nCommand] {
    ToolState state;
    wxAuiToolBar* bar = driver.Main().Toolbar(ID_VIEW_MAIN_TOOLBAR);
    if (!bar) return state;
    // The bar knows its tools by wx id, so the command number goes through WxId here; MainBar goes
    // the other way with CommandOf.
    state.rect = OnScreen(bar, bar->GetToolRect(WxId(nCommand)));
    state.enabled = bar->GetToolEnabled(WxId(nCommand));
    state.pressed = bar->GetToolToggled(WxId(nCommand));
    return state;
  });
}

BarState MainBar(Driver& driver, int nBarId) {
  return driver.Query([&driver, nBarId] {
    BarState state;
    wxAuiToolBar* bar = driver.Main().Toolbar(nBarId);
    if (!bar) return state;
    state.shown = driver.Main().IsToolbarShown(nBarId);
    state.visible = OnScreen(bar, wxRect(bar->GetClientSize()));
    for (std::size_t i = 0; i < bar->GetToolCount(); ++i) {
      const wxAuiToolBarItem* tool = bar->FindToolByIndex(static_cast<int>(i));
      // Separators carry no command. The index still counts them, as the lookup and the fit test
      // below go by position on the bar.
      if (tool->GetKind() == wxITEM_SEPARATOR) continue;
      state.tools.emplace_back(CommandOf(tool->GetId()), OnScreen(bar, bar->GetToolRect(tool->GetId())));
      if (bar->GetOverflowVisible() && !bar->GetToolFitsByIndex(static_cast<int>(i)))
        state.pastEdge.push_back(CommandOf(tool->GetId()));
    }
    // wx puts the button at the end of the bar's client area.
    if (bar->GetOverflowVisible()) {
      // With a button size of 16 and a 300x28 client area, the button is 16x28 at 284,0.
      const int nSize = bar->GetArtProvider()->GetElementSize(wxAUI_TBART_OVERFLOW_SIZE);
      const wxSize client = bar->GetClientSize();
      state.overflow = OnScreen(bar, wxRect(client.x - nSize, 0, nSize, client.y));
    }
    return state;
  });
}

ScreenRect MainClientArea(Driver& driver) {
  return driver.Query([&driver] { return OnScreen(&driver.Main(), wxRect(driver.Main().GetClientSize())); });
}

std::vector<PaneState> ActivePanes(Driver& driver) {
  return driver.Query([&driver] {
    std::vector<PaneState> panes;
    wxStatusBar* bar = ActiveStatusBar(driver.Main());
    if (!bar) return panes;
    // The text's width is scaled to screen pixels like the pane's rectangle, so the two can be
    // compared directly.
    for (int i = 0; i < bar->GetFieldsCount(); ++i)
      panes.push_back({bar->GetStatusText(i).utf8_string(), PaneInside(bar, i),
                       ToScreen(bar->GetTextExtent(bar->GetStatusText(i)).x)});
    return panes;
  });
}

std::string ActiveChildTitle(Driver& driver) {
  return driver.Query([&driver] {
    wxMDIChildFrame* child = driver.Main().GetActiveChild();
    return child ? child->GetTitle().utf8_string() : std::string();
  });
}

ScreenRect LogListRect(Driver& driver) {
  return driver.Query([&driver] {
    wxMDIChildFrame* child = driver.Main().GetActiveChild();
    // The search is limited to the active child, so another open document's list with the same id
    // is not taken.
    wxWindow* list = child ? wxWindow::FindWindowById(CTavimorView::kLogListId, child) : nullptr;
    return list ? OnScreen(list, wxRect(list->GetClientSize())) : ScreenRect{};
  });
}

ListState LogList(Driver& driver, long nRow) {
  return driver.Query([&driver, nRow] {
    ListState state;
    wxMDIChildFrame* child = driver.Main().GetActiveChild();
    auto* list =
        child ? dynamic_cast<VirtualListCtrl*>(wxWindow::FindWindowById(CTavimorView::kLogListId, child))
              : nullptr;
    if (!list) return state;
    state.nTop = list->TopRow();
    state.nSelected = list->SelectedRow();
    state.nPerPage = list->GetCountPerPage();
    state.nRows = list->GetItemCount();
    wxRect rect;
    // The row's rectangle stays at its default when nRow is out of range: of 10 rows, 0 to 9 are
    // valid. A caller wanting only the counts can pass -1.
    if (nRow >= 0 && nRow < state.nRows && list->GetItemRect(nRow, rect)) state.row = OnScreen(list, rect);
    return state;
  });
}

ScreenRect DocumentArea(Driver& driver) {
  return driver.Query([&driver] {
    wxWindow* client = driver.Main().GetClientWindow();
    return OnScreen(client, wxRect(client->GetClientSize()));
  });
}

// Waits for the dialog before typing, or the path would go to the main window. A failed ASSERT
// leaves only this function; the caller carries on.
void OpenThroughDialog(Driver& driver, const std::string& path) {
  Keys("ctrl+o");
  ASSERT_FALSE(driver.WaitForOtherWindow().empty()) << "no file dialog";
  Keys("ctrl+l");
  Type(path);
  Keys("Return");
  ASSERT_TRUE(driver.WaitForNoOtherWindow()) << "the file dialog stayed";
}

// Compares sums, not single panes: texts of 80 and 40 in panes of 60 and 70 pass, 120 against 130,
// though the first is cut. The caller then demands that each pane hold its own text.
bool TextsFitTheirPanes(const std::vector<PaneState>& panes) {
  int nTexts = 0, nRoom = 0;
  for (const PaneState& pane : panes) {
    nTexts += pane.textWidth;
    nRoom += pane.rect.width;
  }
  return nTexts <= nRoom;
}

// Checks the panes' places and widths first, then their pixels. Remains of an earlier text left
// under the present one show up as a difference from the new bar, which never showed another text.
void ExpectPanesDrawnAfresh(Driver& driver, const char* when) {
  driver.Settle();
  const std::vector<PaneState> shown = ActivePanes(driver);
  ASSERT_EQ(shown.size(), static_cast<std::size_t>(kStatusPaneCount)) << when << ": no document status bar";
  const int nScreenWidth = driver.Query([] { return ToScreen(wxGetDisplaySize().x); });
  const bool bRoomForAll = TextsFitTheirPanes(shown);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const PaneState& pane = shown[i];
    EXPECT_LE(pane.rect.x + pane.rect.width, nScreenWidth)
        << when << ": \"" << pane.text << "\" lies past the screen's edge";
    // Without room for all, the money and the page count stay whole, the rest give way.
    if (bRoomForAll || i == 3 || i == 5) {
      EXPECT_LE(pane.textWidth, pane.rect.width) << when << ": \"" << pane.text << "\" is cut";
    }
  }
  // The same texts in a status bar of the same size in a window of its own, drawn once.
  wxFrame* fresh = driver.Query([&driver] {
    wxStatusBar* bar = ActiveStatusBar(driver.Main());
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("fresh"), wxPoint(0, 0), wxDefaultSize,
                              wxFRAME_NO_TASKBAR | wxBORDER_NONE | wxSTAY_ON_TOP);
    auto* panel = new wxPanel(frame);
    wxStatusBar* copy = CreateDocumentStatusBar(panel);
    std::array<std::string, kStatusPaneCount> texts;
    for (int i = 0; i < kStatusPaneCount; ++i)
      texts[static_cast<std::size_t>(i)] = bar->GetStatusText(i).utf8_string();
    FillStatusPanes(copy, texts);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(copy, 0, wxEXPAND);
    panel->SetSizer(sizer);
    // The copy takes the live bar's size so that its panes come out equally large and the crops
    // can be compared pixel by pixel.
    frame->SetClientSize(bar->GetSize());
    copy->SetSize(bar->GetSize());
    frame->Show();
    return frame;
  });
  // The new frame has to be on the screen before the grab, which takes whatever is displayed
  // there.
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  driver.Settle();
  const std::vector<ScreenRect> freshPanes = driver.Query([fresh] {
    std::vector<ScreenRect> rects;
    wxStatusBar* bar = FindStatusBar(fresh);
    for (int i = 0; i < kStatusPaneCount; ++i) rects.push_back(PaneInside(bar, i));
    return rects;
  });
  const Pixels expected = Grab(Around(freshPanes));
  // The frame stays on top at the screen's corner and could cover the live bar, so it goes before
  // the second grab. wx deletes a top-level window only at idle time, hence the settling and the
  // sleep.
  driver.Query([fresh] { fresh->Destroy(); });
  driver.Settle();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  std::vector<ScreenRect> shownRects;
  for (const PaneState& pane : shown) shownRects.push_back(pane.rect);
  const Pixels now = Grab(Around(shownRects));
  for (std::size_t i = 0; i < shown.size(); ++i) {
    EXPECT_LE(CountDifferent(now.Crop(shownRects[i]), expected.Crop(freshPanes[i])), 4)
        << when << ": pane " << i << " should show only \"" << shown[i].text << "\"";
  }
}

namespace {

// Atomic because the dialog's event handlers change it while ListsOpen reads it outside
// driver.Query.
std::atomic<int> s_listsOpen{0};

wxDialog* NewestShownDialog() {
  wxDialog* front = nullptr;
  // No early exit: wx appends new top-level windows to this list, so the last match is the newest
  // dialog.
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsShown()) front = dialog;
  return front;
}

void CollectLabels(wxWindow* window, DialogState& state) {
  for (wxWindow* child : window->GetChildren()) {
    // A hidden child is skipped with all it contains, and a child that is a window of its own does
    // not belong to this dialog.
    if (!child->IsShownOnScreen() || child->IsTopLevel()) continue;
    if (dynamic_cast<wxStaticText*>(child) || dynamic_cast<wxStaticBox*>(child) ||
        dynamic_cast<wxCheckBox*>(child) || dynamic_cast<wxRadioButton*>(child)) {
      wxRect rect = child->GetScreenRect();
      // A static box's label is its top line; the fields inside it are checked on their own.
      if (dynamic_cast<wxStaticBox*>(child)) rect.height = std::min(rect.height, child->GetCharHeight() + 2);
      // The rectangle and the text are pushed together, so one index serves both lists.
      state.labels.push_back(ToScreen(*child, rect));
      state.labelTexts.push_back(child->GetLabel().utf8_string());
    }
    // A field keeps the selection it was given when the focus came by.
    if (dynamic_cast<wxTextEntry*>(child)) state.entries.push_back(ScreenRectOf(*child));
    CollectLabels(child, state);
  }
}

}  // namespace

DialogState FrontDialog(Driver& driver) {
  return driver.Query([] {
    DialogState state;
    wxDialog* dialog = NewestShownDialog();
    if (!dialog) return state;
    state.found = true;
    state.client = ToScreen(*dialog, wxRect(dialog->ClientToScreen(wxPoint(0, 0)), dialog->GetClientSize()));
    CollectLabels(dialog, state);
    wxWindow* focus = wxWindow::FindFocus();
    // A composite control (a date picker, a combo box's entry) counts as a whole.
    while (focus && focus->GetParent() && !focus->GetParent()->IsTopLevel() &&
           dynamic_cast<wxControl*>(focus->GetParent()) && !dynamic_cast<wxStaticBox*>(focus->GetParent()))
      focus = focus->GetParent();
    if (focus) {
      // Kept as an identity to hand to FocusControl; the control may be gone by then, so it must
      // not be dereferenced.
      state.focus = focus;
      state.focusRect = ScreenRectOf(*focus);
      state.focusName = focus->GetName().utf8_string() + " " + focus->GetLabel().utf8_string();
      state.focusOpensList = dynamic_cast<wxChoice*>(focus) || dynamic_cast<wxComboBox*>(focus);
    }
    return state;
  });
}

void WatchDropdowns(Driver& driver) {
  s_listsOpen = 0;
  driver.Query([] {
    wxDialog* dialog = NewestShownDialog();
    if (!dialog) return;
    // These command events travel up from the control to the dialog, so one pair of handlers
    // covers all its lists. Call this once per dialog: a second pair would count one open list as
    // 2.
    dialog->Bind(wxEVT_COMBOBOX_DROPDOWN, [](wxCommandEvent& event) {
      event.Skip();
      ++s_listsOpen;
    });
    dialog->Bind(wxEVT_COMBOBOX_CLOSEUP, [](wxCommandEvent& event) {
      event.Skip();
      --s_listsOpen;
    });
  });
}

int ListsOpen() { return s_listsOpen; }

void FocusControl(Driver& driver, const void* control) {
  driver.Query([control] {
    wxDialog* dialog = NewestShownDialog();
    if (!dialog) return;
    // Only a control still in the dialog is touched.
    std::function<wxWindow*(wxWindow*)> find = [&](wxWindow* w) -> wxWindow* {
      // Compares addresses only, so a pointer to a deleted control does no harm and simply finds
      // nothing.
      if (w == control) return w;
      for (wxWindow* child : w->GetChildren())
        if (wxWindow* found = find(child)) return found;
      return nullptr;
    };
    if (wxWindow* found = find(dialog)) found->SetFocus();
  });
}

void ShowMessageLater(const std::string& text) {
  // Queued, so this returns before the box opens and the test can go on to look at it. The text is
  // captured by copy because the caller's string may be gone by then.
  wxTheApp->CallAfter([text] { platform::MessageBox(text, platform::MB_OK, platform::MB_ICONWARNING); });
  wxWakeUpIdle();
}

// Finds wx's own generic message box, not a native one. The first one shown wins, and "" means
// none is shown or its message is empty.
std::string MessageText(Driver& driver) {
  return driver.Query([] {
    for (wxWindow* window : wxTopLevelWindows)
      if (auto* box = dynamic_cast<wxGenericMessageDialog*>(window); box && box->IsShown())
        return box->GetMessage().utf8_string();
    return std::string();
  });
}

}  // namespace ui
