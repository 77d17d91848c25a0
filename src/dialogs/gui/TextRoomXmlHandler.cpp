#include "dialogs/gui/TextRoomXmlHandler.h"

#include <wx/anybutton.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "widgets/gui/gtk/GtkWindowParts.h"

namespace {

bool ShowsItsWholeText(const wxWindow& control) {
  if (const auto* label = dynamic_cast<const wxStaticText*>(&control))
    return !label->HasFlag(wxST_ELLIPSIZE_START | wxST_ELLIPSIZE_MIDDLE | wxST_ELLIPSIZE_END);
  return dynamic_cast<const wxCheckBox*>(&control) || dynamic_cast<const wxRadioButton*>(&control) ||
         dynamic_cast<const wxAnyButton*>(&control);
}

// The room a one-line field keeps around its line, as wx 3.2.2 over GTK 3.24 sizes it at text size 1: 27 px
// for a 17 px line. wx takes that room from the line as the text grows (25 px for 20 at text size 1.25,
// 23 px for 24 at 1.5, the text from border to border), where GTK's own entry keeps Adwaita's 32 px least
// height and 1 px border at every text size (34 px, a different look from wx's at text size 1).
constexpr int kFieldRoomAroundLine = 27 - 17;

// A one-line field whose height the layout leaves free keeps the room around its line it has at text size 1.
void KeepFieldRoom(wxWindow& control) {
  auto* field = dynamic_cast<wxTextCtrl*>(&control);
  if (field == nullptr || field->IsMultiLine() || field->GetMinSize().y != wxDefaultCoord) return;
  const int nHeight = std::max(field->GetBestSize().y, field->GetCharHeight() + kFieldRoomAroundLine);
  field->SetMinSize(wxSize(field->GetMinSize().x, nHeight));
}

// A static box sizer is as wide as its title by wx's measure, which falls short of GTK's.
void WidenBoxesToTheirTitles(wxSizer& sizer) {
  for (wxSizerItem* item : sizer.GetChildren())
    if (wxSizer* inner = item->GetSizer()) WidenBoxesToTheirTitles(*inner);
  if (auto* box = dynamic_cast<wxStaticBoxSizer*>(&sizer))
    sizer.SetMinSize(wxSize(gtk_parts::NaturalWidth(*box->GetStaticBox()), wxDefaultCoord));
}

}  // namespace

void GiveTextsTheirRoom(wxWindow& root) {
  if (wxSizer* sizer = root.GetSizer()) WidenBoxesToTheirTitles(*sizer);
  for (wxWindow* child : root.GetChildren()) {
    if (child->IsTopLevel()) continue;
    const wxSize fixed = child->GetMinSize();
    if (ShowsItsWholeText(*child) && (fixed.x != wxDefaultCoord || fixed.y != wxDefaultCoord)) {
      const wxSize text = child->GetBestSize();
      // A side the layout leaves free follows the text already.
      child->SetMinSize(wxSize(fixed.x == wxDefaultCoord ? wxDefaultCoord : std::max(fixed.x, text.x),
                               fixed.y == wxDefaultCoord ? wxDefaultCoord : std::max(fixed.y, text.y)));
    }
    KeepFieldRoom(*child);
    GiveTextsTheirRoom(*child);
  }
}

template <class WxHandler>
wxObject* TextRoomXmlHandler<WxHandler>::DoCreateResource() {
  wxObject* made = WxHandler::DoCreateResource();
  if (auto* window = wxDynamicCast(made, wxWindow)) {
    GiveTextsTheirRoom(*window);
    // As wx's sizer handler does for a window at the top: its size follows its layout's.
    if (window->IsTopLevel() && window->GetSizer()) window->GetSizer()->SetSizeHints(window);
  }
  return made;
}

template class TextRoomXmlHandler<wxDialogXmlHandler>;
template class TextRoomXmlHandler<wxPanelXmlHandler>;

void InstallTextRoomXmlHandlers() {
  wxXmlResource::Get()->InsertHandler(new DialogTextRoomXmlHandler);
  wxXmlResource::Get()->InsertHandler(new PanelTextRoomXmlHandler);
}
