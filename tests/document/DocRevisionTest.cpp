// The book's revision, which every kept picture of a window is drawn at: each command that changes what
// a window shows moves it, a page turn (stored in the book, but part of each kept page's own key) does not.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "DocFixture.h"
#include "SpotEntries.h"
#include "document/DocEditorValues.h"
#include "platform/Seams.h"
#include "settings/CSetteiCarData.h"

namespace {

using spotentries::Day;

class DocRevisionTest : public DocTest {
 protected:
  // Leaves a saved book of two refuellings with the modified mark cleared. The test below also
  // calls this once per case, which replaces the document, so no case sees the changes of another.
  void SetUp() override {
    doc = NewDoc();
    doc->m_pSetteiCarData->m_strNenshiki = "2021";
    spotentries::AddKyuuyu(*doc, Day(2005, 1, 10), "給油");
    spotentries::AddKyuuyu(*doc, Day(2005, 2, 10), "給油");
    ASSERT_TRUE(doc->OnSaveDocument(Path("car.car")));
    doc->SetModifiedFlag(FALSE);
  }
  std::unique_ptr<CTavimorDoc> doc;
};

// What a case acts through.
struct Ctx {
  // References only, so a Ctx must be built after SetUp has replaced the document and must not
  // outlive the case.
  CTavimorDoc& doc;
  doctest_host::RecordingHost& host;
  testenv::MessageRecorder& messages;
};

TEST_F(DocRevisionTest, EveryCommandThatChangesWhatAWindowShowsMovesTheRevision) {
  struct Case {
    const char* command;
    std::function<void(Ctx&)> run;
  };
  // The host and the recorder belong to the fixture and are shared by the cases, so a handler set
  // in one case stays set; this does no harm because each case answers a different dialog.
  const Case cases[] = {
      {"car basic data (model year)",
       [](Ctx& t) {
         t.host.carDataDialog = [](CarData1DialogValues& v) {
           // Differs from the 2021 given in SetUp, so the check after the command shows that the
           // value arrived.
           v.m_aCarData.m_strNenshiki = "2019";
           return true;
         };
         t.doc.OnToolCarData1();
         EXPECT_EQ(t.doc.m_pSetteiCarData->m_strNenshiki, "2019");
       }},
      {"car certificate",
       [](Ctx& t) {
         // Confirms without changing a value: OK alone has to move the revision. The owner and
         // totals options cases do the same.
         t.host.carData2Dialog = [](CarData2DialogValues&) { return true; };
         t.doc.OnToolCarData2();
       }},
      {"car owner",
       [](Ctx& t) {
         t.host.carData3Dialog = [](CarData3DialogValues&) { return true; };
         t.doc.OnToolCarData3();
       }},
      {"options (alarm list rows)",
       [](Ctx& t) {
         t.host.optionDialog = [](ToolOptionValues& v) {
           v.m_nAlarmListMaxRow += 1;  // the alarm list's rows
           return true;
         };
         t.doc.OnToolOption();
       }},
      {"totals options",
       [](Ctx& t) {
         t.host.optionSyuukeiDialog = [](ToolOptionSyuukeiValues&) { return true; };
         t.doc.OnToolOptionSyuukei();
       }},
      {"recalculation", [](Ctx& t) { t.doc.OnLogRecalc(); }},
      {"refuelling edited",
       [](Ctx& t) {
         t.host.kyuuyuEditor = [](EditKyuuyuValues& v) {
           v.m_nOdometer += 10;
           return true;
         };
         t.doc.EditKyuuyu(FALSE, 0);
       }},
      {"entry deleted",
       [](Ctx& t) {
         // Answers the question that deleting asks; of the two entries one is left.
         t.messages.answers = {platform::IDOK};
         t.doc.DeleteLog(0);
         EXPECT_EQ(t.doc.m_LogList.size(), 1u);
       }},
      {"graph zoom", [](Ctx& t) { t.doc.GraphZoomIn(); }},
      {"graph zoom reset",
       [](Ctx& t) {
         t.doc.GraphZoomIn();
         // Taken after the zoom in, which moves the revision too, so the inequality below can only
         // come from the reset.
         const unsigned long long before = t.doc.Revision();
         t.doc.GraphZoomReset();
         EXPECT_NE(t.doc.Revision(), before);
       }},
      {"a change already marked",
       [](Ctx& t) {
         t.doc.SetModifiedFlag(TRUE);
         // The book is already marked here, so the flag itself does not change; the second call
         // must still move the revision, or a kept picture would show the state before the second
         // change.
         const unsigned long long before = t.doc.Revision();
         t.doc.SetModifiedFlag(TRUE);
         EXPECT_NE(t.doc.Revision(), before);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    SetUp();
    const unsigned long long before = doc->Revision();
    Ctx ctx{*doc, host, messages};
    c.run(ctx);
    // Only a difference is asked for, not a step of one, since a command may move the revision
    // several times.
    EXPECT_NE(doc->Revision(), before);
  }
}

TEST_F(DocRevisionTest, APageTurnMarksTheBookButKeepsTheRevision) {
  const unsigned long long before = doc->Revision();
  doc->MarkShownPageChanged();
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(doc->Revision(), before);
  doc->SetModifiedFlag(FALSE);  // a save
  // Clearing the mark does not move the revision either, so pictures kept before a save can still
  // be used after it.
  EXPECT_EQ(doc->Revision(), before);
}

}  // namespace
