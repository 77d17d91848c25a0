// Which entries each browse page and table holds, and in what order: limits, both sort orders, the
// skip counts of the tables and graphs, the per-kind numbers and the counters of the fuel pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "BrowseFixture.h"
#include "document/SpotEntries.h"
#include "platform/Cp932.h"
#include "records/CTeikiOlder.h"
#include "records/CTeikiSolid.h"

namespace {

using spotentries::Day;

/// The markers the text holds, in the order they first appear.
std::vector<std::string> Found(const std::string& text, const std::vector<std::string>& markers) {
  std::vector<std::pair<std::size_t, std::string>> at;
  for (const std::string& m : markers)
    if (const std::size_t pos = text.find(m); pos != std::string::npos) at.emplace_back(pos, m);
  std::sort(at.begin(), at.end());
  std::vector<std::string> found;
  for (const auto& p : at) found.push_back(p.second);
  return found;
}

using Names = std::vector<std::string>;

class BrowseSelectionTest : public BrowseTest {
 protected:
  /// Five driving entries xA (oldest) to xE, numbered as every change leaves them.
  void FiveDrives() {
    int day = 0;
    for (const char* title : {"xA", "xB", "xC", "xD", "xE"}) {
      ++day;
      spotentries::AddDrive(*doc, Day(2006, 1, day), title, 1000 * day);
    }
  }
  /// A full-tank refuelling that takes part in the fuel economy, or one that does not.
  void Refuel(const char* title, bool bTarget, bool bExcluded = false, int day = 1) {
    CKyuuyu& e = spotentries::AddKyuuyu(*doc, Day(2006, 2, day), title, 500 * day);
    e.m_nMantan = bTarget ? 1 : 0;
    e.m_nNenpiSansyutuJogai = bExcluded ? 1 : 0;
    e.m_strBikouKyuuyu = title;  // the fuel rows carry the remark, not the title
  }
  void Run() {
    doc->RecalculateLogs();
    doc->OnToolBrowse();
    ASSERT_TRUE(messages.texts.empty()) << messages.texts.front();
  }
  const Names drives = {"xA", "xB", "xC", "xD", "xE"};
};

TEST_F(BrowseSelectionTest, XmlTablesHoldTheNewestUpToTheLimitOldestFirst) {
  FiveDrives();
  Refuel("rA", true, false, 1);
  doc->m_iBrowseDefMaxLogCountTable = 3;
  Run();
  EXPECT_EQ(Found(Read("pc1/TavimorLogSoukou.xml"), drives), (Names{"xC", "xD", "xE"}));
  // The record list counts all kinds together.
  EXPECT_EQ(Found(Read("pc1/TavimorLogIchiran.xml"), {"xA", "xB", "xC", "xD", "xE", "rA"}),
            (Names{"xD", "xE", "rA"}));
  EXPECT_NE(Read("pc1/TavimorLogKyuuyu.xml").find("rA"), std::string::npos);
}

TEST_F(BrowseSelectionTest, AnEmptyBookAndTheLimitZeroLeaveTheFixedLines) {
  doc->m_iBrowseDefMaxLogCountTable = 0;
  FiveDrives();
  Run();
  EXPECT_EQ(Read("pc1/TavimorLogSoukou.xml"),
            "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n"
            "<?xml-stylesheet type=\"text/xsl\" href=\"TavimorLogIchiran.xsl\"?>\n"
            "<TavimorLogSoukou>\n</TavimorLogSoukou>\n");
  EXPECT_EQ(Read("pc1/TavimorLogKyuuyu.xml"),
            "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n"
            "<?xml-stylesheet type=\"text/xsl\" href=\"TavimorLogIchiran.xsl\"?>\n"
            "<TavimorLogTeikiKyuuyu>\n</TavimorLogTeikiKyuuyu>\n");
}

TEST_F(BrowseSelectionTest, AlarmTableHoldsTheNewestOfEachSpotWhateverItsAlarmKind) {
  spotentries::AddOil(*doc, Day(2006, 1, 1), "エンジンオイル", "oOld");
  spotentries::AddOil(*doc, Day(2006, 1, 2), "ＡＴＦ", "oAtf");
  spotentries::AddOil(*doc, Day(2006, 1, 3), "エンジンオイル", "oNew");  // alarm kind 3: still listed
  spotentries::AddDrive(*doc, Day(2006, 1, 4), "xDrive");
  Run();
  EXPECT_EQ(Found(Read("pc1/TavimorLogAlarm.xml"), {"oOld", "oAtf", "oNew", "xDrive"}),
            (Names{"oAtf", "oNew"}));
  // The pages list only spots with an alarm set.
  EXPECT_EQ(Found(Read("pc2/TavimorLogAlarmPc2.html"), {"oOld", "oAtf", "oNew"}), Names{});
}

TEST_F(BrowseSelectionTest, AlarmPagesListTheNewestOfASpotWithAnAlarmSet) {
  spotentries::AddOil(*doc, Day(2006, 1, 1), "エンジンオイル").m_iAlarmSyubetu = 0;
  spotentries::AddOil(*doc, Day(2006, 1, 2), "ＡＴＦ").m_iAlarmSyubetu = 3;
  spotentries::AddOil(*doc, Day(2006, 1, 3), "エンジンオイル").m_iAlarmSyubetu = 0;
  Run();
  // The alarm rows name the entries by their dates.
  const Names dates = {"01月 01日", "01月 02日", "01月 03日"};
  const std::string pc2 = cp932::ToUtf8(Read("pc2/TavimorLogAlarmPc2.html"));
  EXPECT_EQ(Found(pc2, dates), Names{"01月 03日"});
  EXPECT_NE(pc2.find("<th nowrap>最終更新日の状態</th>"), std::string::npos);
  EXPECT_EQ(Found(cp932::ToUtf8(Read("keitai1/TavimorLogAlarmKeitai.html")), dates), Names{"01月 03日"});
}

TEST_F(BrowseSelectionTest, KeitaiPagesFollowTheirOrderAndLimit) {
  FiveDrives();
  doc->m_pDataByLogType1->m_iKeitaiMaxLogCountSoukou = 2;
  Run();
  EXPECT_EQ(Found(Read("keitai1/TavimorLogSoukouKeitai.html"), drives), (Names{"xE", "xD"}));
  doc->m_pDataByLogType1->m_bKoujunKeitai1 = 0;
  doc->OnToolBrowse();
  EXPECT_EQ(Found(Read("keitai1/TavimorLogSoukouKeitai.html"), drives), (Names{"xA", "xB"}));
  doc->m_pDataByLogType1->m_iKeitaiMaxLogCountSoukou = 0;
  doc->OnToolBrowse();
  EXPECT_NE(Read("keitai1/TavimorLogSoukouKeitai.html").find("<hr size=\"5\"><hr size=\"5\">\n"),
            std::string::npos);
}

TEST_F(BrowseSelectionTest, Pc2PagesWriteTheHeaderOnceEvenWithTheLimitZero) {
  FiveDrives();
  doc->m_iBrowseDefMaxLogCountTable = 2;
  Run();
  const std::string page = Read("pc2/TavimorLogSoukouPc2.html");
  EXPECT_EQ(Found(page, drives), (Names{"xA", "xB"}));  // pc2 runs oldest first by default
  doc->m_iBrowseDefMaxLogCountTable = 0;
  doc->OnToolBrowse();
  const std::string empty = Read("pc2/TavimorLogSoukouPc2.html");
  EXPECT_TRUE(Found(empty, drives).empty());
  EXPECT_NE(empty.find("<table border=\"1\" rules=\"all\">\t<tr>\n"), std::string::npos);
  // A type without entries: table start and end only.
  EXPECT_NE(Read("pc2/TavimorLogKyuuyuPc2.html").find("<table border=\"1\" rules=\"all\"></table>"),
            std::string::npos);
}

TEST_F(BrowseSelectionTest, FuelPagesPassOverEntriesOutsideTheCalculation) {
  for (int day = 1; day <= 5; ++day)
    Refuel(std::string("r").append(1, static_cast<char>('A' + day - 1)).c_str(), true, false, day);
  doc->RecalculateLogs();
  // Set after the numbering (the fuel-economy pass has its own view of the first full tank). Newest
  // first: target, excluded, target, partial, target.
  const struct { int mantan, jogai; } flags[] = {{1, 0}, {0, 0}, {1, 0}, {1, 1}, {1, 0}};
  for (std::size_t i = 0; i < 5; ++i) {
    auto& e = static_cast<CKyuuyu&>(*doc->m_LogList[i]);
    e.m_nMantan = flags[i].mantan;
    e.m_nNenpiSansyutuJogai = flags[i].jogai;
  }
  doc->m_iBrowseDefMaxLogCountTable = 2;
  doc->m_pDataByLogType1->m_bKoujunPc2 = 1;
  doc->m_pDataByLogType1->m_iKeitaiMaxLogCountKyuuyu = 2;
  doc->OnToolBrowse();
  const Names all = {"rA", "rB", "rC", "rD", "rE"};
  EXPECT_EQ(Found(Read("pc2/TavimorLogNenpiPc2.html"), all), (Names{"rE", "rC"}));
  EXPECT_EQ(Found(Read("keitai1/TavimorLogNenpiKeitai.html"), all), (Names{"rE", "rC"}));
  doc->m_pDataByLogType1->m_bKoujunPc2 = 0;
  doc->m_pDataByLogType1->m_bKoujunKeitai1 = 0;
  doc->m_iBrowseDefMaxLogCountTable = 3;
  doc->OnToolBrowse();
  EXPECT_EQ(Found(Read("pc2/TavimorLogNenpiPc2.html"), all), (Names{"rA", "rC", "rE"}));
  EXPECT_EQ(Found(Read("keitai1/TavimorLogNenpiKeitai.html"), all), (Names{"rA", "rC"}));
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(BrowseSelectionTest, EntriesOfOldReadOnlyClassesCountButAddNothing) {
  FiveDrives();
  auto& air = AppendEntry<CTeikiAir>(*doc, 4, 200, Day(2006, 3, 1), "airOld", 9000);
  air.m_strAlarmItemName = "エアー";
  doc->m_iBrowseDefMaxLogCountTable = 3;
  Run();
  EXPECT_EQ(Found(Read("pc1/TavimorLogIchiran.xml"), {"xA", "xB", "xC", "xD", "xE", "airOld"}),
            (Names{"xD", "xE"}));
  EXPECT_NE(Read("keitai1/TavimorLogTeikiAirKeitai.html").find("<hr size=\"1\">"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(BrowseSelectionTest, KeitaiLimitsCountEachMaintenanceSpotOnItsOwn) {
  int day = 0;
  for (const char* spot : {"ラジエター", "ウォッシャー"}) {
    for (const char* title : {"w1", "w2", "w3"}) {
      ++day;
      auto& e =
          AppendEntry<CTeikiSolid>(*doc, 3, 200, Day(2006, 4, day), std::string(spot) + title, 100 * day);
      e.m_strAlarmItemName = spot;
    }
  }
  Run();
  EXPECT_EQ(Found(cp932::ToUtf8(Read("keitai1/TavimorLogTeikiWaterKeitai.html")),
                  {"ラジエターw1", "ラジエターw2", "ラジエターw3", "ウォッシャーw1", "ウォッシャーw2",
                   "ウォッシャーw3"}),
            (Names{"ウォッシャーw3", "ウォッシャーw2", "ラジエターw3", "ラジエターw2"}));
}

}  // namespace
