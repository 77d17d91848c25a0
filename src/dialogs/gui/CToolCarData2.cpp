#include "dialogs/gui/CToolCarData2.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/CToolCarData2Model.h"
#include "dialogs/gui/DialogValidators.h"

CToolCarData2::CToolCarData2(wxWindow* parent, CToolCarData2Model& model) {
  SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("152"));
  for (const CToolCarData2Model::TextField& f : CToolCarData2Model::kTextFields)
    FindWindow(wxString::FromUTF8(std::to_string(f.nControl)))
        ->SetValidator(Cp932TextValidator(&(model.*f.member), f.nLimit,
                                          f.bDigits ? Cp932TextValidator::kDigits : Cp932TextValidator::kPlain));
  FindWindow(wxS("1145"))->SetValidator(OleDateValidator(&model.m_timeTourokuNengappi));
  FindWindow(wxS("1147"))->SetValidator(OleDateValidator(&model.m_timeSyodoTourokuNengetu));
  FindWindow(wxS("1173"))->SetValidator(OleDateValidator(&model.m_timeYuukouKigen));
  GetSizer()->SetSizeHints(this);
  CentreOnParent();
}
