#include "dialogs/gui/ReadOnlyTextXmlHandler.h"

#include <wx/textctrl.h>

#include "dialogs/gui/ReadOnlyFields.h"

wxObject* ReadOnlyTextXmlHandler::DoCreateResource() {
  wxObject* made = wxTextCtrlXmlHandler::DoCreateResource();
  if (auto* field = wxDynamicCast(made, wxTextCtrl); field && !field->IsEditable()) {
    SetFieldEditable(*field, false);
    // Never editable while the window lives: out of wx's own keyboard order too (first focus, Tab).
    field->DisableFocusFromKeyboard();
  }
  return made;
}

void ReadOnlyTextXmlHandler::Install() { wxXmlResource::Get()->InsertHandler(new ReadOnlyTextXmlHandler); }
