#pragma once
// The maintenance wizard: four of its five pages shown at a time, in the order the sheet's model
// keeps; each page change asks the page model, and the shown page is activated in the model.
#include <wx/wizard.h>

#include <array>
#include <functional>

#include "dialogs/CEditTeikiPSheetModel.h"

class CSeibiSyumokuAlarmDlgModel;
class TeikiWizardPage;

class CEditTeikiPSheet : public wxWizard {
 public:
  using Page = CEditTeikiPSheetModel::Page;

  /// Shows the maintenance-spot dialog over its model, modal on parent; true on OK. That dialog is one
  /// of the settings windows, so the opener of the wizard hands in the way to show it.
  using SpotDialogRunner = std::function<bool(wxWindow* parent, CSeibiSyumokuAlarmDlgModel& spots)>;

  CEditTeikiPSheet(wxWindow* parent, CEditTeikiPSheetModel& model, SpotDialogRunner runSpotDialog);

  /// Runs the wizard from page 1; true when it ended with Finish.
  bool Run();

  CEditTeikiPSheetModel& Model() const { return m_model; }
  TeikiWizardPage* PageOf(Page page) const { return m_pages[static_cast<std::size_t>(page)]; }
  bool RunSpotDialog(wxWindow* parent, CSeibiSyumokuAlarmDlgModel& spots) const {
    return m_runSpotDialog(parent, spots);
  }

 private:
  void OnPageChanging(wxWizardEvent& event);
  void OnPageChanged(wxWizardEvent& event);

  CEditTeikiPSheetModel& m_model;
  SpotDialogRunner m_runSpotDialog;
  std::array<TeikiWizardPage*, 5> m_pages{};
};
