/*
 * Keeps a list control and a row model in step while a modal dialog is open. The selection lives
 * in both: TakeSelection carries it from control to model before an action, and ShowModel rebuilds
 * the columns, rows, selection, filter entry and buttons from the model afterwards. The
 * constructor only loads the layout and binds events. A derived class must call ShowModel itself
 * once its model is ready, because ShowModel needs virtual methods that are still pure while the
 * base is being constructed.
 */
#include "dialogs/gui/FavouriteListDlg.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/StoreListRows.h"
#include "dialogs/gui/ModelListCtrl.h"
#include "dialogs/gui/WindowPlace.h"

FavouriteListDlg::FavouriteListDlg(wxWindow* parent, StoreListRows& rows, const char* dialogName,
                                   const char* listName, const char* comboName,
                                   const std::vector<std::string>& entries,
                                   const FavouriteButtonNames& buttons)
    : m_rows(rows), m_buttons(buttons) {
  wxXmlResource::Get()->LoadDialog(this, parent, wxString::FromUTF8(dialogName));
  m_list = new ModelListCtrl(
      this, wxXmlResource::GetXRCID(wxString::FromUTF8(listName)),
      [this](long row, long column) { return m_rows.CellText(row, static_cast<int>(column)); });
  // Moves the list into the layout's placeholder of the same name, so that the placeholder's sizer
  // gives it its position and size.
  wxXmlResource::Get()->AttachUnknownControl(wxString::FromUTF8(listName), m_list, this);
  m_combo = dynamic_cast<wxChoice*>(FindWindow(wxString::FromUTF8(comboName)));
  // The position of an entry is its link to the model: OnComboSelchange receives this index and
  // ComboSelection returns one.
  for (const std::string& entry : entries) m_combo->Append(wxString::FromUTF8(entry));

  m_combo->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) {
    OnComboSelchange(event.GetSelection());
    ShowModel();
  });
  m_list->Bind(wxEVT_LIST_COL_CLICK, &FavouriteListDlg::OnLvnColumnclickList, this);
  for (auto type : {wxEVT_LIST_ITEM_SELECTED, wxEVT_LIST_ITEM_DESELECTED})
    m_list->Bind(type, [this](wxListEvent&) { SetButtonStatus(); });
  m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { OnOK(); });
  const std::pair<const char*, void (FavouriteListDlg::*)()> actions[] = {
      {buttons.shinki, &FavouriteListDlg::OnShinki},
      {buttons.hensyuu, &FavouriteListDlg::OnHensyuu},
      {buttons.sakujo, &FavouriteListDlg::OnSakujo},
      {buttons.homePage, &FavouriteListDlg::OnHomePage},
  };
  // The init-capture copies the member pointer into the handler, which outlives the local array.
  for (const auto& [name, action] : actions)
    Bind(
        wxEVT_BUTTON, [this, action = action](wxCommandEvent&) { Act(action); }, XRCID(name));
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
  Bind(wxEVT_CHAR_HOOK, &FavouriteListDlg::OnCharHook, this);
  // The list takes what room the dialog gives it.
  GetSizer()->SetSizeHints(this);
  CentreOverOwner(*this);
}

void FavouriteListDlg::ShowModel() {
  std::vector<std::pair<std::string, int>> columns;
  for (int c = 0; c < m_rows.ColumnCount(); ++c)
    columns.emplace_back(m_rows.ColumnTitle(c), m_rows.ColumnWidth(c));
  const std::vector<std::size_t> selection = m_rows.Selection();  // the list's events would clear it
  m_list->Reset(columns, m_rows.RowCount());
  // Reset has cleared the control, and its events may have emptied the model's selection through
  // SetButtonStatus. Selecting the saved rows sends events that write it back.
  m_list->SelectRows(selection);
  if (!selection.empty())
    m_list->SetItemState(static_cast<long>(selection.front()), wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
  // Setting a wxChoice from code sends no wxEVT_CHOICE, so this does not start another ShowModel.
  m_combo->SetSelection(ComboSelection());
  SetButtonStatus();
  if (wxWindow* ok = FindWindow(wxID_OK); ok->IsEnabled()) ok->SetFocus();
}

void FavouriteListDlg::TakeSelection() { m_rows.SetSelection(m_list->SelectedRows()); }

void FavouriteListDlg::SetButtonStatus() {
  TakeSelection();
  const bool enabled = IsButtonEnabled();
  // The shinki button is left out, so a new record can be made with no row selected.
  for (int id : {static_cast<int>(wxID_OK), XRCID(m_buttons.hensyuu), XRCID(m_buttons.sakujo),
                 XRCID(m_buttons.homePage)})
    FindWindow(id)->Enable(enabled);
}

// The pointers name pure virtual methods, so the call lands in the derived dialog's override.
void FavouriteListDlg::Act(void (FavouriteListDlg::*action)()) {
  TakeSelection();
  (this->*action)();
  ShowModel();
}

void FavouriteListDlg::OnOK() {
  // The list's Enter on a focused but unselected row also lands here.
  if (!FindWindow(wxID_OK)->IsEnabled()) return;
  TakeSelection();
  // When OnChoose returns false the dialog stays open with its selection.
  if (OnChoose()) EndModal(wxID_OK);
}

void FavouriteListDlg::OnCharHook(wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  const bool enter = key == WXK_RETURN || key == WXK_NUMPAD_ENTER;
  // Enter on another focused button presses that button; anywhere else it is the default button OK,
  // which does nothing while it is disabled (no row selected), as a click on it does nothing.
  auto* button = dynamic_cast<wxButton*>(FindFocus());
  if (!enter || (button && button->GetId() != wxID_OK)) {
    // Skipping passes the key on to the focused control.
    event.Skip();
    return;
  }
  OnOK();
}

void FavouriteListDlg::OnLvnColumnclickList(wxListEvent& event) {
  TakeSelection();
  // Handling the click may change which rows the selected records stand at, so the selection goes
  // in before and is read back after.
  m_rows.OnLvnColumnclickList(event.GetColumn());
  m_list->SelectRows(m_rows.Selection());
  m_list->Refresh();
}
