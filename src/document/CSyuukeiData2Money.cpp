/*
 * Holds the money rows and category slots of a car and moves them to and from its totals file or a
 * .car archive. Line rows live either in the list or in a source that makes them on demand;
 * counting, walking and storing ask the source first and use the list only when there is none.
 * Grand-total rows are found or created by key and share one block of category names. The category
 * slots are filled from the settings on construction and replaced by the stored ones on a load.
 */
#include "document/CSyuukeiData2Money.h"

#include <utility>

#include "document/SyuukeiArchive.h"
#include "platform/Archive.h"
#include "platform/Seams.h"
#include "settings/CSetteiMoneySyumokuFile.h"
#include "tables/ConstStrings.h"

namespace {
const SyuukeiFileTexts kTexts{"CSyuukeiData2Money", "SaveSyuukeiData2File(void)",
                              "LoadSyuukeiData2File(void)", "SyuukeiData2"};
const char kIchiran[] = "一覧";
// Slot 0 and the closing slot take two of the 32, which leaves 30 for the tab categories.
constexpr int kTabSyumokuMax = 30;
}  // namespace

CSyuukeiData2Money::CSyuukeiData2Money(BOOL bMoneySyuukeiSyousai) : m_file(kTexts) {
  ReadPath();
  SetSyuukeiSyousai(bMoneySyuukeiSyousai);
  InitMoneySyumoku();
}

void CSyuukeiData2Money::ReadPath() { m_strDataPath = m_file.ReadPath(); }

void CSyuukeiData2Money::SetSyuukeiSyousai(BOOL bMoneySyuukeiSyousai) {
  if (bMoneySyuukeiSyousai != 0 && bMoneySyuukeiSyousai != 1)
    platform::FatalError(
        "Bad bMoneySyuukeiSyousai :CSyuukeiData2Money::CSyuukeiData2Money( BOOL bMoneySyuukeiSyousai )");
  m_bMoneySyuukeiSyousai = bMoneySyuukeiSyousai;
  m_strFileName = bMoneySyuukeiSyousai ? kFileNameSyousai : kFileName;
}

void CSyuukeiData2Money::InitMoneySyumoku() {
  // Clears names from an earlier fill, which would otherwise remain behind the closing slot when
  // there are now fewer categories.
  m_strSyumokuName.fill(std::string());
  m_strSyumokuName[0] = kIchiran;
  CSetteiMoneySyumokuFile store;
  int k = 1;
  for (const auto& syumoku : store.m_SetteiMoneySyumokuTabDataList) {
    if (k > kTabSyumokuMax) {
      platform::MessageBox(
          "CSyuukeiData2Money::InitMoneySyumoku() "
          "nCountSyumokuが配列数を超えています。開発者へ連絡してください。");
      continue;
    }
    m_strSyumokuName[k++] = syumoku->m_strSyumokuName;
  }
  // The closing slot follows the last tab category directly. With 3 categories they take slots 1
  // to 3 and this is slot 4; with 30 it is slot 31, the last one.
  m_strSyumokuName[k] = g_strMoneySyumokuSonota;
  m_nCountSyumoku = k;
}

int CSyuukeiData2Money::GetMoneySyumokuIndex(const std::string& strSyumoku) const {
  // Only the tab categories have a column of their own: an empty category would otherwise meet an
  // unused slot, and "一覧" the all-categories slot, so that the line counted twice there.
  for (int k = 1; k < m_nCountSyumoku; ++k)
    if (m_strSyumokuName[k] == strSyumoku) return k;
  // Reached for a category that no tab slot holds, so each money line is counted in exactly one
  // column besides the all-categories one.
  return m_nCountSyumoku;
}

CMoneySougouSyuukeiData* CSyuukeiData2Money::GetMoneySougouSyuukeiData(const std::string& strSyubetu,
                                                                       const std::string& strKikanName,
                                                                       const std::string& strEventTitle,
                                                                       int nSyuukeiKind) {
  for (const auto& row : m_MoneySougouSyuukeiDataList)
    if (row->HasKeys(strSyubetu, strKikanName, strEventTitle, nSyuukeiKind)) return row.get();
  auto row = std::make_unique<CMoneySougouSyuukeiData>();
  row->m_strSyuukeiSyubetu = strSyubetu;
  row->m_strSyuukeiKikanName = strKikanName;
  row->m_strEventTitleJouken = strEventTitle;
  row->m_nSyuukeiKind = nSyuukeiKind;
  // The new row refers to the shared block of names, which spares each row its own 32 strings.
  row->m_strSyumokuName.Share(SharedSyumokuNames());
  m_MoneySougouSyuukeiDataList.push_back(std::move(row));
  return m_MoneySougouSyuukeiDataList.back().get();
}

const std::shared_ptr<const SyumokuNames::Names>& CSyuukeiData2Money::SharedSyumokuNames() {
  // Compares the contents, so refilling the slots with the same names keeps the present block.
  // After a change a new block is made and the old one is left unaltered, because earlier rows may
  // still refer to it.
  if (!m_pSharedSyumokuNames || *m_pSharedSyumokuNames != m_strSyumokuName)
    m_pSharedSyumokuNames = std::make_shared<const SyumokuNames::Names>(m_strSyumokuName);
  return m_pSharedSyumokuNames;
}

void CSyuukeiData2Money::SetLineRowSource(std::unique_ptr<MoneyLineRowSource> source) {
  // The list is emptied because the source takes precedence from now on, and rows in both places
  // would disagree.
  m_MoneySyuukeiDataList.clear();
  m_pLineRowSource = std::move(source);
}

void CSyuukeiData2Money::MakeLineRows() {
  if (!m_pLineRowSource) return;
  // The rows are collected in a local list, so that an exception during the walk leaves the source
  // in use and the member list unchanged.
  std::vector<std::unique_ptr<CMoneySyuukeiData>> rows;
  rows.reserve(m_pLineRowSource->RowCount());
  // Each row has to be copied, since the source reuses one row for the whole walk.
  m_pLineRowSource->ForEachRow(
      [&rows](const CMoneySyuukeiData& row) { rows.push_back(std::make_unique<CMoneySyuukeiData>(row)); });
  m_MoneySyuukeiDataList = std::move(rows);
  // The source is released only after the list is filled; from here on the walks use the list.
  m_pLineRowSource.reset();
}

namespace {

// Writes a grand-total row as its object record; the category names shared by the rows written one
// after another are converted once.
class SougouRowRecord : public CObject {
 public:
  // Reports the class of the real row, so that the record is tagged as a CMoneySougouSyuukeiData
  // and loads as one.
  const ClassInfo& GetClassInfo() const override { return CMoneySougouSyuukeiData::StaticClassInfo(); }
  // pRow must be set before each write; nameBytes lives as long as the record, which lets the next
  // row reuse the converted names.
  void Serialize(CArchive& ar) override { pRow->Store(ar, nameBytes); }

  const CMoneySougouSyuukeiData* pRow = nullptr;
  SyumokuNameBytes nameBytes;
};

// One group per row: the rows of the list or of ForEachRow.
MoneyLineRowSource::LineGroup& RowGroup(MoneyLineRowSource::LineGroup& group, const CMoneySyuukeiData& row) {
  // The title and category are views into the row, not copies, so the group must be used before
  // the row changes or is destroyed.
  group.date = row.m_timeHiduke;
  group.title = row.m_strEventTitle;
  // Replaces the previous row's line, so a reused group holds exactly one.
  group.lines.assign(
      1, {row.m_aMoneyLineData.m_strSyumoku.view(), row.m_aMoneyLineData.m_nGoukeiKingakuKeihiKomi});
  return group;
}

}  // namespace

// One group object serves the whole walk, so a visitor that needs the data later must copy it.
void MoneyLineRowSource::ForEachLineGroup(const GroupVisit& visit) const {
  LineGroup group;
  ForEachRow([&](const CMoneySyuukeiData& row) { visit(RowGroup(group, row)); });
}

void MoneyLineRowSource::WriteRows(CArchive& ar) const {
  ForEachRow([&ar](const CMoneySyuukeiData& row) { ar.WriteNewObject(row); });
}

// Visitors may get several lines per group from a source but one per group from the list, so they
// must not take a group for a whole entry.
void CSyuukeiData2Money::ForEachLineGroup(const MoneyLineRowSource::GroupVisit& visit) const {
  if (m_pLineRowSource) {
    m_pLineRowSource->ForEachLineGroup(visit);
    return;
  }
  MoneyLineRowSource::LineGroup group;
  for (const auto& row : m_MoneySyuukeiDataList) visit(RowGroup(group, *row));
}

std::size_t CSyuukeiData2Money::LineRowCount() const {
  return m_pLineRowSource ? m_pLineRowSource->RowCount() : m_MoneySyuukeiDataList.size();
}

void CSyuukeiData2Money::ForEachLineRow(const std::function<void(const CMoneySyuukeiData&)>& visit) const {
  if (m_pLineRowSource) {
    m_pLineRowSource->ForEachRow(visit);
    return;
  }
  for (const auto& row : m_MoneySyuukeiDataList) visit(*row);
}

bool CSyuukeiData2Money::SaveSyuukeiData2File(std::string_view strTitle) {
  ReadPath();
  m_strTitle = strTitle;
  return m_file.Save(m_strDataPath, FilePath(strTitle), [this](CArchive& ar) { Serialize(ar); });
}

bool CSyuukeiData2Money::LoadSyuukeiData2File(BOOL bMoneySyuukeiSyousai, std::string_view strTitle) {
  SetSyuukeiSyousai(bMoneySyuukeiSyousai);
  ReadPath();
  m_strTitle = strTitle;
  return m_file.LoadOrWrite(m_strDataPath, FilePath(strTitle), [this](CArchive& ar) { Serialize(ar); });
}

void CSyuukeiData2Money::Serialize(CArchive& ar) {
  using syuukei::Xfer;
  if (ar.IsStoring()) {
    // The count precedes the rows, so a source must write exactly as many rows as its RowCount
    // says; otherwise the reader takes the following data for rows or rows for the following data.
    ar.WriteCount(LineRowCount());
    if (m_pLineRowSource)
      m_pLineRowSource->WriteRows(ar);
    else
      for (const auto& row : m_MoneySyuukeiDataList) ar.WriteNewObject(*row);
    // As WriteObjectList writes them: no row is in the list twice, so each is a new object record.
    ar.WriteCount(m_MoneySougouSyuukeiDataList.size());
    // One record is pointed at each row in turn, so that the converted names carry over from row
    // to row.
    SougouRowRecord record;
    for (const auto& row : m_MoneySougouSyuukeiDataList) {
      record.pRow = row.get();
      ar.WriteNewObject(record);
    }
    syuukei::XferVersion(ar);
    Xfer(ar, m_bMoneySyuukeiSyousai);
    Xfer(ar, m_dtOldestLog);
    Xfer(ar, m_dtNewestLog);
    SerializeShiteiKikan(ar);
    Xfer(ar, m_strSyumokuName);
    Xfer(ar, m_nCountSyumoku);
    return;
  }
  Load(ar, true);
}

void CSyuukeiData2Money::Load(CArchive& ar, bool bRows) {
  using syuukei::Xfer;
  // Both row lists lead the archive, line rows first, and have to be passed even when the rows are
  // not wanted.
  auto lines = syuukei::ReadRows<CMoneySyuukeiData>(ar, bRows);
  auto sougou = syuukei::ReadRows<CMoneySougouSyuukeiData>(ar, bRows);
  int bSyousai = 0;
  COleDateTime oldest, newest;
  ShiteiKikanSlots slots;
  std::array<std::string, kSyumokuCount> names;
  int nCountSyumoku = 0;
  syuukei::XferVersion(ar);
  Xfer(ar, bSyousai);
  Xfer(ar, oldest);
  Xfer(ar, newest);
  slots.SerializeShiteiKikan(ar);
  Xfer(ar, names);
  // The accepted range is 1 to 31: slot 0 is the all-categories slot and 31 is the last of the 32.
  // The check comes before the first member is assigned, so a bad count changes nothing.
  Xfer(ar, nCountSyumoku);
  // The category slot is an index into the slots; no program writes one outside them.
  if (nCountSyumoku < 1 || nCountSyumoku >= kSyumokuCount) throw ArchiveException("bad money category count");
  m_MoneySyuukeiDataList = std::move(lines);
  // A source still set would hide the rows just loaded, because it is asked before the list.
  m_pLineRowSource.reset();
  m_MoneySougouSyuukeiDataList = std::move(sougou);
  m_bMoneySyuukeiSyousai = bSyousai;
  m_dtOldestLog = oldest;
  m_dtNewestLog = newest;
  static_cast<ShiteiKikanSlots&>(*this) = slots;
  // The shared block needs no reset here: SharedSyumokuNames compares it with these names the next
  // time a row is created.
  m_strSyumokuName = std::move(names);
  m_nCountSyumoku = nCountSyumoku;
}
