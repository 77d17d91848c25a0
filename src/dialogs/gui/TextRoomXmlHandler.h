#pragma once
// The layouts give their labels and fields sizes in dialog units, which follow the desktop's text size
// as its Latin letters grow; Japanese text grows a little faster at some sizes (its glyphs are rounded
// to whole pixels differently). This handler follows wx's own for every dialog and panel of the
// layouts and gives each label, check box, radio button and button of a fixed size at least the room
// its text takes, and each static box the width of its title, so that a layout never cuts a text that
// does not change.
#include <wx/xrc/xh_dlg.h>
#include <wx/xrc/xh_panel.h>

class wxWindow;

/// Widens (or heightens) each label, check box, radio button and button under root whose fixed size is
/// less than its text needs, as the desktop's font shows it, and each static box to its whole title; a
/// one-line field of free height keeps the room around its line it has at text size 1.
void GiveTextsTheirRoom(wxWindow& root);

template <class WxHandler>
class TextRoomXmlHandler : public WxHandler {
 public:
  wxObject* DoCreateResource() override;
};

using DialogTextRoomXmlHandler = TextRoomXmlHandler<wxDialogXmlHandler>;
using PanelTextRoomXmlHandler = TextRoomXmlHandler<wxPanelXmlHandler>;

/// Puts the handlers before wx's own dialog and panel handlers (call after wxXmlResource::InitAllHandlers).
void InstallTextRoomXmlHandlers();
