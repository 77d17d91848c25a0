#pragma once
// The group edit dialog (198).
#include <wx/dialog.h>

#include <memory>

#include "myweb/gui/MyWebControls.h"

class CMyWebGroupDataEditDlgModel;

class CMyWebGroupDataEditDlg : public wxDialog {
 public:
  CMyWebGroupDataEditDlg(wxWindow* parent, CMyWebGroupDataEditDlgModel& model);
  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;

 private:
  void OnOK(wxCommandEvent&);

  CMyWebGroupDataEditDlgModel& m_model;
  std::unique_ptr<mywebgui::PictureControls> m_picture;
};
