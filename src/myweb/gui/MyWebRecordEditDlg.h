#pragma once
// The group and page edit dialogs are twins: each describes its controls and members, and this base
// moves them, wires the picture controls and runs the OK check with its focus.
#include <wx/dialog.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "myweb/CMyWebGroupDataEditDlgModel.h"
#include "myweb/gui/MyWebControls.h"

struct MyWebRecordEditLayout {
  struct Text {
    const char* name;
    std::string* value;
    int maxBytes;
  };
  struct Check {
    const char* name;
    int* value;
  };
  const char* dialogName;
  std::array<Text, 3> texts;    ///< title, file name, comment or report
  std::array<Check, 4> checks;  ///< valid, new mark, out of the time totals, out of the date display
  mywebgui::PictureControlNames picture;
  int gazouTitleMax;
  int gazouFileNameMax;
  std::function<CMyWebGroupDataEditDlgModel::Focus()> checkInput;
};

class MyWebRecordEditDlg : public wxDialog {
 public:
  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;

 protected:
  MyWebRecordEditDlg(wxWindow* parent, CMyWebPictureDlgModel& model, MyWebRecordEditLayout layout);

 private:
  void OnOK(wxCommandEvent&);

  MyWebRecordEditLayout m_layout;
  std::unique_ptr<mywebgui::PictureControls> m_picture;
};
