// The entry list: entries made by element type, their place by date, the random tags, deletion and the
// dispatch of an edit by the entry's kind.
#include <gtest/gtest.h>

#include <vector>

#include "DocFixture.h"
#include "document/LogWalkAhead.h"
#include "records/CKyuuyu.h"
#include "records/CLogData.h"
#include "records/CSoukou.h"
#include "records/CTeikiOil.h"
#include "records/CTeikiOlder.h"
#include "records/CTeikiSolid.h"

namespace {

const COleDateTime kNow(2005, 3, 4, 17, 45, 12);  // the fixture's clock

class LogListTest : public DocTest {
 protected:
  void SetUp() override { doc = NewDoc(); }

  // Lists a driving entry with this title and date as the document places a new one.
  void Add(const std::string& title, const COleDateTime& dt) {
    auto entry = std::make_unique<CSoukou>();
    entry->m_strEventTitle = title;
    entry->m_dtEventDate = dt;
    doc->m_pLogData->m_dtEventDate = dt;
    doc->InsertLogBefore(doc->FindLogInsertPos(), std::move(entry));
  }

  std::string Order() const {
    std::string titles;
    for (const auto& e : doc->m_LogList) titles += e->m_strEventTitle;
    return titles;
  }

  std::unique_ptr<CTavimorDoc> doc;
};

}  // namespace

TEST_F(LogListTest, CreateLogBuildsTheClassOfTheElementTypeAndStampsTheRecord) {
  struct Case {
    WORD type;
    const char* className;
  };
  const Case cases[] = {{0, "CSoukou"},     {1, "CKyuuyu"},     {2, "CTeikiOil"},   {3, "CTeikiSolid"},
                        {4, "CTeikiSolid"}, {5, "CTeikiSolid"}, {6, "CTeikiSolid"}, {7, "CTeikiSolid"},
                        {8, "CTeikiSolid"}, {50, "CTeikiSolid"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    CLogData record;
    record.m_wLogElementType = c.type;
    std::unique_ptr<CLog> entry(doc->CreateLog(&record));
    ASSERT_NE(entry, nullptr);
    EXPECT_STREQ(entry->GetClassInfo().name, c.className);
    EXPECT_EQ(record.m_dtSakusei, kNow);
    EXPECT_EQ(record.m_dtKoushin, kNow);
    if (c.type >= 3) {
      EXPECT_EQ(entry->GetLogElementType(), c.type);  // the kind survives inside the class
    }
  }
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(LogListTest, CreateLogRefusesAnUnknownElementType) {
  CLogData record;
  record.m_wLogElementType = 9;
  EXPECT_EQ(doc->CreateLog(&record), nullptr);
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_EQ(messages.texts[0], "Bad Element code:m_wLogElementType:CreateLog(CLogData* pLogData)");
}

TEST_F(LogListTest, EntriesGoBeforeTheFirstLaterOneAndAfterAllOfTheirOwnDate) {
  const COleDateTime ten(2005, 1, 1, 10, 0, 0);
  Add("A", ten);
  Add("B", ten);
  Add("C", ten);
  EXPECT_EQ(Order(), "ABC");
  Add("0", COleDateTime(2004, 12, 31, 23, 59, 59));    // before all: the head
  Add("Z", COleDateTime(2005, 6, 1, 0, 0, 0));         // after all: the tail
  Add("m", COleDateTime(2005, 1, 1, 9, 59, 0));        // same day, earlier time
  Add("?", COleDateTime(0.0, COleDateTime::invalid));  // an invalid date goes to the end
  EXPECT_EQ(Order(), "0mABCZ?");
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(doc->m_bSyuukeiDataDirty, 1);
}

TEST_F(LogListTest, RandomTagsFollowTheSecondAndTheMinuteOfTheClock) {
  const WORD first = CTavimorDoc::MakeFirstRandomNumber();
  const int second = CTavimorDoc::MakeRandomNumber();
  EXPECT_LE(first, 32767);
  // Within one second and one minute the same tags come again.
  EXPECT_EQ(CTavimorDoc::MakeFirstRandomNumber(), first);
  EXPECT_EQ(CTavimorDoc::MakeRandomNumber(), second);
  // The C runtime's first value after seeding with minute 45: (45 * 214013 + 2531011) >> 16.
  EXPECT_EQ(second, 185);
  clock.Set(COleDateTime(2005, 3, 4, 17, 45, 13));
  EXPECT_NE(CTavimorDoc::MakeFirstRandomNumber(), first);
  for (int minute = 0; minute < 60; ++minute) {
    clock.Set(COleDateTime(2005, 3, 4, 17, minute, 0));
    const int tag = CTavimorDoc::MakeRandomNumber();
    EXPECT_GE(tag, 0);
    EXPECT_LE(tag, 32767);
  }
}

TEST_F(LogListTest, DeleteAsksAndOnCancelChangesNothing) {
  Add("A", COleDateTime(2005, 1, 1, 0, 0, 0));
  doc->SetModifiedFlag(FALSE);
  messages.answers.push_back(platform::IDCANCEL);
  host.updateCount = 0;
  doc->DeleteLog(0);
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_EQ(messages.texts[0], "選択されたデータを削除してよろしいですか？");
  EXPECT_EQ(messages.buttons[0], platform::MB_OKCANCEL);
  EXPECT_EQ(doc->m_LogList.size(), 1u);
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(host.updateCount, 1);
}

TEST_F(LogListTest, DeletingTheOnlyEntryLeavesAnEmptyModifiedList) {
  Add("A", COleDateTime(2005, 1, 1, 0, 0, 0));
  doc->SetModifiedFlag(FALSE);
  doc->m_bSyuukeiDataDirty = 0;
  host.updateCount = 0;
  doc->DeleteLog(0);
  EXPECT_TRUE(doc->m_LogList.empty());
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(doc->m_bSyuukeiDataDirty, 1);
  EXPECT_EQ(host.updateCount, 3);  // the alarm pass, the fuel-economy pass, then the change sequence
  EXPECT_EQ(host.waitDepth, 0);
}

TEST_F(LogListTest, EditLog2OpensTheEditorOfTheEntrysKind) {
  struct Case {
    std::unique_ptr<CLog> entry;
    const char* editor;
  };
  auto wash = std::make_unique<CTeikiSolid>();
  wash->m_wLogElementType = 50;
  wash->m_iTeikiSyubetu = 20;
  Case cases[2] = {{std::make_unique<CSoukou>(), "soukou-editor"}, {std::move(wash), "teiki-wizard"}};
  for (Case& c : cases) {
    const WORD type = c.entry->GetLogElementType();
    doc->m_LogList.clear();
    doc->m_LogList.push_back(std::move(c.entry));
    host.calls.clear();
    doc->EditLog2(FALSE, 0);
    EXPECT_TRUE(host.Called(c.editor)) << c.editor;
    EXPECT_EQ(doc->m_wLogElementTypeCurrent, type);
    EXPECT_EQ(host.calls.back(), "update");
  }
}

TEST_F(LogListTest, EditLog2RefusesAnEntryOfAnUnknownKind) {
  auto odd = std::make_unique<CTeikiWater>();
  odd->m_wLogElementType = 9;
  doc->m_LogList.push_back(std::move(odd));
  doc->EditLog2(FALSE, 0);
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_EQ(messages.texts[0],
            "Bad m_wLogElementTypeCurrent CTavimorDoc::EditLog2(bool bShinki, POSITION aLogListPos) ");
  EXPECT_FALSE(host.Called("teiki-wizard"));
  EXPECT_EQ(host.calls.back(), "update");
}

namespace {

// An entry that tells when it is freed.
template <class Base>
class Telling : public Base {
 public:
  Telling(std::vector<int>& freed, int n) : m_freed(freed), m_n(n) {}
  ~Telling() override { m_freed.push_back(m_n); }

 private:
  std::vector<int>& m_freed;
  int m_n;
};

}  // namespace

TEST(FreeAllTest, FreesEveryEntryFirstToLastWhateverItsClass) {
  std::vector<int> freed;
  std::vector<std::unique_ptr<CLog>> logs;
  // More entries than the walk reads ahead, of the classes it knows and of others, with plain ones between.
  for (int n = 0; n < 50; ++n) {
    switch (n % 5) {
      case 0: logs.push_back(std::make_unique<Telling<CKyuuyu>>(freed, n)); break;
      case 1: logs.push_back(std::make_unique<Telling<CSoukou>>(freed, n)); break;
      case 2: logs.push_back(std::make_unique<Telling<CTeikiOil>>(freed, n)); break;
      case 3: logs.push_back(std::make_unique<Telling<CTeikiWater>>(freed, n)); break;
      default: logs.push_back(std::make_unique<CTeikiSolid>()); break;
    }
  }
  logwalk::FreeAll(logs);
  EXPECT_TRUE(logs.empty());
  std::vector<int> expected;
  for (int n = 0; n < 50; ++n)
    if (n % 5 != 4) expected.push_back(n);
  EXPECT_EQ(freed, expected);
}
