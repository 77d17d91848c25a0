// The browse settings command: what the dialog is given, and each changed value stored on its own with
// the modified flag.
#include <gtest/gtest.h>

#include "document/DocFixture.h"
#include "export/CDataByLogType1.h"
#include "export/CToolBrowseOptionDlgModel.h"

namespace {

using M = CToolBrowseOptionDlgModel;

// Gives the document a different number in each limit, 101 to 103 and 1 to 10, so a value that is
// read from or written to the wrong field shows up in the comparisons.
class BrowseOptionCommandTest : public DocTest {
 protected:
  BrowseOptionCommandTest() {
    doc = NewDoc();
    doc->m_strCarNameForBrawse = "car1";
    doc->m_iBrowseDefMaxLogCountSoukouGraph = 101;
    doc->m_iBrowseDefMaxLogCountNenpiGraph = 102;
    doc->m_iBrowseDefMaxLogCountTable = 103;
    CDataByLogType1& s = *doc->m_pDataByLogType1;
    s.m_iKeitaiMaxLogCountSoukou = 1;
    s.m_iKeitaiMaxLogCountKyuuyu = 2;
    s.m_iKeitaiMaxLogCountTeikiOil = 3;
    s.m_iKeitaiMaxLogCountTeikiAir = 4;
    s.m_iKeitaiMaxLogCountTeikiWater = 5;
    s.m_iKeitaiMaxLogCountTeikiRubber = 6;
    s.m_iKeitaiMaxLogCountTeikiBulb = 7;
    s.m_iKeitaiMaxLogCountTeikiFilter = 8;
    s.m_iKeitaiMaxLogCountTeikiSolid = 9;
    s.m_iKeitaiMaxLogCountTeikiSensya = 10;
    // The tests that expect an unmodified document rely on this reset, which has to follow the
    // assignments above.
    doc->SetModifiedFlag(FALSE);
  }

  /// The document's fourteen values, in the dialog's member order.
  std::vector<std::string> Values() const {
    const CDataByLogType1& s = *doc->m_pDataByLogType1;
    std::vector<std::string> v = {doc->m_strCarNameForBrawse};
    for (int n :
         {doc->m_iBrowseDefMaxLogCountSoukouGraph, doc->m_iBrowseDefMaxLogCountNenpiGraph,
          doc->m_iBrowseDefMaxLogCountTable, s.m_iKeitaiMaxLogCountSoukou, s.m_iKeitaiMaxLogCountKyuuyu,
          s.m_iKeitaiMaxLogCountTeikiSensya, s.m_iKeitaiMaxLogCountTeikiOil, s.m_iKeitaiMaxLogCountTeikiWater,
          s.m_iKeitaiMaxLogCountTeikiRubber, s.m_iKeitaiMaxLogCountTeikiBulb,
          s.m_iKeitaiMaxLogCountTeikiFilter, s.m_iKeitaiMaxLogCountTeikiSolid,
          s.m_iKeitaiMaxLogCountTeikiAir})
      v.push_back(std::to_string(n));
    return v;
  }

  std::unique_ptr<CTavimorDoc> doc;
};

// The callback plays the dialog. It records what it was given, then edits the model and cancels,
// so a copy-back that ignored the cancel would change Values().
TEST_F(BrowseOptionCommandTest, DialogGetsTheDocumentsValuesAndCancelKeepsThem) {
  std::vector<std::string> seen;
  host.browseOptionDialog = [&](M& m) {
    seen = {m.m_strCarNameForBrawse};
    for (int n : {m.m_iBrowseDefMaxLogCountSoukouGraph, m.m_iBrowseDefMaxLogCountNenpiGraph,
                  m.m_iBrowseDefMaxLogCountTable, m.m_iKeitaiMaxLogCountSoukou, m.m_iKeitaiMaxLogCountKyuuyu,
                  m.m_iKeitaiMaxLogCountTeikiSensya, m.m_iKeitaiMaxLogCountTeikiOil,
                  m.m_iKeitaiMaxLogCountTeikiWater, m.m_iKeitaiMaxLogCountTeikiRubber,
                  m.m_iKeitaiMaxLogCountTeikiBulb, m.m_iKeitaiMaxLogCountTeikiFilter,
                  m.m_iKeitaiMaxLogCountTeikiSolid, m.m_iKeitaiMaxLogCountTeikiAir})
      seen.push_back(std::to_string(n));
    // These edits come after the recording above, so they cannot disturb what is compared with the
    // document's values.
    m.m_strCarNameForBrawse = "other";
    m.m_iKeitaiMaxLogCountTeikiAir = 0;
    return false;
  };
  const std::vector<std::string> before = Values();
  doc->OnToolBrowseOption();
  // The dialog's order differs from the order the fixture assigns in: the Sensya limit follows
  // Kyuuyu, so 10 stands right after 2, and the Air limit comes last, so 4 ends the list.
  EXPECT_EQ(seen, (std::vector<std::string>{"car1", "101", "102", "103", "1", "2", "10", "3", "5", "6", "7",
                                            "8", "9", "4"}));
  EXPECT_EQ(Values(), before);
  EXPECT_FALSE(doc->IsModified());
}

// Runs the command once per value and changes just that one. The changes pile up over the passes:
// when field 2 is changed, field 0 already holds "car2" and field 1 holds "0". The expectation is
// therefore built from the values at the start of the pass, not from those of the fixture.
TEST_F(BrowseOptionCommandTest, EachChangedValueReachesOnlyItsOwnField) {
  const std::vector<std::string> before = Values();
  for (std::size_t field = 0; field < before.size(); ++field) {
    // The previous pass left the flag set, so without this reset the check at the end of the pass
    // would prove nothing.
    doc->SetModifiedFlag(FALSE);
    host.browseOptionDialog = [field](M& m) {
      if (field == 0) {
        m.m_strCarNameForBrawse = "car2";
        return true;
      }
      // The table must keep the order of Values(). The name is a string and has no place in it, so
      // field 1 is found at index 0, hence the subtraction below.
      int M::*const members[] = {
          &M::m_iBrowseDefMaxLogCountSoukouGraph, &M::m_iBrowseDefMaxLogCountNenpiGraph,
          &M::m_iBrowseDefMaxLogCountTable,       &M::m_iKeitaiMaxLogCountSoukou,
          &M::m_iKeitaiMaxLogCountKyuuyu,         &M::m_iKeitaiMaxLogCountTeikiSensya,
          &M::m_iKeitaiMaxLogCountTeikiOil,       &M::m_iKeitaiMaxLogCountTeikiWater,
          &M::m_iKeitaiMaxLogCountTeikiRubber,    &M::m_iKeitaiMaxLogCountTeikiBulb,
          &M::m_iKeitaiMaxLogCountTeikiFilter,    &M::m_iKeitaiMaxLogCountTeikiSolid,
          &M::m_iKeitaiMaxLogCountTeikiAir};
      // Zero differs from every number the fixture sets, so this is a real change in each pass.
      m.*members[field - 1] = 0;
      return true;
    };
    const std::vector<std::string> start = Values();
    doc->OnToolBrowseOption();
    std::vector<std::string> expected = start;
    expected[field] = field == 0 ? "car2" : "0";
    EXPECT_EQ(Values(), expected) << "field " << field;
    EXPECT_TRUE(doc->IsModified()) << "field " << field;
  }
}

// An OK with equal values must neither set the flag nor clear it, so both starting states are
// tried.
TEST_F(BrowseOptionCommandTest, OkWithoutAChangeLeavesTheModifiedStateAlone) {
  host.browseOptionDialog = [](M&) { return true; };
  doc->OnToolBrowseOption();
  EXPECT_FALSE(doc->IsModified());
  doc->SetModifiedFlag(TRUE);
  doc->OnToolBrowseOption();
  EXPECT_TRUE(doc->IsModified());
}

// Index 4 of the getter belongs to the air limit and index 5 to the rubber limit. Only the first
// may move to 55, while the second keeps the fixture's 6.
TEST_F(BrowseOptionCommandTest, TheAirLimitIsNotTheRubberLimit) {
  host.browseOptionDialog = [](M& m) {
    m.m_iKeitaiMaxLogCountTeikiAir = 55;
    return true;
  };
  doc->OnToolBrowseOption();
  EXPECT_EQ(doc->m_pDataByLogType1->GetBrowsweDefKeitaiMaxLogCount(4), 55);
  EXPECT_EQ(doc->m_pDataByLogType1->GetBrowsweDefKeitaiMaxLogCount(5), 6);
}

}  // namespace
