#pragma once
// The grand total of the money lines under one condition (period and event title), per category slot.
#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/Archive.h"

/// The 32 category names of a grand-total row. The rows made from the same category slots share one
/// copy (there are thousands of rows and the names rarely change); a change makes the row its own.
class SyumokuNames {
 public:
  static constexpr std::size_t kCount = 32;
  using Names = std::array<std::string, kCount>;

  SyumokuNames() : m_pNames(Blank()) {}
  /// Shares the names of another row or collection.
  void Share(const std::shared_ptr<const Names>& pNames) { m_pNames = pNames; }
  const std::shared_ptr<const Names>& Shared() const { return m_pNames; }
  SyumokuNames& operator=(const Names& names) {
    m_pNames = std::make_shared<const Names>(names);
    return *this;
  }
  /// Every name set to text.
  void fill(const std::string& text) {
    auto names = std::make_shared<Names>();
    names->fill(text);
    m_pNames = std::move(names);
  }

  const std::string& operator[](std::size_t k) const { return (*m_pNames)[k]; }
  const Names& Get() const { return *m_pNames; }
  std::size_t size() const { return kCount; }
  bool operator==(const Names& names) const { return *m_pNames == names; }
  bool operator==(const SyumokuNames& o) const { return *m_pNames == *o.m_pNames; }

 private:
  static const std::shared_ptr<const Names>& Blank() {
    static const std::shared_ptr<const Names> blank = std::make_shared<const Names>();
    return blank;
  }
  std::shared_ptr<const Names> m_pNames;
};

/// The code page bytes of the category names of rows written one after another: the rows that share
/// one copy of the names have them converted once.
class SyumokuNameBytes {
 public:
  const std::array<std::string, SyumokuNames::kCount>& Of(const SyumokuNames& names);

 private:
  std::shared_ptr<const SyumokuNames::Names> m_pNames;  ///< held, so that no other copy takes its address
  std::array<std::string, SyumokuNames::kCount> m_bytes;
  std::string m_scratch;
};

class CMoneySougouSyuukeiData : public CObject {
  TAV_DECLARE_SERIAL(CMoneySougouSyuukeiData)

 public:
  /// The money category slots: 0 all categories, then the tab categories, then "その他の種目".
  static constexpr int kSyumokuCount = static_cast<int>(SyumokuNames::kCount);

  /// See Init.
  CMoneySougouSyuukeiData() = default;
  CMoneySougouSyuukeiData(const CMoneySougouSyuukeiData&) = default;
  CMoneySougouSyuukeiData& operator=(const CMoneySougouSyuukeiData&) = default;
  CMoneySougouSyuukeiData(CMoneySougouSyuukeiData&&) = default;
  CMoneySougouSyuukeiData& operator=(CMoneySougouSyuukeiData&&) = default;

  /// Every field 0, 0.0 (valid) or empty, but m_nDataReserved1 1.
  void Init() { *this = CMoneySougouSyuukeiData(); }
  /// True when the row carries these four keys (texts compared byte for byte).
  bool HasKeys(const std::string& strSyubetu, const std::string& strKikanName,
               const std::string& strEventTitle, int nSyuukeiKind) const {
    return m_nSyuukeiKind == nSyuukeiKind && m_strSyuukeiKikanName == strKikanName &&
           m_strEventTitleJouken == strEventTitle && m_strSyuukeiSyubetu == strSyubetu;
  }

  /// The text of list column 0 to 35 (period, title, start, end, the 32 amounts); a column beyond them
  /// is told and reads "エラー".
  std::string GetListData(int nSubItem) const;

  /// WORD 1, the period, the reserved fields, the line count, the stamp, the keys, then 32 times the
  /// amount and the category name. Loading changes nothing unless all was read.
  void Serialize(CArchive& ar) override;
  /// The storing half of Serialize, with the category names' bytes from nameBytes.
  void Store(CArchive& ar, SyumokuNameBytes& nameBytes) const;

  COleDateTime m_timeKikanKaishi;
  COleDateTime m_timeKikanSyuuryou;
  COleDateTime m_timeDataReserved1;
  COleDateTime m_timeDataReserved2;
  int m_nDataReserved1 = 1;
  int m_nDataReserved2 = 0;
  int m_nSyuukeiLineCount = 0;
  COleDateTime m_timeSyuukei;       ///< when the last line was added
  std::string m_strSyuukeiSyubetu;  ///< "イベントタイトル別"
  std::string m_strSyuukeiKikanName;
  std::string m_strEventTitleJouken;
  int m_nSyuukeiKind = 0;  ///< 0 whole period, 1 year, 2 quarter, 3 month, 4 user period
  std::array<int, kSyumokuCount> m_nSyumokuKingaku{};  ///< totals with expenses; slot 0 all lines
  SyumokuNames m_strSyumokuName;                       ///< the collection's slots when the row was made
};
