// The frames of the export rows that the page and file writers rely on: line and cell counts, a data
// row's cells against its header's, record start and end lines, repeated element names; which classes
// have which rows; and that asking for rows changes nothing in the entry.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "EntryLayout.h"
#include "ExportRowEntries.h"
#include "records/CTeikiOlder.h"

namespace {

// Checks the shape of the text blocks that entries return for table rows, mobile pages and XML
// records, mostly without looking at field values. Lines cuts a block at its line feeds, and the
// frame tests then compare line counts and the start and end of each line. Those tests use entries
// as constructed, so a row must keep its frame when there is nothing to show. The ownership tests
// run one table of member pointers over a table of classes, with filled entries for the classes
// that have rows.
std::vector<std::string> Lines(const std::string& text) {
  // The loop below drops whatever follows the last line feed, so "a\nb" would come back as "a"
  // alone; this check reports such a tail. An empty block is accepted and gives no lines.
  EXPECT_TRUE(text.empty() || text.back() == '\n') << text;
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t nl = text.find('\n'); nl != std::string::npos; nl = text.find('\n', start)) {
    lines.push_back(text.substr(start, nl - start));
    start = nl + 1;
  }
  return lines;
}

// A text shorter than the prefix compares as unequal, because compare clips the range to the
// length of s.
bool StartsWith(const std::string& s, const std::string& p) { return s.compare(0, p.size(), p) == 0; }
// The size test must come first: for a shorter s the subtraction would wrap round and compare
// would throw.
bool EndsWith(const std::string& s, const std::string& p) {
  return s.size() >= p.size() && s.compare(s.size() - p.size(), p.size(), p) == 0;
}

// Entries with every text empty: each line and cell must still be there.
struct Pc2Case {
  const char* name;
  std::function<std::unique_ptr<CLog>()> make;
  // Cells only. The opening and closing row tags take a line each, so a row has two more lines
  // than this.
  int columns;
  bool indented;  // cell end "</td>\n\t\t"
};

const std::vector<Pc2Case>& Pc2Cases() {
  static const std::vector<Pc2Case> cases = {
      {"oil", [] { return std::make_unique<CTeikiOil>(); }, 17, false},
      {"solid", [] { return std::make_unique<CTeikiSolid>(); }, 15, true},
      {"driving", [] { return std::make_unique<CSoukou>(); }, 30, true},
      {"refuelling", [] { return std::make_unique<CKyuuyu>(); }, 34, true},
  };
  return cases;
}

// Shared by the data rows and the fuel economy row. The ASSERT leaves only this helper, which
// protects the indexing below, while the calling test goes on to its next step.
void ExpectDataRow(const std::string& row, int columns, bool indented, const char* what) {
  const auto lines = Lines(row);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(columns + 2)) << what;
  EXPECT_EQ(lines.front(), "\t<tr>") << what;
  // In the indented form each cell end carries two tabs over to the next line, so the row end
  // shows three tabs instead of one.
  EXPECT_EQ(lines.back(), indented ? "\t\t\t</tr>" : "\t</tr>") << what;
  for (int i = 1; i <= columns; ++i) {
    // The first cell has no cell before it and keeps its own two tabs; from the second cell on,
    // the carried tabs make four.
    const std::string start = (indented && i > 1) ? "\t\t\t\t<td nowrap>" : "\t\t<td nowrap>";
    EXPECT_TRUE(StartsWith(lines[i], start) && EndsWith(lines[i], "</td>")) << what << " cell " << i;
  }
}

TEST(Pc2Frames, DataRowHasTheHeadersCellsInOrder) {
  for (const Pc2Case& c : Pc2Cases()) {
    auto entry = c.make();
    // The header uses the plain form for every class, also where the data row is indented, so its
    // cells are tested against two tabs throughout.
    const auto header = Lines(entry->GetHtmlPc2TableHeader());
    ASSERT_EQ(header.size(), static_cast<std::size_t>(c.columns + 2)) << c.name;
    EXPECT_EQ(header.front(), "\t<tr>") << c.name;
    EXPECT_EQ(header.back(), "\t</tr>") << c.name;
    for (int i = 1; i <= c.columns; ++i) {
      EXPECT_TRUE(StartsWith(header[i], "\t\t<th nowrap>") && EndsWith(header[i], "</th>")) << c.name << i;
    }
    ExpectDataRow(entry->GetHtmlPc2(), c.columns, c.indented, c.name);
  }
}

TEST(Pc2Frames, FuelEconomyAndAlarmRows) {
  CKyuuyu fuel;
  ExpectDataRow(fuel.GetHtmlPc2Nenpi(), 20, true, "fuel economy");
  CTeikiOil oil;
  CTeikiSolid solid;
  // The casts give the list a single element type, and CTeiki is the level at which the alarm kind
  // is set for both classes.
  for (CTeiki* e : {static_cast<CTeiki*>(&oil), static_cast<CTeiki*>(&solid)}) {
    // Fixing the kind here keeps the rows independent of what the constructors choose.
    e->m_iAlarmSyubetu = 0;
    const auto lines = Lines(e->GetHtmlPc2Alarm());
    // Eleven cells plus the two row tags.
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines.front(), "\t<tr>");
    EXPECT_EQ(lines.back(), "\t</tr>");
    EXPECT_EQ(lines[9], "\t\t<td nowrap>Km</td>") << "the odometer cell holds the unit alone";
    for (std::size_t i = 1; i <= 11; ++i) {
      EXPECT_TRUE(StartsWith(lines[i], "\t\t<td nowrap>") && EndsWith(lines[i], "</td>")) << i;
    }
  }
}

TEST(MobileFrames, LineCountsAndLineEnds) {
  struct Case {
    const char* name;
    std::function<std::string()> block;
    std::size_t lines;
    // Indexes count from 0, so in the 18 lines of the oil block 17 is the last one.
    std::set<std::size_t> unframed;  // lines that do not end with <br>
  };
  // The lambdas in the table capture these entries by reference, so the entries must outlive it.
  CTeikiOil oil;
  CTeikiSolid solid;
  CSoukou drive;
  CKyuuyu fuel;
  const Case cases[] = {
      {"oil", [&] { return oil.GetHtmlKeitai(); }, 18, {0, 4, 17}},
      {"solid", [&] { return solid.GetHtmlKeitai(); }, 16, {3}},
      {"driving", [&] { return drive.GetHtmlKeitai(); }, 30, {}},
      {"refuelling", [&] { return fuel.GetHtmlKeitai(); }, 34, {}},
      {"fuel economy", [&] { return fuel.GetHtmlKeitaiNenpi(); }, 20, {}},
      {"oil alarm", [&] { return oil.GetHtmlKeitaiAlarm(); }, 11, {}},
      {"solid alarm", [&] { return solid.GetHtmlKeitaiAlarm(); }, 11, {}},
  };
  for (const Case& c : cases) {
    const auto lines = Lines(c.block());
    ASSERT_EQ(lines.size(), c.lines) << c.name;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // The comparison works both ways: a listed line that does end with the break fails just like
      // an unlisted line without it.
      EXPECT_EQ(EndsWith(lines[i], "<br>"), c.unframed.count(i) == 0) << c.name << " line " << i;
    }
  }
  EXPECT_EQ(Lines(oil.GetHtmlKeitai())[4], "<hr width=\"60%\">");
  EXPECT_EQ(Lines(solid.GetHtmlKeitai())[3], "<hr width=\"60%\">");
  // An empty route still gives its line, with label and break.
  EXPECT_EQ(Lines(drive.GetHtmlKeitai())[7], "経路 : <br>");
}

TEST(XmlFrames, RecordsAndTheirElementNames) {
  struct Case {
    const char* name;
    std::function<std::string()> record;
    // Counts lines between the root tags, so a repeated element is counted each time: the 38 of
    // refuelling are 37 different names, one of them twice.
    std::size_t elements;
    // Expected counts for names that occur more than once; a name not listed here must occur
    // exactly once.
    std::map<std::string, int> repeated;
    const char* root = "Log";
  };
  CTeikiOil oil;
  CTeikiSolid solid;
  CSoukou drive;
  CKyuuyu fuel;
  const Case cases[] = {
      {"oil list", [&] { return oil.GetXmlLogIchiran(); }, 8, {}},
      {"solid list", [&] { return solid.GetXmlLogIchiran(); }, 8, {}},
      {"driving list", [&] { return drive.GetXmlLogIchiran(); }, 8, {}},
      {"refuelling list", [&] { return fuel.GetXmlLogIchiran(); }, 8, {}},
      {"oil", [&] { return oil.GetXmlLog(); }, 18, {}},
      {"solid", [&] { return solid.GetXmlLog(); }, 15, {}},
      {"driving", [&] { return drive.GetXmlLog(); }, 33, {}},
      {"refuelling", [&] { return fuel.GetXmlLog(); }, 38, {{"NenryouTankaKonkai", 2}}},
      {"oil alarm", [&] { return oil.GetXmlAlarm(); }, 26, {{"Count", 2}, {"CountALL", 2}}},
      {"solid alarm", [&] { return solid.GetXmlAlarm(); }, 26, {{"Count", 2}, {"CountALL", 2}}},
      {"oil group", [&] { return oil.GetXmlTeikiOil(); }, 8, {}, "TeikiOil"},
  };
  for (const Case& c : cases) {
    const auto lines = Lines(c.record());
    ASSERT_EQ(lines.size(), c.elements + 2) << c.name;
    EXPECT_EQ(lines.front(), std::string("\t<") + c.root + ">") << c.name;
    EXPECT_EQ(lines.back(), std::string("\t</") + c.root + ">") << c.name;
    std::map<std::string, int> names;
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
      const std::string& l = lines[i];
      const std::size_t close = l.find('>');
      // Has to stop the test, since the name is cut out using the position of the bracket.
      ASSERT_TRUE(StartsWith(l, "\t\t<") && close != std::string::npos) << c.name << ": " << l;
      // The name starts at index 3, after two tabs and the opening bracket. In
      // "\t\t<Count>5</Count>" the bracket closes at 8, so five characters are taken. The end tag
      // must repeat this text exactly, so an element with attributes would fail the next check.
      const std::string name = l.substr(3, close - 3);
      EXPECT_TRUE(EndsWith(l, "</" + name + ">")) << c.name << ": " << l;
      ++names[name];
    }
    for (const auto& [name, count] : names) {
      const auto it = c.repeated.find(name);
      EXPECT_EQ(count, it == c.repeated.end() ? 1 : it->second) << c.name << " " << name;
    }
  }
}

using RowOperation = std::string (CLog::*)();
// The pointers are to CLog members, yet a call through them on a derived entry reaches that
// class's override. The keys are also the names that the class table uses.
const std::map<std::string, RowOperation>& RowOperations() {
  static const std::map<std::string, RowOperation> ops = {
      {"GetXmlLogIchiran", &CLog::GetXmlLogIchiran},
      {"GetXmlLog", &CLog::GetXmlLog},
      {"GetXmlAlarm", &CLog::GetXmlAlarm},
      {"GetXmlTeikiOil", &CLog::GetXmlTeikiOil},
      {"GetHtmlKeitai", &CLog::GetHtmlKeitai},
      {"GetHtmlPc2", &CLog::GetHtmlPc2},
      {"GetHtmlPc2TableHeader", &CLog::GetHtmlPc2TableHeader},
      {"GetHtmlKeitaiAlarm", &CLog::GetHtmlKeitaiAlarm},
      {"GetHtmlPc2Alarm", &CLog::GetHtmlPc2Alarm},
      {"GetHtmlKeitaiNenpi", &CLog::GetHtmlKeitaiNenpi},
      {"GetHtmlPc2Nenpi", &CLog::GetHtmlPc2Nenpi},
  };
  return ops;
}

struct ClassCase {
  const char* name;
  std::function<std::unique_ptr<CLog>()> make;
  // Names must be spelled as in RowOperations. A name that is not a key there is never looked up,
  // and the real operation would then be expected to give empty text.
  std::set<std::string> withRows;
};

const std::vector<ClassCase>& ClassCases() {
  static const std::set<std::string> kKirokubo = {"GetXmlLogIchiran", "GetXmlLog", "GetHtmlKeitai",
                                                  "GetHtmlPc2", "GetHtmlPc2TableHeader"};
  // Built from a copy of kKirokubo, which must therefore be declared first; statics in a function
  // are initialised in the order they are reached.
  static const std::set<std::string> kTeiki = [] {
    auto s = kKirokubo;
    s.insert({"GetXmlAlarm", "GetHtmlKeitaiAlarm", "GetHtmlPc2Alarm"});
    return s;
  }();
  // The classes with an empty set must return empty text for every operation. A new row in a class
  // needs its name added here.
  static const std::vector<ClassCase> cases = {
      {"CLog", [] { return std::make_unique<CLog>(); }, {}},
      {"CKirokubo", [] { return std::make_unique<CKirokubo>(); }, {}},
      {"CTeiki", [] { return std::make_unique<CTeiki>(); }, {}},
      {"CTeikiWater", [] { return std::make_unique<CTeikiWater>(); }, {}},
      {"CTeikiAir", [] { return std::make_unique<CTeikiAir>(); }, {}},
      {"CTeikiRubber", [] { return std::make_unique<CTeikiRubber>(); }, {}},
      {"CTeikiLight", [] { return std::make_unique<CTeikiLight>(); }, {}},
      {"CTeikiOil",
       [] {
         auto e = std::make_unique<CTeikiOil>();
         FillOilRows(*e);
         return e;
       },
       [] {
         auto s = kTeiki;
         s.insert("GetXmlTeikiOil");
         return s;
       }()},
      {"CTeikiSolid",
       [] {
         auto e = std::make_unique<CTeikiSolid>();
         FillSolidRows(*e);
         return e;
       },
       kTeiki},
      {"CSoukou",
       [] {
         auto e = std::make_unique<CSoukou>();
         FillSoukouRows(*e);
         return e;
       },
       kKirokubo},
      {"CKyuuyu",
       [] {
         auto e = std::make_unique<CKyuuyu>();
         FillKyuuyuRows(*e);
         return e;
       },
       [] {
         auto s = kKirokubo;
         s.insert({"GetHtmlKeitaiNenpi", "GetHtmlPc2Nenpi"});
         return s;
       }()},
  };
  return cases;
}

TEST(RowOwnership, ClassesWithoutARowGiveEmptyText) {
  for (const ClassCase& c : ClassCases()) {
    auto entry = c.make();
    for (const auto& [name, op] : RowOperations()) {
      // The inner parentheses are needed because a call binds tighter than the member pointer
      // operator.
      const std::string text = ((*entry).*op)();
      // Tests both directions: text where the set has no such name fails, and so does empty text
      // where it has one.
      EXPECT_EQ(text.empty(), c.withRows.count(name) == 0) << c.name << "::" << name;
    }
  }
}

TEST(RowOwnership, AskingChangesNothingInTheEntry) {
  for (const ClassCase& c : ClassCases()) {
    auto entry = c.make();
    const std::string before = StoreOne(*entry);
    // All operations run on the same entry before the single comparison, so a failure names the
    // class but not the operation that changed it.
    for (const auto& [name, op] : RowOperations()) ((*entry).*op)();
    EXPECT_EQ(StoreOne(*entry), before) << c.name;
  }
}

}  // namespace
