/*
 * Edits an array of money lines, a count and a total that the caller owns and this class holds by
 * reference. Slots 0 to count - 1 are in use without gaps, and Add, Replace and Delete end in
 * Refill, so the total follows each change made through them. Add and Replace ignore a line that
 * has no place without a word; CanAdd is the call that tells the user the list is full.
 */
#include "dialogs/MoneyLineList.h"

#include <algorithm>

#include "platform/Seams.h"
#include "platform/StringHelpers.h"

namespace {

// The position of a column here is the nSubItem that CellText switches on, so both must change
// together.
constexpr MoneyLineList::Columns kSoukouColumns = {{
    {"品名", 120},
    {"品番", 90},
    {"単価", 60},
    {"数量", 60},
    {"小計", 60},
    {"消費税(外税)", 80},
    {"合計金額", 60},
    {"経費", 60},
    {"合計金額経費込み", 60},
    {"店名", 80},
    {"支払日", 140},
    {"種別", 60},
    {"備考", 200},
}};

// The wizard's page shows the same columns but for the narrower tax column.
constexpr MoneyLineList::Columns WithTaxColumn(MoneyLineList::Columns columns, MoneyLineList::Column tax) {
  // Index 5 is the tax column, case 5 in CellText. The array came by value, so kSoukouColumns
  // keeps its own width and title.
  columns[5] = tax;
  return columns;
}

}  // namespace

const MoneyLineList::Owner MoneyLineList::kSoukouDlg = {
    kSoukouColumns, "Bad  code nSubItem :void CEditSoukouDlg::SetListMoneyData2Soukou(void)  "};

const MoneyLineList::Owner MoneyLineList::kTeikiMoneyPPage = {
    WithTaxColumn(kSoukouColumns, {"消費税", 60}),
    "Bad  code nSubItem :void CEditTeikiMoneyPPage::SetListMoneyData2(void)  "};

std::string MoneyLineList::CellText(int slot, int nSubItem) const {
  const CMoneyLineData& line = Line(slot);
  switch (nSubItem) {
    case 0: return line.m_strHinmei;
    case 1: return line.m_strHinban;
    case 2: return IntToStr(line.m_nTanka);
    case 3: return FormatDouble2Zero(line.m_dSuuryou);
    case 4: return IntToStr(line.m_nSyoukei);
    case 5: return IntToStr(line.m_nSyouhizei);
    case 6: return IntToStr(line.m_nGoukeiKingaku);
    case 7: return IntToStr(line.m_nKeihi);
    case 8: return IntToStr(line.m_nGoukeiKingakuKeihiKomi);
    case 9: return line.m_strTenmei;
    case 10: return line.m_dtShiharaibi.Format("%Y 年 %m月 %d日(%a)");
    case 11: return line.m_strSyumoku;
    case 12: return line.m_strMemo;
    default: platform::FatalError(m_owner.badColumnText);
  }
}

int MoneyLineList::Refill() {
  // Summed anew from zero over the slots in use, so an earlier total never matters; lines of 1100
  // and 550 give 1650, an empty list 0.
  m_nGoukei = 0;
  for (int i = 0; i < m_nCount; ++i) m_nGoukei += Line(i).m_nGoukeiKingakuKeihiKomi;
  return m_nGoukei;
}

CMoneyLineData MoneyLineList::NewLine(double dDefaultZeiritu, const COleDateTime& shiharaibi) {
  CMoneyLineData line;
  line.m_dSuuryou = 1.0;
  line.m_dZeiritu = dDefaultZeiritu;
  line.m_nZeiMode = 2;
  line.m_dtShiharaibi = shiharaibi;
  return line;
}

bool MoneyLineList::CanAdd() const {
  if (m_nCount < kMaxLines) return true;
  platform::MessageBox("ﾃﾞｰﾀの入力は５０個までです。");
  return false;
}

void MoneyLineList::Add(const CMoneyLineData& line) {
  // The bound of CanAdd again, without its message: at a count of 50 the write below would land
  // past the last slot, 49.
  if (m_nCount >= kMaxLines) return;
  m_lines[static_cast<std::size_t>(m_nCount)] = line;
  ++m_nCount;
  Refill();
}

void MoneyLineList::Replace(int slot, const CMoneyLineData& line) {
  if (slot < 0 || slot >= m_nCount) return;
  m_lines[static_cast<std::size_t>(slot)] = line;
  Refill();
}

bool MoneyLineList::Delete(int slot) {
  if (platform::MessageBox("削除してもよろしいですか？", platform::MB_OKCANCEL) != platform::IDOK)
    return false;
  // A slot outside the lines in use would give the move below a wrong range, so it leaves the list
  // as it is.
  if (slot < 0 || slot >= m_nCount) return false;
  std::move(m_lines.begin() + slot + 1, m_lines.begin() + m_nCount, m_lines.begin() + slot);
  // The freed slot reads as a cleared line: numbers 0, texts empty, date 0.
  m_lines[static_cast<std::size_t>(m_nCount - 1)] = CMoneyLineData();
  // Lowered after the clearing, which needs the old count, and before Refill, which must sum the
  // new one.
  --m_nCount;
  Refill();
  return true;
}
