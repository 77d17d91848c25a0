#include "shell/TavimorApp.h"

#include <wx/docview.h>
#include <wx/intl.h>
#include <wx/translation.h>

#include "shell/DesktopSeams.h"
#include "shell/MainFrame.h"

namespace {

// Japanese for wx's own texts (and the C library's dates) when the system has the locale; without it
// at least wx's Japanese catalogue.
std::unique_ptr<wxLocale> UseJapanese() {
  if (wxLocale::IsAvailable(wxLANGUAGE_JAPANESE)) return std::make_unique<wxLocale>(wxLANGUAGE_JAPANESE);
  auto* translations = new wxTranslations;
  translations->SetLanguage(wxLANGUAGE_JAPANESE);
  translations->AddStdCatalog();
  wxTranslations::Set(translations);
  return nullptr;
}

}  // namespace

TavimorApp::TavimorApp() = default;
TavimorApp::~TavimorApp() = default;

bool TavimorApp::OnInit() {
  SetAppName(wxS("Tavimor"));
  SetAppDisplayName(wxS("Tavimor"));
  m_locale = UseJapanese();
  InstallDesktopSeams();

  m_docManager = std::make_unique<wxDocManager>();
  auto* frame = new MainFrame(m_docManager.get());
  SetTopWindow(frame);
  frame->Show();
  return true;
}

int TavimorApp::OnExit() {
  m_docManager.reset();
  return wxApp::OnExit();
}
