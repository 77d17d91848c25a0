#pragma once
// The favourite oil editor (140): the oil type with its grade and viscosity lists, brand, name and the
// address tested when it is left.
#include <wx/dialog.h>

class COkiniiriOilShinkiDlgModel;
class wxChoice;

class COkiniiriOilShinkiDlg : public wxDialog {
 public:
  COkiniiriOilShinkiDlg(wxWindow* parent, COkiniiriOilShinkiDlgModel& model);

 private:
  /// The grade and viscosity lists of the model's type, each selecting the model's value.
  void AddStringComboOilAPIGrade();

  COkiniiriOilShinkiDlgModel& m_model;
  wxChoice* m_grade = nullptr;
  wxChoice* m_nendoLow = nullptr;
  wxChoice* m_nendoHigh = nullptr;
};
