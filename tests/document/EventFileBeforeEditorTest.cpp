// "MyEvent.dat" is rebuilt from the document's entries before the driving editor and the maintenance
// wizard open, for new and for existing entries, so that the editors' recent-event box and odometer
// check see this document and nothing older.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

#include "DocFixture.h"
#include "records/CKyuuyu.h"
#include "records/CSoukou.h"
#include "records/CTeikiOlder.h"
#include "records/CTeikiSolid.h"
#include "settings/CSetteiEventFile.h"

namespace {

using Event = std::tuple<std::string, double, int>;  // title, date, odometer reading

COleDateTime At(int day, int hour = 0) { return COleDateTime(2005, 3, day, hour, 0, 0); }

/// The events the editors would read now.
std::vector<Event> EventsOnFile() {
  CSetteiEventFile events;
  EXPECT_TRUE(events.LoadSetteiFile());
  std::vector<Event> out;
  for (const auto& e : events.m_SetteiEventDataList)
    out.emplace_back(e->m_strEventTitle, e->m_dtEventDate.m_dt, e->m_iOdometer);
  return out;
}

template <class T>
T& Add(CTavimorDoc& doc, const char* title, const COleDateTime& date, int odometer) {
  auto e = std::make_unique<T>();
  e->m_strEventTitle = title;
  e->m_dtEventDate = date;
  e->m_nOdometer = odometer;
  T& ref = *e;
  doc.m_LogList.push_back(std::move(e));
  return ref;
}

class EventFileTest : public DocTest {
 protected:
  void SetUp() override {
    doc = NewDoc();
    Add<CSoukou>(*doc, "通勤", At(1, 8), 11900).m_wLogElementType = 0;
    Add<CSoukou>(*doc, "通勤", At(1, 18), 11900).m_wLogElementType = 0;  // same title, reading and day
    Add<CKyuuyu>(*doc, "給油", At(2), 12000).m_wLogElementType = 1;
    Add<CTeikiWater>(*doc, "水", At(3), 12050).m_wLogElementType = 3;  // an older class: titled "未使用"
    CTeikiSolid& wash = Add<CTeikiSolid>(*doc, "洗車", At(3), 12100);
    wash.m_wLogElementType = 50;
    wash.m_wLogSyubetu = 203;
    wash.m_iTeikiSyubetu = 20;
    LeaveStaleFile();
  }

  // A file left by another document: it must not survive the rebuild.
  static void LeaveStaleFile() {
    CSetteiEventFile stale;
    stale.AddIfMissing("よその車", At(20), 99999);
    ASSERT_TRUE(stale.SaveSetteiFile());
  }

  // The entries above, one event per title, reading and day, in list order.
  const std::vector<Event> expected = {{"通勤", At(1, 8).m_dt, 11900},
                                       {"給油", At(2).m_dt, 12000},
                                       {"未使用", At(3).m_dt, 12050},
                                       {"洗車", At(3).m_dt, 12100}};

  std::unique_ptr<CTavimorDoc> doc;
  std::vector<Event> seenByEditor;
};

}  // namespace

TEST_F(EventFileTest, RebuiltBeforeEachDrivingAndMaintenanceEditorOpens) {
  struct Case {
    const char* what;
    std::function<void(CTavimorDoc&)> run;
    const char* editorCall;
  };
  const Case cases[] = {
      {"new driving entry", [](CTavimorDoc& d) { d.OnLogNewSoukou(); }, "soukou-editor"},
      {"existing driving entry", [](CTavimorDoc& d) { d.EditLog2(FALSE, 0); }, "soukou-editor"},
      {"new maintenance entry", [](CTavimorDoc& d) { d.OnLogNewTeiki(); }, "teiki-wizard"},
      {"existing maintenance entry", [](CTavimorDoc& d) { d.EditLog2(FALSE, 4); }, "teiki-wizard"},
  };
  host.soukouEditor = [this](EditSoukouValues&) {
    seenByEditor = EventsOnFile();
    return false;
  };
  host.teikiWizard = [this](EditTeikiPages&) {
    seenByEditor = EventsOnFile();
    return false;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LeaveStaleFile();
    seenByEditor.clear();
    host.calls.clear();

    c.run(*doc);
    EXPECT_TRUE(host.Called(c.editorCall));
    EXPECT_EQ(seenByEditor, expected);
  }
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(EventFileTest, EachRunSeesTheEntriesTheRunBeforeMade) {
  host.soukouEditor = [](EditSoukouValues& v) {
    v.m_strEventTitle = "海";
    v.m_timeNyuukoHiduke = At(5);
    v.m_nOdometerNyuuko = 12300;
    return true;
  };
  doc->OnLogNewSoukou();
  ASSERT_EQ(doc->m_LogList.size(), 6u);
  host.teikiWizard = [this](EditTeikiPages&) {
    seenByEditor = EventsOnFile();
    return false;
  };
  doc->OnLogNewTeiki();

  std::vector<Event> withDrive = expected;
  withDrive.emplace_back("海", At(5).m_dt, 12300);  // dated last, so listed last
  EXPECT_EQ(seenByEditor, withDrive);
}
