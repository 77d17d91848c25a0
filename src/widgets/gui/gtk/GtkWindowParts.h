#pragma once
// What the windows need of GTK, GDK, Pango and cairo that wx does not offer, in wx's terms. Only the
// files of this folder include the toolkit's own headers or call it: no other target has their include
// paths, and scripts/check-toolkit-calls keeps out prototypes written by hand. Each call says why it is
// needed and where it was seen (wx 3.2.2, GTK 3.24, Debian 12).
#include <functional>
#include <string>

class wxColour;
class wxPoint;
class wxRect;
class wxSize;
class wxTopLevelWindow;
class wxWindow;

namespace gtk_parts {

/// What the theme's look comes from (its name, the dark variant asked for, the desktop's font): the key of
/// anything kept of the theme's colours and fonts. Valid until the next call.
const std::string& ThemeKey();

/// Whether GDK has given the window's client area an X window of its own (false before it is
/// realised).
bool HasOwnXWindow(const wxWindow& window);

/// The first background colour GTK draws around the window, from the window itself outwards; false
/// where every one is transparent.
bool ThemeBackgroundAround(const wxWindow& window, wxColour& colour);

/// Points the window's input context, if it has one, at its top-level window's X window.
void PointInputContextAtTopLevel(wxWindow& window);

/// Gives a window not yet realised the size it is to be realised at; does nothing once it is, or for an
/// empty size.
void AllocateBeforeRealised(wxWindow& window, const wxSize& size);

/// Asks for this place of a window not yet mapped also where wx asks for nothing (it takes a window made
/// at the default position for one at (0, 0)); does nothing once the window is mapped.
void AskPlaceBeforeMapped(wxTopLevelWindow& window, const wxPoint& place);

/// Runs `act` on the window soon after the window manager next maps it; called again before that, for
/// this or PutPlaceBackWhenMapped, the later act counts.
void WhenNextMapped(wxTopLevelWindow& window, std::function<void(wxTopLevelWindow&)> act);

/// Puts the window back where it is now once the window manager has mapped it; called again before it
/// is mapped, the later place counts.
void PutPlaceBackWhenMapped(wxTopLevelWindow& window);

/// The window's rectangle on the screen with the frame the window manager has put around it (title and
/// edges), as the X server has it now; false, changing nothing, for a window not mapped.
bool FramedRect(const wxTopLevelWindow& window, wxRect& rect);

/// Asks for the window's frame (title and edges included) to have its top-left corner there.
void MoveFrameTo(wxTopLevelWindow& window, const wxPoint& corner);

/// Runs `act` on a top-level window once, soon after the window manager has first mapped it (not
/// if the window is gone by then).
void AfterFirstMap(wxTopLevelWindow& window, std::function<void(wxWindow&)> act);

/// Runs `act` once the event now handled is done, before GTK draws its next frame (wx's idle work comes
/// after that frame, and what it changes a frame later); not if `window` is gone by then.
void BeforeNextFrame(wxWindow& window, std::function<void()> act);

/// Has a container queue its own re-layouts instead of passing them up to its top-level window, once it
/// has been given at least the size it asks for (and 2 x 2); false, changing nothing, before that.
bool KeepResizesInside(wxWindow& container);
/// Has the container pass its re-layouts up again, as GTK's containers do by default.
void PassResizesUp(wxWindow& container);

/// Plain scroll bars beside a scrolled window's area instead of GTK's overlay ones.
void UsePlainScrollBars(wxWindow& scrolled);

/// Hands each move of the pointer over the window's own area with no button, Shift or Ctrl held to
/// `moved`, with its place in the window, as GTK hands it to the area (not under a grab elsewhere) and
/// before wx sees it: such a move never becomes a wxEVT_MOTION of the window. Other moves go to wx as
/// before. wx asks the X server where the window lies with every move (to look for the pointer's shape, a
/// round trip each) and sends the move through its event tables. Nothing for a window without an area of
/// wx's own.
void TakeBareMoves(wxWindow& window, std::function<void(const wxPoint&)> moved);

/// The width GTK asks for the window (its natural width): for a static box, its title and the room GTK
/// keeps around it.
int NaturalWidth(const wxWindow& window);

}  // namespace gtk_parts
