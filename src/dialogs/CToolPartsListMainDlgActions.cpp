// The moves of the parts list: register, copy, order, receive, back one state, edit, delete, use.
#include <algorithm>

#include "dialogs/CToolEditOderPartsDlgModel.h"
#include "dialogs/CToolEditStockPartsDlgModel.h"
#include "dialogs/CToolPartsListMainDlgModel.h"
#include "dialogs/CToolPartsOderDlgModel.h"
#include "dialogs/CToolPartsSuuryouDlgModel.h"
#include "platform/MoneyArithmetic.h"
#include "platform/Seams.h"
#include "settings/CSetteiPartsData.h"
#include "settings/CSetteiPartsFile.h"

namespace {

using PartsList = std::vector<std::unique_ptr<CSetteiPartsData>>;

const char kNoPosText[] = "Pos値がNULLです。CToolPartsListMainDlg::EditPartsDataTouroku(void)";
const char kNoSelectionText[] =
    "アイテムが選択されていません。開発者へ連絡してください。CToolPartsListMainDlg::OnBnClickedOk() ";
const char kImpossibleText[] =
    "ありえない状況です。開発者へ連絡してください。CToolPartsListMainDlg::OnBnClickedOk() ";
const char kUseQuestion[] =
    "選択した分のパーツは、パーツリストへ戻すことができなくなりますがよろしいですか？";
const char kDeleteQuestion[] = "削除してもよろしいですか？";
const char kTugiZaikoText[] = "ﾊﾟｰﾂを使用するにはﾏﾈｰﾍﾟｰｼﾞでの操作で行います。";
// Indexed by the tab number. Tab 0 has no earlier state, and OnBnClickedButtonMaeniModosu()
// returns before reading its null entry.
const char* const kModosuQuestion[4] = {
    nullptr,
    "発注前の状態へ戻してもよろしいですか？",
    "発注中の状態へ戻してもよろしいですか？",
    "ｽﾄｯｸの状態へ戻してもよろしいですか？\n\n使用したときのデータには反映されませ\nんので、この部品を使用した"
    "事を取り消\nしたい場合は、そのデータを直接修正す\nる必要があります。",
};

// The parts at these positions (in this order) go to the tail, or to the head; the others keep
// their order. One pass over the list.
void MoveParts(PartsList& list, const std::vector<std::size_t>& indices, bool toHead) {
  // The indices must lie within the list and be distinct: a repeated one would move an emptied
  // pointer and leave a null entry. Moving 0 and 2 of A B C D to the tail gives B D A C. Only the
  // pointers move, so references to the parts themselves stay valid.
  std::vector<bool> moving(list.size(), false);
  for (std::size_t i : indices) moving[i] = true;
  PartsList moved, kept;
  for (std::size_t i : indices) moved.push_back(std::move(list[i]));
  for (std::size_t i = 0; i < list.size(); ++i)
    if (!moving[i]) kept.push_back(std::move(list[i]));
  list.clear();
  PartsList& first = toHead ? moved : kept;
  PartsList& second = toHead ? kept : moved;
  for (auto& p : first) list.push_back(std::move(p));
  for (auto& p : second) list.push_back(std::move(p));
}

}  // namespace

// Splits a part in two by quantity, in hundredths. The argument keeps the used quantity and the
// returned part gets the remainder: 3.00 with usedN100 = 100 becomes 1.00 and 2.00. The caller
// sets the states and puts the returned part into the list.
std::unique_ptr<CSetteiPartsData> SplitPartsData(CSetteiPartsData& used, std::int64_t usedN100) {
  const std::int64_t whole = money::ToHundredths(used.m_dSuuryou);
  auto rest = std::make_unique<CSetteiPartsData>();
  rest->Copy(&used);
  rest->m_dSuuryou = money::FromHundredths(whole - usedN100);
  used.m_dSuuryou = money::FromHundredths(usedN100);
  if (used.m_iZeiMode == 1) {
    // The total entered is shared by quantity; modes 0 and 2 start again from the unit price.
    const std::int64_t total = used.m_iGoukeiKingaku;
    // Multiplied in 64 bits before dividing, so that the product does not overflow an int; a zero
    // quantity avoids the division. The share is cut to whole yen and the remainder takes the
    // difference, so nothing is lost: 1000 yen with 1.00 of 3.00 used gives 333 and 667.
    const auto usedTotal = static_cast<int>(whole == 0 ? total : total * usedN100 / whole);
    used.m_iGoukeiKingaku = usedTotal;
    rest->m_iGoukeiKingaku = static_cast<int>(total - usedTotal);
  }
  // The expenses stay whole with the used part, so they are not counted twice. Both prices are
  // calculated only after quantity, total and expenses are final.
  rest->m_iKeihi = 0;
  rest->CalcPrice();
  used.CalcPrice();
  return rest;
}

void CToolPartsListMainDlgModel::OnBnClickedButtonPartsTouroku() { AddPartsOkiniiri(false); }

// Adds a part in state 0, either blank or, with bCopy, starting from the first selected one. The
// new record joins the list only after the dialog was accepted, so cancelling leaves the list
// unchanged.
void CToolPartsListMainDlgModel::AddPartsOkiniiri(bool bCopy) {
  auto part = std::make_unique<CSetteiPartsData>();
  if (bCopy) {
    if (m_selection.empty()) return;
    part->Copy(&Part(m_rows[m_selection.front()]));
  }
  CToolEditOderPartsDlgModel dlg;
  dlg.FromPartsData(*part);
  // A part registered anew starts as "部品"; a copy keeps the used part's category.
  if (!bCopy) dlg.m_strSyumoku = CToolEditOderPartsDlgModel::kShinkiSyumoku;
  if (!m_dialogs.editOderParts || !m_dialogs.editOderParts(dlg)) return;
  part->m_dtKoushinNichiji = part->m_dtTourokuNichiji = platform::Now();
  dlg.ToPartsData(*part);
  // ToPartsData() does not write the state, so it is set here, whatever the source of a copy had.
  // The number follows the highest known one.
  part->m_iPartsJoutai = 0;
  part->m_nPartsNo = static_cast<int>(m_dwMaxNo + 1);
  settei::InsertHead(m_pSetteiPartsFile->m_SetteiPartsDataList, std::move(part));
  SetListData();
}

// The tab decides the next step: order, receive, a hint for stock, or register a used part again
// as a copy.
void CToolPartsListMainDlgModel::OnBnClickedButtonTugi() {
  switch (m_iTab) {
    case 0: SetPartsOder(); break;
    case 1: SetPartsStock(); break;
    case 2: platform::MessageBox(kTugiZaikoText); break;
    case 3: AddPartsOkiniiri(true); break;
  }
}

// Orders all selected parts with one shop and one order date, taken from a single dialog.
void CToolPartsListMainDlgModel::SetPartsOder() {
  if (m_selection.empty()) return;
  CToolPartsOderDlgModel dlg;
  if (!m_dialogs.partsOder || !m_dialogs.partsOder(dlg)) return;
  const COleDateTime now = platform::Now();
  // Positions are collected once and used for both the changes and the move; they refer to the
  // list before its order changes.
  const std::vector<std::size_t> indices = SelectedIndices();
  for (std::size_t i : indices) {
    CSetteiPartsData& part = Part(i);
    part.m_strShopName = dlg.m_strShopName;
    part.m_dtHacchuubi = dlg.m_timeHacchuubi;
    part.m_dtKoushinNichiji = now;
    part.m_iPartsJoutai = 1;
  }
  MoveParts(m_pSetteiPartsFile->m_SetteiPartsDataList, indices, false);
  SetListData();
}

// Receives only the first selected part, since prices are entered for each part separately.
void CToolPartsListMainDlgModel::SetPartsStock() {
  if (m_selection.empty()) return;
  const std::size_t index = m_rows[m_selection.front()];
  CSetteiPartsData& part = Part(index);
  CToolEditStockPartsDlgModel dlg;
  dlg.FromPartsData(part);
  if (!m_dialogs.editStockParts || !m_dialogs.editStockParts(dlg)) return;
  part.m_dtKoushinNichiji = platform::Now();
  dlg.ToPartsData(part);
  // The braces make a list of one position. SetListData() follows because the move makes the
  // positions in m_rows out of date.
  MoveParts(m_pSetteiPartsFile->m_SetteiPartsDataList, {index}, true);
  SetListData();
}

// Sends the selected parts one state back and clears what the later step had filled in: shop and
// order date from tab 1, purchase data and money from tab 2, the date of use from tab 3. The new
// state is the tab number less one, so parts on tab 3 get state 2.
void CToolPartsListMainDlgModel::OnBnClickedButtonMaeniModosu() {
  if (m_iTab == 0 || m_selection.empty()) return;
  if (platform::MessageBox(kModosuQuestion[m_iTab], platform::MB_OKCANCEL) != platform::IDOK) return;
  const COleDateTime now = platform::Now();
  const COleDateTime empty = COleDateTime::EmptyDate();
  for (std::size_t i : SelectedIndices()) {
    CSetteiPartsData& part = Part(i);
    switch (m_iTab) {
      case 1:
        part.m_strShopName.clear();
        part.m_dtHacchuubi = empty;
        break;
      case 2:
        part.m_dtKounyuubi = part.m_dtShiharaibi = empty;
        part.m_iZeiMode = 0;
        part.m_iSyoukei = part.m_iTanka = part.m_iSyouhizei = part.m_iGoukeiKingaku = 0;
        part.m_iKeihi = part.m_iGoukeiKingakuKeihiKomi = 0;
        break;
      case 3: part.m_dtShiyoubi = empty; break;
    }
    part.m_dtKoushinNichiji = now;
    part.m_iPartsJoutai = m_iTab - 1;
  }
  SetListData();
}

void CToolPartsListMainDlgModel::EditPartsDataTouroku() {
  if (m_selection.empty()) {
    platform::MessageBox(kNoPosText);
    return;
  }
  // Edits the first selected part in place; its state and its position in the list do not change.
  CSetteiPartsData& part = Part(m_rows[m_selection.front()]);
  CToolEditOderPartsDlgModel dlg;
  dlg.FromPartsData(part);
  if (!m_dialogs.editOderParts || !m_dialogs.editOderParts(dlg)) return;
  part.m_dtKoushinNichiji = platform::Now();
  dlg.ToPartsData(part);
  SetListData();
}

void CToolPartsListMainDlgModel::OnBnClickedButtonSakujo() {
  if (m_selection.empty()) return;
  if (platform::MessageBox(kDeleteQuestion, platform::MB_OKCANCEL) != platform::IDOK) return;
  auto& list = m_pSetteiPartsFile->m_SetteiPartsDataList;
  // Positions are marked first and the list is rebuilt in one pass, because erasing one by one
  // would shift the positions still to be deleted. The marked records are destroyed when kept
  // replaces the list.
  std::vector<bool> gone(list.size(), false);
  for (std::size_t i : SelectedIndices()) gone[i] = true;
  PartsList kept;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (!gone[i]) kept.push_back(std::move(list[i]));
  list = std::move(kept);
  SetListData();
}

// Uses up the first selected stock part, wholly or partly, and returns true only when that was
// done. Each refusal or cancelled question returns before any record is changed.
bool CToolPartsListMainDlgModel::OnBnClickedOk() {
  if (!m_bShiyouMode || m_iTab != 2) return false;
  if (m_selection.empty()) {
    platform::MessageBox(kNoSelectionText);
    return false;
  }
  const std::size_t index = m_rows[m_selection.front()];
  CSetteiPartsData* part = &Part(index);
  const std::int64_t whole = money::ToHundredths(part->m_dSuuryou);
  CToolPartsSuuryouDlgModel dlg;
  // The full quantity is proposed, so accepting it unchanged uses the whole part.
  dlg.m_dSuuryou = dialogs::Quantity::Of(whole);
  dlg.SetZenSuuryou(whole);
  if (!m_dialogs.partsSuuryou || !m_dialogs.partsSuuryou(dlg)) return false;
  if (platform::MessageBox(kUseQuestion, platform::MB_OKCANCEL) != platform::IDOK) return false;
  const dialogs::Quantity chosen = dlg.m_dSuuryou;
  // The quantity dialog refuses these; should one come through, nothing is used.
  if (chosen.IsAbove(whole) || chosen.n100 <= 0 || !chosen.HasAtMostTwoDecimals()) {
    platform::MessageBox(kImpossibleText);
    return false;
  }
  const COleDateTime now = platform::Now();
  // Only a partial use splits: 1.00 of 3.00 leaves a new stock part of 2.00, while 3.00 of 3.00
  // just changes the state.
  if (chosen.n100 < whole) {
    std::unique_ptr<CSetteiPartsData> rest = SplitPartsData(*part, chosen.n100);
    rest->m_iPartsJoutai = 2;
    rest->m_dtKoushinNichiji = now;
    auto& list = m_pSetteiPartsFile->m_SetteiPartsDataList;
    // The remainder takes the old position and pushes the used part down by one. From here index
    // names the remainder, so the code goes on with the pointer part, which stays valid because
    // the list holds pointers.
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(rest));
  }
  part->m_iPartsJoutai = 3;
  part->m_dtShiyoubi = m_timeShiyoubi;
  part->m_dtKoushinNichiji = now;
  m_pSetteiPartsFile->SaveSetteiFile();
  // The caller's result is a separate record, filled after the state and dates are final, and does
  // not depend on the list being rebuilt.
  m_pSetteiPartsData = std::make_unique<CSetteiPartsData>();
  m_pSetteiPartsData->Copy(part);
  SetListData();
  return true;
}

void CToolPartsListMainDlgModel::OnBnClickedCancel() {
  // Closing without using a part still saves the list; without a loaded file there is nothing to
  // save.
  if (m_pSetteiPartsFile) m_pSetteiPartsFile->SaveSetteiFile();
}
