/*
 * Adds nothing to MyWebRecordEditDlg but a constructor taking the group's model.
 */
#pragma once
// The group edit dialog (198).
#include "myweb/gui/MyWebRecordEditDlg.h"

class CMyWebGroupDataEditDlg : public MyWebRecordEditDlg {
 public:
  CMyWebGroupDataEditDlg(wxWindow* parent, CMyWebGroupDataEditDlgModel& model);
};
