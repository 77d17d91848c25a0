/*
 * Adapts the favourite-list base to oils. The filter exists twice, as the name m_strOilType and as
 * the number m_wOilType, and IsShown compares the number. Any change of the name therefore has to
 * pass through StrToWordOilType before the list is filled.
 */
#include "dialogs/COkiniiriOilDlgModel.h"

#include "dialogs/FieldChecks.h"
#include "platform/Seams.h"
#include "tables/ConstStrings.h"

namespace {

// Enter with no row selected does nothing: no text is shown.
const FavouriteListTexts kTexts{"", "Pos値がNULLです。m_ctrListOkiniiriOil.GetFirstSelectedItemPosition()"};

}  // namespace

COkiniiriOilDlgModel::COkiniiriOilDlgModel()
    : FavouriteListDlgModel(m_pSetteiOilFile, m_strOilType, m_pSetteiOilData, kTexts) {}
COkiniiriOilDlgModel::~COkiniiriOilDlgModel() = default;

void COkiniiriOilDlgModel::OnInitDialog() {
  // Must come before OpenList, or the rows would be chosen by the previous number.
  StrToWordOilType();
  OpenList();
  SelectFirstRow();
}

std::vector<std::string> COkiniiriOilDlgModel::ComboEntries() const {
  return {g_strOilTypeName.begin(), g_strOilTypeName.end()};
}

std::string COkiniiriOilDlgModel::ColumnTitle(int nColumn) const {
  const CSetteiOilData any;
  return any.GetListColumnData(nColumn);
}

void COkiniiriOilDlgModel::StrToWordOilType() {
  // The position in the name table is the type number: the name at entry 2 gives 2.
  if (const int index = dialogs::EntryIndex(g_strOilTypeName, m_strOilType); index >= 0)
    m_wOilType = static_cast<WORD>(index);
}

void COkiniiriOilDlgModel::OnBnClickedButtonShinki(const ShinkiRunner& run) {
  if (m_strOilType.empty()) {
    platform::MessageBox("オイル種を選択してください。");
    return;
  }
  if (RunEditor(run, &Base::OnBnClickedButtonShinki)) ShowEditorType();
}

void COkiniiriOilDlgModel::OnBnClickedButtonHensyuu(const ShinkiRunner& run) {
  if (RunEditor(run, &Base::OnBnClickedButtonHensyuu)) ShowEditorType();
}

// Wraps the runner to note its answer while still returning it to the base action. If the action
// never calls the editor, confirmed stays false and the caller leaves the list alone.
bool COkiniiriOilDlgModel::RunEditor(const ShinkiRunner& run, void (Base::*action)(const ShinkiRunner&)) {
  bool confirmed = false;
  (this->*action)([&](COkiniiriOilShinkiDlgModel& editor) { return confirmed = run(editor); });
  return confirmed;
}

void COkiniiriOilDlgModel::ShowEditorType() {
  StrToWordOilType();
  SetListData();
  SelectFirstRow();
}

void COkiniiriOilDlgModel::PresetEditor(COkiniiriOilShinkiDlgModel& editor, const std::string& filter) const {
  editor.m_strOilType = filter;
  // The list's number is the fallback: StrToWordOilType replaces it only when the filter name is
  // in the table.
  editor.m_wOilType = m_wOilType;
  editor.StrToWordOilType();
}

void COkiniiriOilDlgModel::ToRecord(const COkiniiriOilShinkiDlgModel& editor, CSetteiOilData& oil) const {
  editor.ToOilData(oil);
}

// Name and number are taken together from the record, without a table lookup, so they match the
// chosen oil.
void COkiniiriOilDlgModel::OnChosen(const CSetteiOilData& oil) {
  m_strOilType = oil.m_strOilSyurui;
  m_wOilType = oil.m_wOilType;
}
