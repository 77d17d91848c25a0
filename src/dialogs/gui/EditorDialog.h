#pragma once
// What the entry editors and the money-line dialog share on the window side: controls found by their
// resource numbers, groups shown and hidden with a new layout, radio groups, the leave steps of fields
// (also run by OK for the field that has the focus), the event-title combo and the conflict dialog.
#include <wx/dialog.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

struct EventTitleItem;
struct EditorOk;
class EditorEvents;
class wxComboBox;

class EditorDialog : public wxDialog {
 protected:
  EditorDialog() = default;
  /// Loads the XRC dialog of that name and validates recursively.
  void LoadLayout(wxWindow* parent, const char* name);

  /// The control of that resource number.
  wxWindow* Ctrl(int id) const;
  template <class T>
  T* CtrlAs(int id) const {
    return dynamic_cast<T*>(Ctrl(id));
  }
  void ShowIds(std::initializer_list<int> ids, bool show);
  void SetEditableId(int id, bool editable);
  void SetLabelId(int id, const std::string& text);
  void SetTextId(int id, const std::string& text);
  void SetNumberId(int id, int value);
  bool IsTicked(int id) const;
  void Tick(int id, bool on);
  /// The index of the chosen button of a radio group, or -1.
  int RadioValue(std::initializer_list<int> ids) const;
  void SetRadioValue(std::initializer_list<int> ids, int value);
  /// The focus on a control with its text selected.
  void FocusId(int id);
  /// The control that has the focus when the dialog opens: the first a user fills.
  void FocusFirst(int id);
  /// Lays the dialog out again after groups were shown or hidden.
  void Relayout();

  /// step runs after the field was left (after the focus change, so its boxes never run inside a focus
  /// event); when it returns false the field takes the focus back. OK runs it first for the focused field.
  void BindLeave(int id, std::function<bool()> step);
  /// The leave step of the field just left or the focused one, as OK needs it; false when it refused.
  bool CompleteFocusedLeave();
  /// That leave step, then the typed dates (TakeTypedDates): false when one refused, or a date's step
  /// changed what the dialog shows. OK and every button that opens a dialog of its own ask it first.
  bool DatesTaken();

  /// The combo's items, each insertion failure told with its item's text.
  static void FillEventTitles(wxComboBox* combo, const std::vector<EventTitleItem>& items);
  /// Controls into the model, then action, then the model back into the controls; action's result.
  bool Step(const std::function<bool()>& action);
  /// OK of an entry editor: the focused field's leave step, the bounds, the model's OK sequence over
  /// "MyEvent.dat", then the conflict dialog, the focus on a refused field, or the end with OK.
  void FinishOk(const std::function<EditorOk(EditorEvents&)>& okSequence);

 private:
  std::map<wxWindow*, std::function<bool()>> m_leaveSteps;
};
