#pragma once
// The application object: locale, desktop seams, the document manager and the main frame.
#include <wx/app.h>

#include <memory>

class wxDocManager;
class wxLocale;
class MainFrame;

class TavimorApp : public wxApp {
 public:
  TavimorApp();
  ~TavimorApp() override;

  bool OnInit() override;
  int OnExit() override;

 private:
  std::unique_ptr<wxLocale> m_locale;
  std::unique_ptr<wxDocManager> m_docManager;
};
