#include "dialogs/gui/CToolPartsOderDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/CToolPartsOderDlgModel.h"
#include "dialogs/gui/DialogValidators.h"
#include "dialogs/gui/Pickers.h"
#include "settings/CSetteiShopData.h"

CToolPartsOderDlg::CToolPartsOderDlg(wxWindow* parent, CToolPartsOderDlgModel& model) : m_model(model) {
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("165"));
  FindWindow(wxS("1086"))->SetValidator(OleDateValidator(&m_model.m_timeHacchuubi));
  FindWindow(wxS("1020"))->SetValidator(Cp932TextValidator(&m_model.m_strShopName, 0));
  Bind(wxEVT_BUTTON, &CToolPartsOderDlg::OnBnClickedButtonShopSelect, this, XRCID("1025"));
  GetSizer()->SetSizeHints(this);
  CentreOnParent();
}

void CToolPartsOderDlg::OnBnClickedButtonShopSelect(wxCommandEvent&) {
  TransferDataFromWindow();
  CSetteiShopData shop;
  if (!pickers::PickFavouriteShop(this, "ＡＬＬ", shop)) return;
  m_model.SelectShop(shop);
  TransferDataToWindow();
}
