#pragma once
// The maintenance wizard: four of its five pages shown at a time, in the order the sheet's model
// keeps; each page change asks the page model, and the shown page is activated in the model.
#include <wx/wizard.h>

#include <array>

#include "dialogs/CEditTeikiPSheetModel.h"

class TeikiWizardPage;

class CEditTeikiPSheet : public wxWizard {
 public:
  using Page = CEditTeikiPSheetModel::Page;

  CEditTeikiPSheet(wxWindow* parent, CEditTeikiPSheetModel& model);

  /// Runs the wizard from page 1; true when it ended with Finish.
  bool Run();

  CEditTeikiPSheetModel& Model() const { return m_model; }
  TeikiWizardPage* PageOf(Page page) const { return m_pages[static_cast<std::size_t>(page)]; }

 private:
  void OnPageChanging(wxWizardEvent& event);
  void OnPageChanged(wxWizardEvent& event);

  CEditTeikiPSheetModel& m_model;
  std::array<TeikiWizardPage*, 5> m_pages{};
};
