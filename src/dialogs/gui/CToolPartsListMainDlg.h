#pragma once
// The parts list dialog (159): four tabs over one virtual list of the model's rows, the buttons that
// move parts between their states, and the guidance text under the list.
#include <wx/bookctrl.h>
#include <wx/dialog.h>
#include <wx/listctrl.h>

#include <string>

#include "dialogs/CToolPartsListMainDlgModel.h"

class CSetteiPartsData;
class COleDateTime;
class ModelListCtrl;

class CToolPartsListMainDlg : public wxDialog {
 public:
  /// The model's four small dialogs open over this one.
  CToolPartsListMainDlg(wxWindow* parent, CToolPartsListMainDlgModel& model);
  ~CToolPartsListMainDlg() override;

  ModelListCtrl* List() const { return m_list; }

 private:
  void SetListData();
  /// The list shows the model's rows and selection again.
  void ShowRows();
  void SetButtonStatus();
  /// The list's selection, focus item or focus changed.
  void OnListState(wxEvent& event);
  void OnTcnSelchangeTab(wxBookCtrlEvent& event);
  void OnLvnColumnclickList(wxListEvent& event);
  /// Runs a model action on the list's selection, then shows the outcome.
  void Act(void (CToolPartsListMainDlgModel::*action)());
  void OnBnClickedOk(wxCommandEvent&);
  void OnBnClickedCancel(wxCommandEvent&);

  CToolPartsListMainDlgModel& m_model;
  ModelListCtrl* m_list = nullptr;
  std::string m_strShownSetsumei;
};

/// The wx dialogs of the parts, run modally over parent.
CToolPartsListMainDlgModel::Dialogs PartsDialogsOver(wxWindow* parent);

/// The parts list in manage mode on the favourite tab.
void RunPartsListDialog(wxWindow* parent);
/// The parts list in use mode on the stock tab, parts used on timeShiyoubi; true and a copy of the used
/// part on OK.
bool PickUsedPart(wxWindow* parent, const COleDateTime& timeShiyoubi, CSetteiPartsData& used);
