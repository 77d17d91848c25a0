// A whole run over a generated book, checked by the real tools: xmllint on every XML, XSL and SVG file,
// xsltproc on each table with its style sheet in both orders, rsvg-convert on each graph.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>

#include "BrowseFixture.h"
#include "export/CXslFile1.h"
#include "support/RecordBookGenerator.h"

namespace {

namespace fs = std::filesystem;

// Zero means success. For commands joined with && a failure of either one gives a nonzero result.
int Shell(const std::string& command) { return std::system(command.c_str()); }

// Each test gets its own complete run over 300 generated entries, with the tables limited to 60. A
// failed assertion in SetUp keeps the test body from running on incomplete output.
class BrowseToolsTest : public BrowseTest {
 protected:
  void SetUp() override {
    BrowseTest::SetUp();
    recordbook::GeneratorOptions options;
    options.nEntries = 300;
    recordbook::RecordBookGenerator(options).Fill(*doc);
    doc->RecalculateLogs();
    doc->m_iBrowseDefMaxLogCountTable = 60;
    doc->OnToolBrowse();
    ASSERT_TRUE(messages.texts.empty()) << messages.texts.front();
    // The tools' copies and results stay outside the output root, so the exported files are left
    // as the run wrote them.
    work = home.Root() + "tools/";
    fs::create_directories(work);
  }
  /// A UTF-8 copy with its declaration saying so (libxml2's Shift_JIS lacks the NEC and IBM rows).
  std::string Utf8Copy(const std::string& name) {
    const std::string out = work + name;
    // The declaration is rewritten on the first line only. It has to match the converted bytes, or
    // the parser would decode the UTF-8 text as Shift_JIS.
    EXPECT_EQ(Shell("iconv -f CP932 -t UTF-8 '" + Root() + "pc1/" + name + "' > '" + out +
                    "' && sed -i "
                    "'1s/encoding=\"Shift_JIS\"/encoding=\"UTF-8\"/' '" +
                    out + "'"),
              0)
        << name;
    return out;
  }
  std::string work;
};

// The position is the style-sheet type. This list, the odometer columns below and
// GetMaxCountColumn() are read with the same index, so their order must agree.
const char* const kTables[CXslFile1::kTypeCount] = {
    "TavimorLogIchiran",  "TavimorLogSoukou", "TavimorLogKyuuyu", "TavimorLogSensya",
    "TavimorLogTeikiOil", "TavimorLogTeiki",  "TavimorLogAlarm"};
// The column that shows the odometer, by style-sheet type.
const int kOdometerColumn[CXslFile1::kTypeCount] = {1, 3, 2, 1, 1, 1, 7};

// The graphs are checked in place, without conversion. The --nonet option keeps xmllint from
// fetching anything over the network.
TEST_F(BrowseToolsTest, XmlXslAndSvgFilesAreWellFormed) {
  for (const char* table : kTables) {
    EXPECT_EQ(Shell("xmllint --noout '" + Utf8Copy(std::string(table) + ".xml") + "'"), 0) << table;
    EXPECT_EQ(Shell("xmllint --noout '" + Utf8Copy(std::string(table) + ".xsl") + "'"), 0) << table;
  }
  for (const char* svg : {"TavimorLogSoukou.svg", "TavimorLogNenpi.svg"})
    EXPECT_EQ(Shell("xmllint --nonet --noout '" + Root() + "pc1/" + svg + "'"), 0) << svg;
}

// Counts the records in the XML, transforms the table once per order and reads the rows back from
// the HTML. Each row must have the full number of cells, the odometer must run in the requested
// direction, and no record may be lost or doubled.
TEST_F(BrowseToolsTest, EachTableTransformsIntoSortedRowsOfItsColumns) {
  for (int t = 0; t < CXslFile1::kTypeCount; ++t) {
    const std::string xml = Utf8Copy(std::string(kTables[t]) + ".xml");
    const std::string xsl = Utf8Copy(std::string(kTables[t]) + ".xsl");
    const std::string records = testenv::ReadFile(xml);
    std::size_t nRecords = 0;
    for (std::size_t at = records.find("<Log>"); at != std::string::npos; at = records.find("<Log>", at + 1))
      ++nRecords;
    EXPECT_GT(nRecords, 0u) << kTables[t];
    for (const char* order : {"ascending", "descending"}) {
      const std::string out = work + kTables[t] + "-" + order + ".html";
      ASSERT_EQ(Shell(std::string("xsltproc --stringparam mySort ") + order + " '" + xsl + "' '" + xml +
                      "' > '" + out + "'"),
                0);
      const std::string html = testenv::ReadFile(out);
      // The dot does not match line breaks here, hence the character class. The match is lazy
      // because a greedy one would take everything up to the last row as a single row.
      const std::regex row("<tr>([\\s\\S]*?)</tr>");
      // A cell that holds further markup does not match and shows up as a wrong cell count.
      const std::regex cell("<td>([^<]*)</td>");
      std::size_t nRows = 0;
      double previous = 0;
      for (auto r = std::sregex_iterator(html.begin(), html.end(), row); r != std::sregex_iterator(); ++r) {
        const std::string inner = (*r)[1];
        std::vector<std::string> cells;
        for (auto c = std::sregex_iterator(inner.begin(), inner.end(), cell); c != std::sregex_iterator();
             ++c)
          cells.push_back((*c)[1]);
        if (cells.empty()) continue;  // the header row
        EXPECT_EQ(cells.size(), static_cast<std::size_t>(CXslFile1::GetMaxCountColumn(t))) << kTables[t];
        const double odometer = std::atof(cells[static_cast<std::size_t>(kOdometerColumn[t])].c_str());
        // The first row has nothing to be compared with. Equal neighbours are accepted in both
        // directions.
        if (nRows > 0 && std::string(order) == "ascending") {
          EXPECT_LE(previous, odometer) << kTables[t];
        } else if (nRows > 0) {
          EXPECT_GE(previous, odometer) << kTables[t];
        }
        previous = odometer;
        ++nRows;
      }
      EXPECT_EQ(nRows, nRecords) << kTables[t] << " " << order;
    }
  }
}

// Reads the end of the first red bar from the SVG text and checks the rendered picture three
// pixels before and after it. This ties the drawn scale to the file's coordinates: for an end of
// 300, x 297 must be red and 303 white.
TEST_F(BrowseToolsTest, GraphsRenderWithTheFirstBarWhereTheFileSaysItEnds) {
  for (const char* svg : {"TavimorLogSoukou.svg", "TavimorLogNenpi.svg"}) {
    const std::string text = testenv::ReadFile(Root() + "pc1/" + svg);
    std::smatch bar;
    ASSERT_TRUE(std::regex_search(
        text, bar,
        std::regex("<line x1=\"100\" y1=\"116\" x2=\"(\\d+)\" y2=\"116\" style=\"fill:none;stroke:red")))
        << svg;
    const int end = std::stoi(bar[1]);
    // The bar starts at x 100, so this keeps the sample three pixels before its end within the
    // bar.
    ASSERT_GT(end, 104) << svg;
    const std::string png = work + svg + ".png";
    // Without a size of its own the file is drawn at its own scale on a canvas that holds all of it.
    ASSERT_EQ(Shell("rsvg-convert -b white -f png -o '" + png + "' '" + Root() + "pc1/" + svg + "'"), 0);
    // Cuts out a single pixel and returns it as three raw bytes, red, green and blue.
    auto at = [&](int x, int y) {
      const std::string rgb = work + "pixel.rgb";
      EXPECT_EQ(Shell("convert '" + png + "' -crop 1x1+" + std::to_string(x) + "+" + std::to_string(y) +
                      " -depth 8 rgb:'" + rgb + "'"),
                0);
      return testenv::ReadFile(rgb);
    };
    // The length is given because the zero bytes would otherwise end the string after the first
    // byte.
    EXPECT_EQ(at(end - 3, 116), std::string("\xff\x00\x00", 3)) << svg;
    if (end < 590) {
      EXPECT_EQ(at(end + 3, 116), std::string("\xff\xff\xff", 3)) << svg;
    }
  }
}

}  // namespace
