#pragma once
// What the tool windows and totals windows share: tab controls of tab texts above a virtual list, the
// lists' left-aligned headers, and the rectangles the document keeps of a window.
#include <functional>
#include <string>
#include <vector>

#include "platform/Types.h"
#include "widgets/WindowPlacement.h"
#include "widgets/gui/VirtualListCtrl.h"

class wxNotebook;
class wxString;
class wxTopLevelWindow;

/// A text as a tab title: its "&" shown as typed, not taken as a mnemonic mark.
wxString TabTitle(const std::string& text);
/// One thin page per text (the list sits below the tab control); tab nSelected shown, no event sent.
void SetTabTexts(wxNotebook* tabs, const std::vector<std::string>& texts, int nSelected);
/// Paints the thin pages of a tab control whose list sits below it. GTK leaves a page's pixels to the
/// page, and a page of one pixel's height that paints nothing kept whatever the screen held there before:
/// a row of cut glyph tops between the tab row and the list's header.
void PaintThinTabPages(wxNotebook* tabs);
/// A virtual list without icons in the place the dialog's layout keeps under that name.
VirtualListCtrl* AttachToolList(wxWindow* dialog, const char* name, VirtualListCtrl::TextOf text);
/// Fills a list with nColumns left-aligned columns of these titles and widths and nRows rows.
void FillToolList(VirtualListCtrl* list, int nColumns, const std::function<std::string(int)>& title,
                  const std::function<int(int)>& width, std::size_t nRows);

/// Esc and the close box of a modeless tool window only tell the list window (tell); the window stays
/// until the list window destroys it.
void BindCloseRequests(wxTopLevelWindow& window, std::function<void()> tell);

/// The rectangles of the displays present now.
std::vector<WindowRect> PresentDisplays();
/// The window's rectangle on the screen as the document keeps it.
CRect WindowRectOf(const wxTopLevelWindow& window);
/// Puts the window at the kept rectangle when it can be reached on the present displays; else the
/// window is centred over the main window and its rectangle becomes the kept one.
void PlaceAtKeptRect(wxTopLevelWindow& window, CRect& rectKept);
