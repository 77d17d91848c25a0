#include "dialogs/gui/TextRoomXmlHandler.h"

#include <wx/anybutton.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>

#include "widgets/gui/gtk/GtkWindowParts.h"

namespace {

bool ShowsItsWholeText(const wxWindow& control) {
  if (const auto* label = dynamic_cast<const wxStaticText*>(&control))
    return !label->HasFlag(wxST_ELLIPSIZE_START | wxST_ELLIPSIZE_MIDDLE | wxST_ELLIPSIZE_END);
  return dynamic_cast<const wxCheckBox*>(&control) || dynamic_cast<const wxRadioButton*>(&control) ||
         dynamic_cast<const wxAnyButton*>(&control);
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
