#pragma once
// What the maintenance wizard's pages share: the layout panel of their template, the page order that
// the sheet's model keeps, and moving the page model to and from the controls.
#include <wx/wizard.h>

#include <string>

#include "dialogs/CEditTeikiPSheetModel.h"

class CEditTeikiPSheet;
class wxPanel;

class TeikiWizardPage : public wxWizardPage {
 public:
  using Page = CEditTeikiPSheetModel::Page;

  TeikiWizardPage(CEditTeikiPSheet* sheet, Page page, const char* layout, const char* caption);

  wxWizardPage* GetPrev() const override;
  wxWizardPage* GetNext() const override;
  Page Kind() const { return m_page; }
  const wxString& Caption() const { return m_caption; }

  /// The page model into the controls, with what they show and enable.
  virtual void ShowModel();
  /// The controls into the page model; false (after the prompt) when a value is refused.
  virtual bool TakeModel();

 protected:
  CEditTeikiPSheetModel& Model() const;
  wxWindow* Ctrl(const char* name) const;
  template <class T>
  T* CtrlAs(const char* name) const {
    return dynamic_cast<T*>(Ctrl(name));
  }
  void SetLabelOf(const char* name, const std::string& text) const;
  /// Shows or hides the named controls.
  void ShowCtrls(std::initializer_list<const char*> names, bool show) const;
  /// Focuses the named control once the current event is over.
  void FocusLater(const char* name) const;

  CEditTeikiPSheet* m_sheet;
  wxPanel* m_panel = nullptr;

 private:
  Page m_page;
  wxString m_caption;
};
