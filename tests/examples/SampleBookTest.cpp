// The shipped sample book: made again it is the committed file byte for byte, and it opens with every
// kind of entry, money lines, event titles and a raised alarm.
#include "SampleBook.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "document/CTavimorDoc.h"
#include "document/DocTestHost.h"
#include "records/CKyuuyu.h"
#include "records/CLog.h"
#include "settings/CSetteiCarData.h"
#include "support/TestEnv.h"

namespace {

const std::string kCommitted = std::string(TAVIMOR_SOURCE_DIR) + "/examples/sample.car";

class SampleBookTest : public ::testing::Test {
 protected:
  testenv::TempHome home;
  testenv::MessageRecorder messages;
};

TEST_F(SampleBookTest, MadeAgainItIsTheCommittedFileByteForByte) {
  const std::string out = home.Root() + "again.car";
  ASSERT_EQ(sample::WriteSampleBook(out), "");
  const std::string made = testenv::ReadFile(out);
  const std::string committed = testenv::ReadFile(kCommitted);
  ASSERT_EQ(made.size(), committed.size());
  EXPECT_TRUE(made == committed) << "regenerate with: tavimor_make_sample examples/sample.car";
  EXPECT_TRUE(messages.texts.empty());
  // The run left this process's folders as they were: the profile is the test's own again.
  const char* data = std::getenv("XDG_DATA_HOME");
  EXPECT_EQ(std::string(data ? data : ""), home.Root() + "data");
}

TEST_F(SampleBookTest, CarriesNoFolderOfTheMachineThatMadeIt) {
  const std::string bytes = testenv::ReadFile(kCommitted);
  std::vector<std::string> folders = {"/tmp/", "tavimor-sample-", "/home/", "/root/", TAVIMOR_SOURCE_DIR};
  if (const char* h = std::getenv("HOME"); h && std::string(h).size() > 1) folders.emplace_back(h);
  for (const std::string& folder : folders) EXPECT_EQ(bytes.find(folder), std::string::npos) << folder;
}

TEST_F(SampleBookTest, OpensWithEveryKindMoneyEventTitlesAndADueAlarm) {
  testenv::FixedClock clock{COleDateTime(2027, 6, 1, 9, 0, 0)};
  doctest_host::RecordingHost host;
  CTavimorDoc doc(host);
  ASSERT_TRUE(doc.OnOpenDocument(kCommitted));
  EXPECT_TRUE(messages.texts.empty());
  EXPECT_EQ(doc.m_pSetteiCarData->m_strCarFileName, "sample.car");

  std::map<std::string, int> kinds;
  std::set<std::string> titles;
  int moneyEntries = 0, fullTanks = 0, partialFills = 0, sections = 0;
  bool oilAlarm = false;
  for (const auto& p : doc.m_LogList) {
    CLog& log = *p;
    const WORD e = log.GetLogElementType();
    const char* kind = e == 0    ? "driving"
                       : e == 1  ? "refuelling"
                       : e == 2  ? "oil"
                       : e == 50 ? "wash"
                                 : "other";
    ++kinds[kind];
    if (log.m_nMoneyLineCount > 0) ++moneyEntries;
    if (!log.m_strEventTitle.empty()) titles.insert(log.m_strEventTitle);
    if (e == 1) {
      auto& kyuuyu = dynamic_cast<CKyuuyu&>(log);
      ++(kyuuyu.m_nMantan == 1 ? fullTanks : partialFills);
      // A full tank after an earlier one closes a section whose economy is worked out.
      if (kyuuyu.m_nMantan == 1 && kyuuyu.m_dKyuuyuRyouMantanKyuuyuKukan > 0.0) {
        ++sections;
        const double economy = kyuuyu.m_nSoukouKyoriMantanKyuuyuKukan / kyuuyu.m_dKyuuyuRyouMantanKyuuyuKukan;
        EXPECT_GT(economy, 11.0);
        EXPECT_LT(economy, 17.0);
      }
    }
    if (e == 2 && log.m_nCount == 0) oilAlarm = log.GetAlarmKeihouFlg() == 1;
  }
  for (const char* kind : {"driving", "refuelling", "oil", "other", "wash"})
    EXPECT_GT(kinds[kind], 0) << kind;
  EXPECT_GT(partialFills, 0);
  EXPECT_EQ(sections, fullTanks - 1);
  EXPECT_GT(moneyEntries, 10);
  EXPECT_GE(titles.size(), 12u);  // the outings' titles besides those of refuelling and maintenance
  EXPECT_TRUE(oilAlarm) << "the newest oil change is overdue by date";
  EXPECT_GT(doc.m_nKeihouCount, 0);
}

}  // namespace
