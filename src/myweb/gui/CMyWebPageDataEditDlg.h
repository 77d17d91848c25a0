#pragma once
// The page edit dialog (199).
#include <wx/dialog.h>

#include <memory>

#include "myweb/gui/MyWebControls.h"

class CMyWebPageDataEditDlgModel;

class CMyWebPageDataEditDlg : public wxDialog {
 public:
  CMyWebPageDataEditDlg(wxWindow* parent, CMyWebPageDataEditDlgModel& model);
  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;

 private:
  void OnOK(wxCommandEvent&);

  CMyWebPageDataEditDlgModel& m_model;
  std::unique_ptr<mywebgui::PictureControls> m_picture;
};
