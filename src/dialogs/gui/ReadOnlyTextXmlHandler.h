#pragma once
// Every layout's text fields are made by wx's own XRC handler; this one follows it and shows each field
// made read-only in the layout as such (ReadOnlyFields.h), in every dialog, page and tool window at once.
#include <wx/xrc/xh_text.h>

class ReadOnlyTextXmlHandler : public wxTextCtrlXmlHandler {
 public:
  wxObject* DoCreateResource() override;

  /// Puts the handler before wx's own text handler (call after wxXmlResource::InitAllHandlers).
  static void Install();
};
