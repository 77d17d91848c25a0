// The money-category dialog in pick mode, for the money-line dialog's "種目詳細".
#include "dialogs/CToolOptionMoneyDlgModel.h"
#include "dialogs/gui/CToolOptionMoneyDlg.h"
#include "dialogs/gui/Pickers.h"

namespace pickers {

bool PickMoneySyumoku(wxWindow* parent, std::string& syumoku) {
  CToolOptionMoneyDlgModel model;
  model.m_nSyumokuSelectMode = 1;
  CToolOptionMoneyDlg dlg(parent, model);
  if (dlg.ShowModal() != wxID_OK) return false;
  syumoku = model.m_strSelectSyumoku;
  return true;
}

}  // namespace pickers
