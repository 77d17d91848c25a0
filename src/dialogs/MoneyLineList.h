#pragma once
// The expense list of an editor: up to 50 money lines kept slot by slot with a count in use, their
// 13 list columns and the sum of their totals with expenses. The editor owns the lines; the list works
// on them in place, with the column titles, widths and internal-error text of that editor.
#include <array>
#include <string>

#include "platform/DateTime.h"
#include "records/CMoneyLineData.h"

class MoneyLineList {
 public:
  static constexpr int kMaxLines = 50;
  static constexpr int kColumnCount = 13;
  using Lines = std::array<CMoneyLineData, kMaxLines>;

  struct Column {
    const char* title;
    int width;  ///< pixels
  };
  using Columns = std::array<Column, kColumnCount>;
  /// What differs between the editors that show such a list.
  struct Owner {
    Columns columns;
    const char* badColumnText;  ///< the internal error of a column outside 0 to 12, naming the editor
  };
  /// The driving dialog's expense list.
  static const Owner kSoukouDlg;
  /// The maintenance wizard's money page.
  static const Owner kTeikiMoneyPPage;

  MoneyLineList(const Owner& owner, Lines& lines, int& nCount, int& nGoukei)
      : m_owner(owner), m_lines(lines), m_nCount(nCount), m_nGoukei(nGoukei) {}

  const Columns& GetColumns() const { return m_owner.columns; }

  int Count() const { return m_nCount; }
  const CMoneyLineData& Line(int slot) const { return m_lines[static_cast<std::size_t>(slot)]; }

  /// The text of one cell; a column outside 0 to 12 is an internal error that ends the program.
  std::string CellText(int slot, int nSubItem) const;
  /// The total of the lines in use (what the list shows as it is refilled), also kept in the editor.
  int Refill();

  /// A new line: quantity 1, ZeiMode 2, the default tax rate, amounts 0, texts empty, the payment date.
  static CMoneyLineData NewLine(double dDefaultZeiritu, const COleDateTime& shiharaibi);
  /// True when one more line fits; otherwise says so.
  bool CanAdd() const;
  /// Puts the line after the last one (when it fits) and refills.
  void Add(const CMoneyLineData& line);
  /// Replaces the line of a slot in use and refills.
  void Replace(int slot, const CMoneyLineData& line);
  /// Asks; on OK with a slot in use, the later lines move up, the last one is cleared and the count
  /// falls by one. True when a line went.
  bool Delete(int slot);

 private:
  const Owner& m_owner;
  Lines& m_lines;
  int& m_nCount;
  int& m_nGoukei;
};
