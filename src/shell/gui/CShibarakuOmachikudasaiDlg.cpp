#include "shell/gui/CShibarakuOmachikudasaiDlg.h"

#include <wx/app.h>
#include <wx/gauge.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>

CShibarakuOmachikudasaiDlg::CShibarakuOmachikudasaiDlg(wxWindow* parent) {
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("190"));
  m_ctrProgress = XRCCTRL(*this, "1434", wxGauge);
  m_ctrProgress->SetRange(kRange);
  m_ctrProgress->SetValue(0);
  Fit();
  CentreOnParent();
  Show();
  PaintNow();
}

void CShibarakuOmachikudasaiDlg::Step() {
  ++m_nSteps;
  m_ctrProgress->SetValue(std::min(m_ctrProgress->GetValue() + kStep, kRange));
  PaintNow();
  if (StepObserver()) StepObserver()(*this);
}

int CShibarakuOmachikudasaiDlg::Position() const { return m_ctrProgress->GetValue(); }

std::function<void(CShibarakuOmachikudasaiDlg&)>& CShibarakuOmachikudasaiDlg::StepObserver() {
  static std::function<void(CShibarakuOmachikudasaiDlg&)> observer;
  return observer;
}

void CShibarakuOmachikudasaiDlg::PaintNow() {
  Update();
  // Only drawing and layout: no input or queued message runs in the middle of the rebuild.
  if (wxTheApp) wxTheApp->YieldFor(wxEVT_CATEGORY_UI);
}
