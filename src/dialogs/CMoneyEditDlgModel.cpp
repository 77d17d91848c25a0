/*
 * Copies an expense line into members, lets the dialog change them, and copies them back with
 * ToLine. m_nZeiMode ties the parts together: FromLine or a category pick sets it, and Recalc and
 * InputMode read it. Totals change only when Recalc runs, so a caller that alters an amount or the
 * mode must call it before ToLine.
 */
#include "dialogs/CMoneyEditDlgModel.h"

#include <algorithm>
#include <cctype>

#include "platform/MoneyArithmetic.h"
#include "platform/Seams.h"
#include "records/CMoneyLineData.h"
#include "settings/CSetteiMoneySyumokuFile.h"
#include "settings/CSetteiShopData.h"

CMoneyEditDlgModel::CMoneyEditDlgModel() : m_timeShiharaibi(platform::Now()) {}

// m_nShopNo has no counterpart in the line, so it keeps its value here and ToLine drops it.
void CMoneyEditDlgModel::FromLine(const CMoneyLineData& line) {
  m_strSyumoku = line.m_strSyumoku;
  m_strHinmei = line.m_strHinmei;
  m_strShiharaiSaki = line.m_strTenmei;
  m_nTanka = line.m_nTanka;
  m_dSuuryou = line.m_dSuuryou;
  m_nSyoukei = line.m_nSyoukei;
  m_dSyouhizeiritu = line.m_dZeiritu;
  m_nKingaku = line.m_nGoukeiKingaku;
  m_nSyouhizei = line.m_nSyouhizei;
  m_nZeiMode = line.m_nZeiMode;
  m_strHinban = line.m_strHinban;
  m_strBikou = line.m_strMemo;
  m_timeShiharaibi = line.m_dtShiharaibi;
  m_nKeihi = line.m_nKeihi;
  m_nKingakuKeihiKomi = line.m_nGoukeiKingakuKeihiKomi;
}

void CMoneyEditDlgModel::ToLine(CMoneyLineData& line) const {
  line.m_strSyumoku = m_strSyumoku;
  line.m_strHinmei = m_strHinmei;
  line.m_strTenmei = m_strShiharaiSaki;
  line.m_nTanka = m_nTanka;
  line.m_dSuuryou = m_dSuuryou;
  line.m_nSyoukei = m_nSyoukei;
  line.m_dZeiritu = m_dSyouhizeiritu;
  line.m_nGoukeiKingaku = m_nKingaku;
  line.m_nSyouhizei = m_nSyouhizei;
  line.m_nZeiMode = m_nZeiMode;
  line.m_strHinban = m_strHinban;
  line.m_strMemo = m_strBikou;
  line.m_dtShiharaibi = m_timeShiharaibi;
  line.m_nKeihi = m_nKeihi;
  line.m_nGoukeiKingakuKeihiKomi = m_nKingakuKeihiKomi;
}

void CMoneyEditDlgModel::OnInitDialog() { SetSyumokuCombo(); }

void CMoneyEditDlgModel::Recalc() {
  // Calc works on a copy, so a false result leaves the members untouched. The initialiser follows
  // the field order of Amounts.
  money::Amounts a{m_nTanka, m_nSyoukei, m_nSyouhizei, m_nKingaku, m_nKeihi, m_nKingakuKeihiKomi};
  if (!money::Calc(m_nZeiMode, money::ToHundredths(m_dSuuryou), money::ToHundredths(m_dSyouhizeiritu), a))
    return;
  m_nTanka = a.tanka;
  m_nSyoukei = a.syoukei;
  m_nSyouhizei = a.syouhizei;
  m_nKingaku = a.kingaku;
  // m_nKeihi is not copied back: the expense amount is an input here, and only the total that
  // includes it is taken.
  m_nKingakuKeihiKomi = a.kingakuKeihiKomi;
}

// Builds a new store object at each call and copies the names out, so the list does not depend on
// the local store afterwards.
void CMoneyEditDlgModel::SetSyumokuCombo() {
  CSetteiMoneySyumokuFile store;
  m_aSyumokuItems.clear();
  m_aSyumokuItems.reserve(store.m_SetteiMoneySyumokuDataList.size());
  for (const auto& rec : store.m_SetteiMoneySyumokuDataList) m_aSyumokuItems.push_back(rec->m_strSyumokuName);
  m_nSyumokuSel = FindPrefixAfterFirst(m_aSyumokuItems, m_strSyumoku);
}

// The member takes the item's full text, whereas SetSyumokuCombo may select an item by prefix and
// leave m_strSyumoku as it was. The mode rule compares whole names, so a longer name that merely
// begins with "税" gets mode 0.
void CMoneyEditDlgModel::OnSelchangeSyumoku(int nIndex) {
  if (nIndex < 0 || nIndex >= static_cast<int>(m_aSyumokuItems.size())) return;
  m_nSyumokuSel = nIndex;
  m_strSyumoku = m_aSyumokuItems[static_cast<std::size_t>(nIndex)];
  if (m_strSyumoku == "税")
    m_nZeiMode = 2;
  else if (m_strSyumoku == "会費" || m_strSyumoku == "有料道路" || m_strSyumoku == "駐車場")
    m_nZeiMode = 1;
  else
    m_nZeiMode = 0;
}

bool CMoneyEditDlgModel::OnKillfocusSuuryou() {
  // A refused quantity returns before Recalc, so the totals still belong to the last calculation.
  if (!CheckTwoDecimals(m_dSuuryou, "数量は小数点以下第２位まで ")) return false;
  Recalc();
  return true;
}

void CMoneyEditDlgModel::SelectShop(const CSetteiShopData& shop) {
  m_strShiharaiSaki = shop.m_strShopName;
  m_nShopNo = shop.m_nShopNo;
}

// Changes the name and the list selection only; m_nZeiMode stays.
void CMoneyEditDlgModel::SelectSyumoku(const std::string& strSyumoku) {
  m_strSyumoku = strSyumoku;
  SetSyumokuCombo();
}

// For three items the order tried is 1, 2, 0. With "税", "会費", "税込" and the text "税", item 2 wins
// over the exact match at 0. In a list of one, 1 % 1 gives item 0; an empty list skips the loop,
// so there is no division by zero.
int FindPrefixAfterFirst(const std::vector<std::string>& items, const std::string& text) {
  const std::size_t n = items.size();
  auto startsWith = [&text](const std::string& item) {
    if (item.size() < text.size()) return false;
    return std::equal(text.begin(), text.end(), item.begin(), [](char a, char b) {
      // tolower needs a value in the unsigned char range; bytes of Japanese text may be negative
      // as plain char.
      return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
  };
  for (std::size_t k = 1; k <= n; ++k) {
    const std::size_t i = k % n;
    if (startsWith(items[i])) return static_cast<int>(i);
  }
  return -1;
}
