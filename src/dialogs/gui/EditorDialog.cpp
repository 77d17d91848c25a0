/*
 * Gives editing dialogs access to their controls by number and carries out the shared OK
 * procedure. Most helpers quietly do nothing when the control is absent or of another type. Leave
 * steps are both bound to the focus change and kept in a map, so that OK can run a pending one
 * itself. OK then passes through typed dates, validators and the transfer into the model before
 * the model's own sequence decides how it ends.
 */
#include "dialogs/gui/EditorDialog.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/DialogFieldStates.h"
#include "dialogs/EditorEvents.h"
#include "dialogs/EditorOk.h"
#include "dialogs/gui/CDataFuseigouDlg.h"
#include "dialogs/gui/DialogValidators.h"
#include "dialogs/gui/ReadOnlyFields.h"
#include "dialogs/gui/TypedDates.h"
#include "platform/Seams.h"

void EditorDialog::LoadLayout(wxWindow* parent, const char* name) {
  SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
  wxXmlResource::Get()->LoadDialog(this, parent, wxString::FromUTF8(name));
}

// The controls are named by their number written in decimal, so the lookup is by name and not by
// window id.
wxWindow* EditorDialog::Ctrl(int id) const { return FindWindow(wxString::Format(wxS("%d"), id)); }

void EditorDialog::ShowIds(std::initializer_list<int> ids, bool show) {
  for (int id : ids)
    if (wxWindow* w = Ctrl(id)) w->Show(show);
}

void EditorDialog::SetEditableId(int id, bool editable) {
  if (auto* text = CtrlAs<wxTextCtrl>(id)) SetFieldEditable(*text, editable);
}

void EditorDialog::SetLabelId(int id, const std::string& text) {
  if (auto* label = CtrlAs<wxStaticText>(id)) label->SetLabel(wxString::FromUTF8(text));
}

void EditorDialog::SetTextId(int id, const std::string& text) {
  if (auto* entry = CtrlAs<wxTextCtrl>(id)) entry->ChangeValue(wxString::FromUTF8(text));
}

void EditorDialog::SetNumberId(int id, int value) { SetTextId(id, std::to_string(value)); }

bool EditorDialog::IsTicked(int id) const {
  auto* box = CtrlAs<wxCheckBox>(id);
  return box && box->GetValue();
}

void EditorDialog::Tick(int id, bool on) {
  if (auto* box = CtrlAs<wxCheckBox>(id)) box->SetValue(on);
}

// Absent buttons are counted too, so the result stays the position in ids: with the second of
// three chosen it is 1.
int EditorDialog::RadioValue(std::initializer_list<int> ids) const {
  int index = 0;
  for (int id : ids) {
    if (auto* radio = CtrlAs<wxRadioButton>(id); radio && radio->GetValue()) return index;
    ++index;
  }
  return -1;
}

void EditorDialog::SetRadioValue(std::initializer_list<int> ids, int value) {
  int index = 0;
  for (int id : ids) {
    if (auto* radio = CtrlAs<wxRadioButton>(id)) radio->SetValue(index == value);
    ++index;
  }
}

void EditorDialog::FocusId(int id) {
  wxWindow* w = Ctrl(id);
  // A field the program fills (the additive's name) takes no focus: the picker beside it is what fills it.
  if (w && !w->AcceptsFocusFromKeyboard() && w->GetNextSibling()) w = w->GetNextSibling();
  if (w) GiveFocusBack(w);
}

void EditorDialog::FocusFirst(int id) {
  Bind(wxEVT_INIT_DIALOG, [this, id](wxInitDialogEvent& event) {
    event.Skip();
    // Once shown: before that GTK would put its own first focus over it.
    CallAfter([this, id] {
      if (wxWindow* w = Ctrl(id)) w->SetFocus();
    });
  });
}

void EditorDialog::Relayout() {
  Layout();
  GetSizer()->SetSizeHints(this);
  Fit();
}

void EditorDialog::BindLeave(int id, std::function<bool()> step) {
  wxWindow* field = Ctrl(id);
  if (!field) return;
  m_leaveSteps[field] = step;
  // Once the dialog is closing or no longer modal, the step is skipped and counts as passed, so a
  // late check cannot open a box or pull the focus back.
  BindFieldTest(field, [this, step] { return IsBeingDeleted() || !IsModal() || step(); });
}

bool EditorDialog::CompleteFocusedLeave() {
  DialogFieldStates& states = FieldStatesOf(this);
  // A field left for OK has its test queued still: OK runs it now, and the queued one stands down.
  wxWindow* field = nullptr;
  for (const auto& [w, step] : m_leaveSteps)
    if (states.Queued(w)) field = w;
  // With nothing queued, the focus may still be in a field, as when Enter triggers OK. The walk
  // goes up through the parents because the focus can sit on an inner child of the registered
  // control.
  for (wxWindow* w = FindFocus(); !field && w && w != this; w = w->GetParent())
    if (m_leaveSteps.contains(w)) field = w;
  if (!field) return true;
  states.Drop(field);
  if (m_leaveSteps[field]()) return true;
  states.Hold(field);
  GiveFocusBack(field);
  return false;
}

void EditorDialog::FillEventTitles(wxComboBox* combo, const std::vector<EventTitleItem>& items) {
  combo->Clear();
  for (const EventTitleItem& item : items)
    if (combo->Append(wxString::FromUTF8(item.title)) == wxNOT_FOUND) platform::MessageBox(item.failureText);
  if (!combo->IsListEmpty()) combo->SetSelection(0);
}

// Nothing is validated here, so action may see unfinished input. The controls are refreshed even
// when action returns false.
bool EditorDialog::Step(const std::function<bool()>& action) {
  TransferDataFromWindow();
  const bool ok = action();
  TransferDataToWindow();
  return ok;
}

bool EditorDialog::DatesTaken() { return CompleteFocusedLeave() && TakeTypedDates(this); }

void EditorDialog::FinishOk(const std::function<EditorOk(EditorEvents&)>& okSequence) {
  if (!DatesTaken()) return;
  if (!Validate() || !TransferDataFromWindow()) return;
  EditorEvents events;
  const EditorOk ok = okSequence(events);
  // The sequence may have changed the model even when it did not accept, so the controls are
  // refreshed before the outcome is handled.
  TransferDataToWindow();
  switch (ok.kind) {
    case EditorOk::Kind::close: EndModal(wxID_OK); return;
    case EditorOk::Kind::conflict: {
      CDataFuseigouDlg dlg(this, *ok.conflict);
      dlg.ShowModal();
      return;
    }
    case EditorOk::Kind::refused:
      if (ok.focusId) FocusId(ok.focusId);
      return;
  }
}
