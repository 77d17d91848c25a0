#pragma once
// The page-section edit dialog (201).
#include <wx/dialog.h>

#include <memory>

#include "myweb/gui/MyWebControls.h"

class CMyWebPageSectionDataEditDlgModel;

class CMyWebPageSectionDataEditDlg : public wxDialog {
 public:
  CMyWebPageSectionDataEditDlg(wxWindow* parent, CMyWebPageSectionDataEditDlgModel& model);
  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;

 private:
  /// The picture controls and the two edits of every link by its check.
  void EnableControls();
  void OnOK(wxCommandEvent&);

  CMyWebPageSectionDataEditDlgModel& m_model;
  std::unique_ptr<mywebgui::PictureControls> m_picture;
};
