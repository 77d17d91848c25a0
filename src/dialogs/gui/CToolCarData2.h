#pragma once
// The inspection-certificate dialog (152): the model's fields on their edits and date pickers.
#include <wx/dialog.h>

class CToolCarData2Model;

class CToolCarData2 : public wxDialog {
 public:
  CToolCarData2(wxWindow* parent, CToolCarData2Model& model);
};
