/*
 * Shows a date and a shop name that validators tie directly to members of the model. When a shop
 * is picked, the controls are read into the model, the model takes the shop, and the controls are
 * filled from it again.
 */
#include "dialogs/gui/CToolPartsOderDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/CToolPartsOderDlgModel.h"
#include "dialogs/gui/DialogValidators.h"
#include "dialogs/gui/Pickers.h"
#include "dialogs/gui/TypedDates.h"
#include "dialogs/gui/WindowPlace.h"
#include "settings/CSetteiShopData.h"

namespace {

constexpr const char* kIdShopName = "1020";
constexpr const char* kIdShopSelect = "1025";
constexpr const char* kIdHacchuubi = "1086";

}  // namespace

CToolPartsOderDlg::CToolPartsOderDlg(wxWindow* parent, CToolPartsOderDlgModel& model) : m_model(model) {
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("165"));
  FindWindow(wxString::FromAscii(kIdHacchuubi))->SetValidator(OleDateValidator(&m_model.m_timeHacchuubi));
  FindWindow(wxString::FromAscii(kIdShopName))->SetValidator(Cp932TextValidator(&m_model.m_strShopName, 0));
  Bind(wxEVT_BUTTON, &CToolPartsOderDlg::OnBnClickedButtonShopSelect, this, XRCID(kIdShopSelect));
  GetSizer()->SetSizeHints(this);
  CentreOverOwner(*this);
}

void CToolPartsOderDlg::OnBnClickedButtonShopSelect(wxCommandEvent&) {
  if (!TakeTypedDates(this)) return;  // a refused date is told before another dialog opens
  // The closing transfer rewrites the controls from the model, so a date typed just before must be
  // stored first or the old one would replace it.
  TransferDataFromWindow();
  CSetteiShopData shop;
  if (!pickers::PickFavouriteShop(this, "ＡＬＬ", shop)) return;
  m_model.SelectShop(shop);
  TransferDataToWindow();
}
