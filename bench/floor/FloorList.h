#pragma once
// The floor's list: a plain virtual report list with the list window's columns (the log list's first
// tab) and as many rows as the book, whose texts are made as each row is asked for.
#include <wx/listctrl.h>

class FloorList : public wxListCtrl {
 public:
  FloorList(wxWindow* parent, long rows);

 private:
  wxString OnGetItemText(long item, long column) const override;
};
