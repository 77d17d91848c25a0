/*
 * Adds just a constructor to MyWebRecordEditDlg, tying a page model to its controls.
 */
#pragma once
// The page edit dialog (199).
#include "myweb/CMyWebPageDataEditDlgModel.h"
#include "myweb/gui/MyWebRecordEditDlg.h"

class CMyWebPageDataEditDlg : public MyWebRecordEditDlg {
 public:
  CMyWebPageDataEditDlg(wxWindow* parent, CMyWebPageDataEditDlgModel& model);
};
