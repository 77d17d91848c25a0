/*
 * Binds the model's texts and three dates to their controls and leaves the rest to wxDialog.
 * Opening loads the controls; OK validates them, copies them back and closes. The model is not
 * stored, but the validators point to its members, so it must outlive the dialog.
 */
#include "dialogs/gui/CToolCarData2.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/CToolCarData2Model.h"
#include "dialogs/gui/DialogValidators.h"
#include "dialogs/gui/WindowPlace.h"

namespace {

constexpr const char* kIdTourokuNengappi = "1145";
constexpr const char* kIdSyodoTourokuNengetu = "1147";
constexpr const char* kIdYuukouKigen = "1173";

}  // namespace

CToolCarData2::CToolCarData2(wxWindow* parent, CToolCarData2Model& model) {
  SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("152"));
  // Each row turns its number into a window name and applies its pointer to member to this model;
  // bDigits selects the digit mode.
  for (const CToolCarData2Model::TextField& f : CToolCarData2Model::kTextFields)
    FindWindow(wxString::FromUTF8(std::to_string(f.nControl)))
        ->SetValidator(
            Cp932TextValidator(&(model.*f.member), f.nLimit,
                               f.bDigits ? Cp932TextValidator::kDigits : Cp932TextValidator::kPlain));
  FindWindow(wxString::FromAscii(kIdTourokuNengappi))
      ->SetValidator(OleDateValidator(&model.m_timeTourokuNengappi));
  FindWindow(wxString::FromAscii(kIdSyodoTourokuNengetu))
      ->SetValidator(OleDateValidator(&model.m_timeSyodoTourokuNengetu));
  FindWindow(wxString::FromAscii(kIdYuukouKigen))->SetValidator(OleDateValidator(&model.m_timeYuukouKigen));
  // Fits the dialog to its contents before centring, which depends on the final size.
  GetSizer()->SetSizeHints(this);
  CentreOverOwner(*this);
}
