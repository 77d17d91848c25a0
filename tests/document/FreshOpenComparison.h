#pragma once
// What an edited record book must share with a fresh open of its saved file, which reads past the stored
// totals and recomputes everything from the entries: the totals rows and status texts in memory, and
// the files rebuilt from the entries.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "document/CSyukeiData3Soukou.h"
#include "document/CSyuukeiData1.h"
#include "document/CSyuukeiData2Money.h"
#include "document/CTavimorDoc.h"
#include "platform/Archive.h"
#include "support/TestEnv.h"

namespace freshopen {

/// The three totals files of the title and "MyEvent2.dat", one after the other.
inline std::string RebuiltFiles(const std::string& dataFolder, const std::string& title) {
  std::string all;
  for (const char* name : {"SyuukeiData1.dat", "SyuukeiData2.dat", "SyukeiData3Soukou.dat"})
    all += testenv::ReadFile(dataFolder + title + name) + "|";
  return all + testenv::ReadFile(dataFolder + "MyEvent2.dat");
}

/// One named value of the document, or one row of a totals collection: its list columns, then its
/// stored bytes as the last field.
struct Item {
  std::string name;
  std::vector<std::string> fields;
};

inline std::string Text(double d) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", d);
  return buf;
}
inline std::string Text(int n) { return std::to_string(n); }
inline std::string Text(const std::string& s) { return s; }
inline std::string Text(const COleDateTime& dt) {
  return Text(dt.GetValue()) + "/" + Text(static_cast<int>(dt.GetStatus()));
}

template <class Row, class Column>
Item RowItem(std::string name, Row& row, int nColumns, Column column) {
  Item item{std::move(name), {}};
  for (int c = 0; c < nColumns; ++c) item.fields.push_back(column(row, c));
  CArchive ar;
  row.Serialize(ar);
  item.fields.push_back(ar.Bytes());
  return item;
}

/// The totals rows of the three collections and the values behind the status bar, alarms and title list.
inline std::vector<Item> Snapshot(CTavimorDoc& doc) {
  std::vector<Item> items;
  const SyuukeiDataForIndicaters& s = doc.m_aSyuukeiDataForIndicaters;
  items.push_back({"status texts",
                   {s.m_strNenpiText, s.m_strSoukouText, s.m_strKingakuText, Text(s.m_dHeikinNenpi),
                    Text(s.m_dHeikinEnKm), Text(s.m_dSaiteiNenpi), Text(s.m_dSaikouNenpi),
                    Text(s.m_nHeikinSoukouKyori), Text(s.m_dSoukouSokudoGoukei), Text(s.m_nGoukeiKingaku)}});
  items.push_back(
      {"fuel-economy figures",
       {Text(doc.m_dNenpiTotalSaikouNenpi), Text(doc.m_dNenpiTotalSaiteiNenpi),
        Text(doc.m_dNenpiTotalSaikouNenpiKingaku), Text(doc.m_dNenpiTotalSaiteiNenpiKingaku),
        Text(doc.m_dNenpiTotalSaikouEnKm), Text(doc.m_dNenpiTotalSaiteiEnKm), Text(doc.m_dNenpiTotalNenpi),
        Text(doc.m_dNenpiTotalKyuuyuRyou), Text(doc.m_nNenpiTotalSoukouKyori),
        Text(doc.m_nNenpiTotalNenryouhi), Text(doc.m_dNenpiTotalNenpiKingaku)}});
  items.push_back({"alarms and entries",
                   {Text(doc.m_nKeihouCount), Text(doc.m_nKeihouKakuninzumiCount), Text(doc.m_nChuuihouCount),
                    Text(doc.m_nChuuihouKakuninzumiCount), Text(doc.m_dtOldestLog), Text(doc.m_dtNewestLog),
                    Text(doc.m_nLogCount)}});
  items.push_back({"event titles", doc.m_strListEventTitle});
  const CSyuukeiData2Money& money = *doc.m_pSyuukeiData2Money;
  const CSyukeiData3Soukou& soukou = *doc.m_pSyukeiData3Soukou;
  items.push_back({"totals dates",
                   {Text(money.m_dtOldestLog), Text(money.m_dtNewestLog), Text(soukou.m_dtOldestLog),
                    Text(soukou.m_dtNewestLog), Text(money.m_nCountSyumoku)}});

  int n = 0;
  for (auto& row : doc.m_pSyuukeiData1->m_NenpiSyuukeiDataList)
    items.push_back(RowItem("fuel-economy row " + Text(n++), *row, CNenpiSyuukeiData::kListColumnCount,
                            [](CNenpiSyuukeiData& r, int c) { return r.GetListData(0, c); }));
  n = 0;
  doc.m_pSyuukeiData2Money->ForEachLineRow([&](const CMoneySyuukeiData& line) {
    CMoneySyuukeiData row = line;
    items.push_back(RowItem("money line row " + Text(n++), row, 20,
                            [](CMoneySyuukeiData& r, int c) { return r.GetListData(c); }));
  });
  n = 0;
  for (auto& row : doc.m_pSyuukeiData2Money->m_MoneySougouSyuukeiDataList)
    items.push_back(RowItem("money total row " + Text(n++), *row, 4 + CMoneySougouSyuukeiData::kSyumokuCount,
                            [](CMoneySougouSyuukeiData& r, int c) { return r.GetListData(c); }));
  n = 0;
  for (auto& row : doc.m_pSyukeiData3Soukou->m_SoukouSyuukeiDataList)
    items.push_back(RowItem("driving row " + Text(n++), *row, 34,
                            [](CSoukouSyuukeiData& r, int c) { return r.GetListData(c); }));
  return items;
}

/// Equal snapshots, or a failure naming the first few differing values or rows and their fields.
inline ::testing::AssertionResult SameSnapshot(const std::vector<Item>& actual,
                                               const std::vector<Item>& expected) {
  ::testing::AssertionResult result = ::testing::AssertionSuccess();
  int nDiffer = 0;
  if (actual.size() != expected.size()) {
    result = ::testing::AssertionFailure() << actual.size() << " items, " << expected.size() << " expected; ";
    ++nDiffer;
  }
  for (std::size_t i = 0; i < actual.size() && i < expected.size() && nDiffer < 5; ++i) {
    const Item& a = actual[i];
    const Item& e = expected[i];
    if (a.name == e.name && a.fields == e.fields) continue;
    if (nDiffer++ == 0) result = ::testing::AssertionFailure();
    result << a.name << " (expected " << e.name << "):";
    for (std::size_t f = 0; f < a.fields.size() || f < e.fields.size(); ++f) {
      const std::string none = "(none)";
      const std::string& va = f < a.fields.size() ? a.fields[f] : none;
      const std::string& ve = f < e.fields.size() ? e.fields[f] : none;
      if (va == ve) continue;
      const bool bBytes = f + 1 == a.fields.size() && a.name.find(" row ") != std::string::npos;
      result << " field " << f << " ";
      if (bBytes)
        result << "(stored bytes differ)";
      else
        result << "'" << va << "' not '" << ve << "'";
      result << ";";
    }
    result << "\n";
  }
  return result;
}

}  // namespace freshopen
