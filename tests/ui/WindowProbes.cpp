#include "ui/WindowProbes.h"

#include <gtest/gtest.h>
#include <wx/aui/auibar.h>
#include <wx/docmdi.h>
#include <wx/frame.h>
#include <wx/gdicmn.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>

#include <algorithm>
#include <thread>

#include "dialogs/gui/VirtualListCtrl.h"
#include "shell/CommandIds.h"
#include "shell/ListViewTexts.h"
#include "shell/gui/CMainFrame.h"
#include "shell/gui/CTavimorView.h"
#include "shell/gui/DocumentWindowParts.h"
#include "ui/ProgramRun.h"

namespace ui {

namespace {

ScreenRect OnScreen(wxWindow* window, wxRect rect) {
  const wxPoint p = window->ClientToScreen(rect.GetPosition());
  return {p.x, p.y, rect.width, rect.height};
}

wxStatusBar* FindStatusBar(wxWindow* window) {
  if (auto* bar = dynamic_cast<wxStatusBar*>(window)) return bar;
  for (wxWindow* child : window->GetChildren())
    if (wxStatusBar* bar = FindStatusBar(child)) return bar;
  return nullptr;
}

wxStatusBar* ActiveStatusBar(CMainFrame& main) {
  wxMDIChildFrame* child = main.GetActiveChild();
  return child ? FindStatusBar(child) : nullptr;
}

// A pane without its frame line: the text and the background it is drawn on.
ScreenRect PaneInside(wxStatusBar* bar, int i) {
  wxRect r;
  bar->GetFieldRect(i, r);
  r.Deflate(2);
  return OnScreen(bar, r);
}

// The smallest rectangle holding them all.
ScreenRect Around(const std::vector<ScreenRect>& rects) {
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
    state.rect = OnScreen(bar, bar->GetToolRect(WxId(nCommand)));
    state.enabled = bar->GetToolEnabled(WxId(nCommand));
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
      if (tool->GetKind() == wxITEM_SEPARATOR) continue;
      state.tools.emplace_back(CommandOf(tool->GetId()), OnScreen(bar, bar->GetToolRect(tool->GetId())));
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
    for (int i = 0; i < bar->GetFieldsCount(); ++i)
      panes.push_back({bar->GetStatusText(i).utf8_string(), PaneInside(bar, i),
                       bar->GetTextExtent(bar->GetStatusText(i)).x});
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

void ExpectPanesDrawnAfresh(Driver& driver, const char* when) {
  driver.Settle();
  const std::vector<PaneState> shown = ActivePanes(driver);
  ASSERT_EQ(shown.size(), static_cast<std::size_t>(kStatusPaneCount)) << when << ": no document status bar";
  const int nScreenWidth = driver.Query([] { return wxGetDisplaySize().x; });
  for (const PaneState& pane : shown) {
    EXPECT_LE(pane.rect.x + pane.rect.width, nScreenWidth)
        << when << ": \"" << pane.text << "\" lies past the screen's edge";
    EXPECT_LE(pane.textWidth, pane.rect.width) << when << ": \"" << pane.text << "\" is cut";
  }
  // The same texts in a status bar of the same size in a window of its own, drawn once.
  wxFrame* fresh = driver.Query([&driver] {
    wxStatusBar* bar = ActiveStatusBar(driver.Main());
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("fresh"), wxPoint(0, 0), wxDefaultSize,
                              wxFRAME_NO_TASKBAR | wxBORDER_NONE | wxSTAY_ON_TOP);
    auto* panel = new wxPanel(frame);
    wxStatusBar* copy = CreateDocumentStatusBar(panel);
    for (int i = 0; i < kStatusPaneCount; ++i) copy->SetStatusText(bar->GetStatusText(i), i);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(copy, 0, wxEXPAND);
    panel->SetSizer(sizer);
    frame->SetClientSize(bar->GetSize());
    copy->SetSize(bar->GetSize());
    frame->Show();
    return frame;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  driver.Settle();
  const std::vector<ScreenRect> freshPanes = driver.Query([fresh] {
    std::vector<ScreenRect> rects;
    wxStatusBar* bar = FindStatusBar(fresh);
    for (int i = 0; i < kStatusPaneCount; ++i) rects.push_back(PaneInside(bar, i));
    return rects;
  });
  const Pixels expected = Grab(Around(freshPanes));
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

}  // namespace ui
