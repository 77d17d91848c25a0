#include "shell/gui/PreviewPlace.h"

#include <wx/display.h>
#include <wx/event.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <optional>

#include "dialogs/gui/WindowPlace.h"

namespace {

/// Where the last preview of this run was closed (its rectangle as wx has it, frame included).
std::optional<wxRect>& LeftAt() {
  static std::optional<wxRect> rect;
  return rect;
}

/// The rectangle moved, and shrunk where it is larger, into the work area.
wxRect Inside(wxRect rect, const wxRect& area) {
  wxSize size = rect.GetSize();
  size.DecTo(area.GetSize());
  rect.SetSize(size);
  rect.x = std::max(area.GetLeft(), std::min(rect.x, area.GetRight() + 1 - rect.width));
  rect.y = std::max(area.GetTop(), std::min(rect.y, area.GetBottom() + 1 - rect.height));
  return rect;
}

}  // namespace

void PlacePreview(wxTopLevelWindow& preview) {
  preview.Bind(wxEVT_CLOSE_WINDOW, [&preview](wxCloseEvent& event) {
    event.Skip();
    LeftAt() = preview.GetRect();
  });
  if (!LeftAt()) {
    CentreOverOwner(preview);
    return;
  }
  // The display it was left on, or the main window's where that one is gone.
  const int nDisplay = wxDisplay::GetFromPoint(LeftAt()->GetPosition() + LeftAt()->GetSize() / 2);
  const wxDisplay display =
      nDisplay != wxNOT_FOUND ? wxDisplay(static_cast<unsigned>(nDisplay)) : wxDisplay(preview.GetParent());
  preview.SetSize(Inside(*LeftAt(), display.GetClientArea()));
  KeepPlaceWhenMapped(preview);
}
