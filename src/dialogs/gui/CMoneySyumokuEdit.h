/*
 * A modal editor for one text of a model it refers to but does not own.
 */
#pragma once
// The money-category name editor (193).
#include <wx/dialog.h>

class CMoneySyumokuEditModel;

class CMoneySyumokuEdit : public wxDialog {
 public:
  CMoneySyumokuEdit(wxWindow* parent, CMoneySyumokuEditModel& model);

 private:
  void OnOK(wxCommandEvent& event);

  CMoneySyumokuEditModel& m_model;
};
