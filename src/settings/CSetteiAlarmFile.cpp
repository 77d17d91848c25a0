/*
 * Keeps the maintenance spots in one owned list whose order is itself data: the head is the spot
 * last created, edited or chosen, and that order is saved with the records. The constructor fills
 * the list from the file or from the built-in rows. Callers get raw pointers to records that stay
 * owned by the list, and hand them back to edit, choose or delete a spot. Adding, editing,
 * choosing and deleting save before they return, while the use counters live in memory only.
 */
#include "settings/CSetteiAlarmFile.h"

#include <algorithm>
#include <span>
#include <unordered_set>

#include "tables/ConstStrings.h"

namespace {

const SetteiStoreTexts kAlarmTexts{"CSetteiAlarmFile", "CSetteiAlarmFile::RegRead()",
                                   "CSetteiAlarmFile::RegRead()", "AlarmData"};

// Units by their index in g_strSuuryouTanni.
enum Tanni { L = 0, KO = 1, K = 2, MAI = 3, GRAM = 4, HON = 5 };

// One row of built-in settings: unit index, category, alarm kind, years, months, distance, then
// the days and distance of the early warning. {L, 0, 2, 0, 6, 3000, 15, 300} is unit 0, category
// 0, an alarm on both date and distance at 6 months or 3000, with warnings 15 days and 300 ahead.
struct DefaultSpot {
  int tanni, teiki, alarm, nen, tuki, kyori, nissuu, chuuiKyori;
};

// One row per default spot; the names are the spot tables taken in this order: oil types, water,
// rubber, filter, solid, bulb, air.
constexpr DefaultSpot kDefaultSpots[] = {
    {L, 0, 2, 0, 6, 3000, 15, 300},    {L, 0, 0, 0, 1, 20000, 0, 2000},   {L, 0, 0, 0, 1, 15000, 0, 1500},
    {L, 0, 1, 2, 0, 0, 0, 0},          {L, 0, 2, 2, 0, 20000, 0, 2000},   {L, 0, 2, 2, 0, 20000, 0, 2000},
    {L, 0, 2, 2, 0, 20000, 0, 2000},   {L, 0, 2, 2, 0, 20000, 0, 2000},   {L, 0, 2, 2, 0, 20000, 0, 2000},
    {GRAM, 0, 1, 0, 1, 500, 0, 50},    {GRAM, 0, 0, 0, 1, 5000, 0, 500},  {GRAM, 0, 2, 0, 1, 5000, 0, 500},
    {GRAM, 0, 2, 0, 1, 5000, 0, 500},  {L, 0, 0, 0, 1, 100000, 0, 500},   {L, 0, 1, 2, 0, 0, 30, 0},
    {L, 1, 1, 2, 0, 0, 30, 0},         {L, 1, 1, 0, 6, 0, 15, 0},         {HON, 3, 2, 4, 0, 30000, 30, 500},
    {HON, 3, 2, 4, 0, 30000, 30, 500}, {HON, 3, 2, 4, 0, 30000, 30, 500}, {HON, 3, 2, 4, 0, 30000, 30, 500},
    {HON, 3, 2, 4, 0, 30000, 30, 500}, {HON, 3, 1, 2, 0, 0, 30, 0},       {HON, 3, 1, 2, 0, 0, 30, 0},
    {KO, 5, 2, 1, 0, 10000, 30, 500},  {KO, 5, 1, 1, 0, 0, 30, 0},        {KO, 5, 1, 1, 0, 0, 30, 0},
    {KO, 5, 0, 0, 0, 60000, 0, 2000},  {KO, 6, 0, 0, 0, 30000, 0, 2000},  {KO, 6, 0, 0, 0, 50000, 0, 2000},
    {KO, 6, 2, 2, 0, 30000, 30, 2000}, {KO, 6, 2, 4, 0, 30000, 60, 2000}, {KO, 6, 2, 4, 0, 30000, 60, 2000},
    {KO, 6, 2, 4, 0, 30000, 60, 2000}, {MAI, 6, 0, 0, 0, 30000, 0, 2000}, {KO, 4, 0, 0, 0, 50000, 0, 2000},
    {KO, 4, 0, 0, 0, 50000, 0, 2000},  {KO, 4, 0, 0, 0, 50000, 0, 2000},  {KO, 4, 0, 0, 0, 50000, 0, 2000},
    {KO, 4, 0, 0, 0, 50000, 0, 2000},  {KO, 4, 0, 0, 0, 50000, 0, 2000},  {KO, 4, 0, 0, 0, 50000, 0, 2000},
    {KO, 4, 0, 0, 0, 50000, 0, 2000},  {KO, 4, 0, 0, 0, 50000, 0, 2000},  {KO, 4, 0, 0, 0, 50000, 0, 2000},
    {KO, 4, 0, 0, 0, 50000, 0, 2000},  {KO, 4, 0, 0, 0, 50000, 0, 2000},  {KO, 4, 0, 0, 0, 50000, 0, 2000},
    {KO, 4, 0, 0, 0, 50000, 0, 2000},  {K, 2, 1, 0, 6, 0, 15, 0},         {K, 2, 1, 0, 6, 0, 15, 0},
    {K, 2, 1, 0, 6, 0, 15, 0},         {K, 2, 1, 0, 6, 0, 15, 0},         {K, 2, 1, 0, 6, 0, 15, 0},
};

// Name i belongs to row i of kDefaultSpots, so the order and the length of these tables must match
// the rows; one more oil name would shift every later name onto the settings of its neighbour.
std::vector<const char*> DefaultSpotNames() {
  using Table = std::span<const char* const>;
  std::vector<const char*> names;
  for (Table table : {Table(g_strOilTypeName), Table(g_strTeikiWaterName), Table(g_strTeikiRubberName),
                      Table(g_strTeikiFilterName), Table(g_strTeikiSolidName), Table(g_strTeikiBulbName),
                      Table(g_strTeikiAirName)})
    names.insert(names.end(), table.begin(), table.end());
  return names;
}

}  // namespace

// Loading starts here and not in the base constructor, where virtual calls would not yet reach
// this class's Serialize and OnMissingFile.
CSetteiAlarmFile::CSetteiAlarmFile() : CSetteiFileBase(kAlarmTexts, "AlarmData.dat") { LoadSetteiFile(); }

void CSetteiAlarmFile::Serialize(CArchive& ar) {
  using settei::Xfer;
  // The order of these lines is the file layout, so moving or inserting one makes existing files
  // read wrongly.
  SerializeRecordList(ar, m_SetteiAlarmDataList, [](CArchive& a, CSetteiAlarmData& r) {
    Xfer(a, r.m_iYobi1);
    Xfer(a, r.m_iYobi2);
    Xfer(a, r.m_iKoukanTuki);
    Xfer(a, r.m_iKoukanNen);
    Xfer(a, r.m_iAlarmSyubetu);
    Xfer(a, r.m_iKoukanKyori);
    Xfer(a, r.m_strAlarmItemName);
    Xfer(a, r.m_dtTourokuNichiji);
    Xfer(a, r.m_dtKoushinNichiji);
    Xfer(a, r.m_iChuuihouNissuu);
    Xfer(a, r.m_iChuuihouKyori);
    Xfer(a, r.m_iTeikiSyubetu);
    Xfer(a, r.m_strSuuryouTanni);
  });
}

// Names need not be unique, since AddNewSpot and EditSpot do not compare them; among equals the
// one nearest the head wins.
CSetteiAlarmData* CSetteiAlarmFile::FindByName(const std::string& strName) {
  for (const auto& spot : m_SetteiAlarmDataList)
    if (spot->m_strAlarmItemName == strName) return spot.get();
  return nullptr;
}

void CSetteiAlarmFile::ResetUseCount() {
  for (const auto& spot : m_SetteiAlarmDataList) spot->m_iShiyouKaisuu = 0;
}

int CSetteiAlarmFile::AddIfMissing(std::unique_ptr<CSetteiAlarmData> pData) {
  // The old count is returned and then raised, so after ResetUseCount a known name yields 0, 1, 2
  // on successive calls; a new one yields the same, as it returns 0 and starts at 1.
  if (CSetteiAlarmData* known = FindByName(pData->m_strAlarmItemName)) return known->m_iShiyouKaisuu++;
  pData->m_iShiyouKaisuu = 1;
  // Goes to the tail, so the recently used spots keep their places at the head.
  m_SetteiAlarmDataList.push_back(std::move(pData));
  SaveSetteiFile();
  return 0;
}

void CSetteiAlarmFile::MakeDefaultList() {
  const std::vector<const char*> names = DefaultSpotNames();
  static_assert(std::size(kDefaultSpots) == 54);
  const COleDateTime now = COleDateTime::GetCurrentTime();
  // Bounded by both lengths, so a shorter name list drops the last rows instead of being read past
  // its end.
  for (std::size_t i = 0; i < std::size(kDefaultSpots) && i < names.size(); ++i) {
    const DefaultSpot& row = kDefaultSpots[i];
    auto spot = std::make_unique<CSetteiAlarmData>();
    spot->m_strAlarmItemName = names[i];
    spot->m_strSuuryouTanni = g_strSuuryouTanni[static_cast<std::size_t>(row.tanni)];
    spot->m_iTeikiSyubetu = row.teiki;
    spot->m_iAlarmSyubetu = row.alarm;
    spot->m_iKoukanNen = row.nen;
    spot->m_iKoukanTuki = row.tuki;
    spot->m_iKoukanKyori = row.kyori;
    spot->m_iChuuihouNissuu = row.nissuu;
    spot->m_iChuuihouKyori = row.chuuiKyori;
    spot->m_dtKoushinNichiji = now;
    spot->m_dtTourokuNichiji = now;
    m_SetteiAlarmDataList.push_back(std::move(spot));
  }
}

std::vector<CSetteiAlarmData*> CSetteiAlarmFile::GetSpotsOfCategory(
    const std::string& strTeikiSyumoku) const {
  std::vector<CSetteiAlarmData*> spots;
  for (const auto& spot : m_SetteiAlarmDataList)
    if (spot->GetTeikiSyumokuText() == strTeikiSyumoku) spots.push_back(spot.get());
  return spots;
}

CSetteiAlarmData* CSetteiAlarmFile::AddNewSpot(const std::string& strName, const std::string& strTanni,
                                               int iTeikiSyubetu) {
  auto spot = std::make_unique<CSetteiAlarmData>();
  spot->m_iTeikiSyubetu = iTeikiSyubetu;
  spot->m_strAlarmItemName = strName;
  spot->m_strSuuryouTanni = strTanni;
  CSetteiAlarmData* raw = settei::InsertHead(m_SetteiAlarmDataList, std::move(spot));
  SaveSetteiFile();
  return raw;
}

void CSetteiAlarmFile::EditSpot(CSetteiAlarmData* pData, const std::string& strName,
                                const std::string& strTanni, int iTeikiSyubetu) {
  pData->m_dtKoushinNichiji = COleDateTime::GetCurrentTime();
  pData->m_iTeikiSyubetu = iTeikiSyubetu;
  pData->m_strAlarmItemName = strName;
  pData->m_strSuuryouTanni = strTanni;
  settei::MoveToFront(m_SetteiAlarmDataList, pData);
  SaveSetteiFile();
}

void CSetteiAlarmFile::DeleteSpots(const std::vector<CSetteiAlarmData*>& spots) {
  // Matched by address, so another spot of the same name stays, and a pointer given twice does no
  // harm.
  const std::unordered_set<const CSetteiAlarmData*> doomed(spots.begin(), spots.end());
  // Destroys the records, so the pointers in spots dangle from here on; the remaining spots keep
  // their order.
  std::erase_if(m_SetteiAlarmDataList, [&](const auto& spot) { return doomed.count(spot.get()) != 0; });
  SaveSetteiFile();
}

void CSetteiAlarmFile::ChooseSpot(CSetteiAlarmData* pData) {
  // Only the order changes; the update time is left alone, unlike in EditSpot.
  settei::MoveToFront(m_SetteiAlarmDataList, pData);
  SaveSetteiFile();
}
