#include "shell/gui/CShibarakuOmachikudasaiDlg.h"

#include <wx/evtloop.h>
#include <wx/gauge.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>

#include "dialogs/gui/WindowPlace.h"

namespace {

constexpr const char* kIdProgress = "1434";

}  // namespace

CShibarakuOmachikudasaiDlg::CShibarakuOmachikudasaiDlg(wxWindow* parent) {
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("190"));
  m_ctrProgress = XRCCTRL(*this, kIdProgress, wxGauge);
  m_ctrProgress->SetRange(kRange);
  m_ctrProgress->SetValue(0);
  Fit();
  CentreOverOwner(*this);
  Show();
  Raise();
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
  // Only drawing and layout: no input or queued message runs in the middle of the rebuild. Outside a
  // running loop (a command sent from a test) a loop of the moment does the same.
  if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) {
    loop->YieldFor(wxEVT_CATEGORY_UI);
  } else {
    wxEventLoop now;
    now.YieldFor(wxEVT_CATEGORY_UI);
  }
}
