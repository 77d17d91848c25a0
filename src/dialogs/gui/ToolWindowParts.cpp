/*
 * Builds, fills and places the parts tool windows share. Tab pages are made from texts and then
 * given a paint handler; a list is first attached to the dialog's layout, then filled with its
 * header and row count. Rectangles pass between wx's origin-and-size form and the left, top,
 * right, bottom form that is kept.
 */
#include "dialogs/gui/ToolWindowParts.h"

#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/toplevel.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/gui/WindowPlace.h"

wxString TabTitle(const std::string& text) {
  wxString title = wxString::FromUTF8(text);
  title.Replace(wxS("&"), wxS("&&"));
  return title;
}

void SetTabTexts(wxNotebook* tabs, const std::vector<std::string>& texts, int nSelected) {
  tabs->DeleteAllPages();
  for (const std::string& text : texts) {
    auto* page = new wxPanel(tabs, wxID_ANY, wxDefaultPosition, wxSize(-1, 1));
    tabs->AddPage(page, TabTitle(text));
  }
  // An index out of range, such as -1 or 3 with three tabs, leaves the selection as adding the
  // pages made it.
  if (nSelected >= 0 && nSelected < static_cast<int>(tabs->GetPageCount()))
    tabs->ChangeSelection(static_cast<size_t>(nSelected));
  // The old pages took their paint handlers with them, so the new ones need binding each time.
  PaintThinTabPages(tabs);
}

void PaintThinTabPages(wxNotebook* tabs) {
  for (std::size_t i = 0; i < tabs->GetPageCount(); ++i) {
    wxWindow* page = tabs->GetPage(i);
    page->Bind(wxEVT_PAINT, [page](wxPaintEvent&) {
      wxPaintDC dc(page);
      dc.SetBackground(wxBrush(page->GetBackgroundColour()));
      dc.Clear();
    });
  }
}

VirtualListCtrl* AttachToolList(wxWindow* dialog, const char* name, VirtualListCtrl::TextOf text) {
  const wxString id = wxString::FromUTF8(name);
  auto* list =
      new VirtualListCtrl(dialog, wxXmlResource::GetXRCID(id), std::move(text), [](long) { return -1; });
  // A report list asks for the width of all its columns; the dialog's own size is what counts.
  list->SetMinSize(dialog->ConvertDialogToPixels(wxSize(120, 38)));
  // The layout's placeholder is found by the same name that gave the list its id.
  wxXmlResource::Get()->AttachUnknownControl(id, list, dialog);
  return list;
}

void FillToolList(VirtualListCtrl* list, int nColumns, const std::function<std::string(int)>& title,
                  const std::function<int(int)>& width, std::size_t nRows) {
  std::vector<ListHeaderColumn> header;
  header.reserve(static_cast<std::size_t>(nColumns));
  for (int c = 0; c < nColumns; ++c) header.push_back({title(c), width(c)});
  list->Fill(header, static_cast<int>(nRows), wxLIST_FORMAT_LEFT);
}

void BindCloseRequests(wxTopLevelWindow& window, std::function<void()> tell) {
  // The hook sees keys before the focused control does; Skip passes all but Esc on.
  window.Bind(wxEVT_CHAR_HOOK, [tell](wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE)
      tell();
    else
      event.Skip();
  });
  window.Bind(wxEVT_CLOSE_WINDOW, [tell](wxCloseEvent& event) {
    // A close that cannot be vetoed goes on to wx's default handling, without tell.
    if (!event.CanVeto()) {
      event.Skip();
      return;
    }
    event.Veto();
    tell();
  });
}

std::vector<WindowRect> PresentDisplays() {
  std::vector<WindowRect> displays;
  for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) {
    const wxRect r = wxDisplay(i).GetGeometry();
    // Right and bottom are exclusive: x 1920 with width 1280 gives right 3200.
    displays.push_back({r.x, r.y, r.x + r.width, r.y + r.height});
  }
  return displays;
}

CRect WindowRectOf(const wxTopLevelWindow& window) {
  const wxRect r = window.GetRect();
  return {r.x, r.y, r.x + r.width, r.y + r.height};
}

void PlaceAtKeptRect(wxTopLevelWindow& window, CRect& rectKept) {
  // No rectangle kept, or none on the displays present: over the main window, not where wx made it.
  if (ToolWindowRect(rectKept, CRect{}, PresentDisplays()) == CRect{}) {
    CentreOverOwner(window);
    // Read after centring, so that the new place is the one kept.
    rectKept = WindowRectOf(window);
    return;
  }
  window.SetSize(rectKept.left, rectKept.top, rectKept.Width(), rectKept.Height());
  KeepPlaceWhenMapped(window);
}
