// The two SVG graphs: head, rows, axes, the scale steps and the number texts, and the choice of rows
// by the document.
#include <gtest/gtest.h>

#include <string>

#include "BrowseFixture.h"
#include "document/SpotEntries.h"
#include "export/CSvgFile2Graph.h"

namespace {

using spotentries::Day;

class SvgGraphTest : public ::testing::Test {
 protected:
  testenv::TempHome home;
  testenv::MessageRecorder messages;
  std::string folder = home.Root() + "pc1/";
  std::string Svg() const { return testenv::ReadFile(folder + "g.svg"); }
  static bool Has(const std::string& text, const std::string& line) {
    return text.find(line + "\n") != std::string::npos;
  }
};

constexpr const char* kText = "style=\"fill:#000000;stroke:#000000\">";

TEST_F(SvgGraphTest, DrivingGraphOfOneRowAboveTheStepOfFifty) {
  {
    CSvgFile2SoukouGraph graph(folder, "g.svg", 501);
    graph.SetFileOutSvgSengen();
    graph.SetFileOutLogData("2006", "01", "02", 12345, 333, 0, 0);
    graph.SetFileOutGraphBase(0, 1);
    graph.SetFileOutSvgTag("", "", true);
  }
  const std::string svg = Svg();
  EXPECT_EQ(
      svg.rfind("<?xml version=\"1.0\"?><!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
                "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\"><svg version=\"1.1\" "
                "xmlns=\"http://www.w3.org/2000/svg\"><style type=\"text/css\"><![CDATA[text{font-size:9pt;"
                "font-family:\"MS Mincho\"}]]></style>\n<g><text x=\"10\" y=\"120\" ",
                0),
      0u);
  EXPECT_TRUE(Has(svg, std::string("<g><text x=\"10\" y=\"120\" ") + kText +
                           "2006&#24180;01&#26376;02&#26085;</text></g>"));
  EXPECT_TRUE(Has(
      svg,
      "<line x1=\"100\" y1=\"116\" x2=\"266\" y2=\"116\" style=\"fill:none;stroke:red;stroke-width:8\" />"));
  EXPECT_TRUE(Has(svg, std::string("<g><text x=\"700\" y=\"120\" ") + kText + "12345 km</text></g>"));
  EXPECT_TRUE(Has(svg, std::string("<g><text x=\"620\" y=\"120\" ") + kText + "333 km</text></g>"));
  EXPECT_TRUE(Has(svg,
                  "<line x1=\"100\" y1=\"135\" x2=\"700\" y2=\"135\" "
                  "style=\"fill:none;stroke:black;stroke-width:1\" />"));
  EXPECT_TRUE(Has(
      svg,
      "<line x1=\"575\" y1=\"100\" x2=\"575\" y2=\"98\" style=\"fill:none;stroke:black;stroke-width:1\" />"));
  EXPECT_TRUE(Has(svg, std::string("<g><text x=\"595\" y=\"90\" ") + kText + "1000</text></g>"));
  EXPECT_TRUE(Has(svg, std::string("<g><text x=\"625\" y=\"90\" ") + kText + "(Km)</text></g>"));
  EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
  // 1 head line, 4 row lines, 36 axis lines, the end tag.
  EXPECT_EQ(std::count(svg.begin(), svg.end(), '\n'), 42);
}

TEST_F(SvgGraphTest, FuelEconomyStepsAndNumberTexts) {
  const struct {
    double max, value;
    const char* barEnd;
    const char* valueText;
    const char* lastLabel;
  } cases[] = {
      {5.0, 0.5, "150", ".50 Km/L", "5.00"},       {10.0, 0.0, "100", ".00 Km/L", "10.00"},
      {20.0, 12.5, "412", "12.50 Km/L", "20.00"},  {20.01, 0.004, "100", "**** Km/L", "50.00"},
      {20.01, 60.0, "700", "60.00 Km/L", "50.00"},
  };
  for (const auto& c : cases) {
    {
      CSvgFile2NenpiGraph graph(folder, "g.svg", c.max);
      graph.SetFileOutLogData("2006", "01", "02", 100, c.value, 0, 1);
      graph.SetFileOutGraphBase(1, 1);
    }
    const std::string svg = Svg();
    EXPECT_TRUE(Has(svg, std::string("<line x1=\"100\" y1=\"116\" x2=\"") + c.barEnd +
                             "\" y2=\"116\" style=\"fill:none;stroke:red;stroke-width:8\" />"))
        << c.max << " " << c.value;
    EXPECT_TRUE(Has(svg, std::string("<g><text x=\"620\" y=\"120\" ") + kText + c.valueText + "</text></g>"));
    EXPECT_TRUE(Has(svg, std::string("<g><text x=\"595\" y=\"90\" ") + kText + c.lastLabel + "</text></g>"));
    EXPECT_TRUE(Has(svg, std::string("<g><text x=\"95\" y=\"90\" ") + kText + ".00</text></g>"));
    EXPECT_TRUE(Has(svg, std::string("<g><text x=\"700\" y=\"120\" ") + kText + "100 Mile</text></g>"));
    EXPECT_TRUE(Has(svg, std::string("<g><text x=\"625\" y=\"90\" ") + kText + "(Km/L)</text></g>"));
  }
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(SvgGraphTest, ABadDistanceUnitIsToldOnceAndLeavesTheUnitsOut) {
  {
    platform::MessageScope run;
    CSvgFile2SoukouGraph graph(folder, "g.svg", 100);
    graph.SetFileOutLogData("2006", "01", "02", 500, 40, 0, 9);
    graph.SetFileOutLogData("2006", "01", "03", 600, 50, 1, 9);
    graph.SetFileOutGraphBase(9, 2);
  }
  EXPECT_EQ(messages.texts,
            std::vector<std::string>{"距離単位が不正です。CSvgFile2SoukouGraph::SetFileOutLogData() "});
  const std::string svg = Svg();
  EXPECT_TRUE(Has(svg, std::string("<g><text x=\"700\" y=\"135\" ") + kText + "600</text></g>"));
  EXPECT_TRUE(Has(svg, std::string("<g><text x=\"620\" y=\"135\" ") + kText + "50</text></g>"));
  EXPECT_TRUE(Has(svg, std::string("<g><text x=\"595\" y=\"90\" ") + kText + "1000 (?)</text></g>"));
}

class SvgChoiceTest : public BrowseTest {};

TEST_F(SvgChoiceTest, GraphsShowTheNewestUpToTheLimitAndScaleByAllEntries) {
  int day = 0;
  for (int span : {900, 100, 200, 300}) {
    ++day;
    spotentries::AddDrive(*doc, Day(2006, 1, day), "", 1000 * day).m_nSoukouSpan = span;
  }
  // Refuelling, oldest first: target, partial, target, target; only targets count against the limit.
  for (int mantan : {1, 0, 1, 1}) {
    ++day;
    CKyuuyu& e = spotentries::AddKyuuyu(*doc, Day(2006, 2, day), "", 1000 * day);
    e.m_nMantan = mantan;
  }
  doc->m_iBrowseDefMaxLogCountSoukouGraph = 2;
  doc->m_iBrowseDefMaxLogCountNenpiGraph = 2;
  doc->RecalculateLogs();
  doc->OnToolBrowse();
  const std::string soukou = Read("pc1/TavimorLogSoukou.svg");
  // Step 100 from the 900 of an entry not shown; rows 200 and 300.
  EXPECT_NE(soukou.find("x2=\"200\" y2=\"116\""), std::string::npos);
  EXPECT_NE(soukou.find("x2=\"250\" y2=\"131\""), std::string::npos);
  EXPECT_EQ(soukou.find("y2=\"146\""), std::string::npos);
  const std::string nenpi = Read("pc1/TavimorLogNenpi.svg");
  EXPECT_NE(nenpi.find(" y1=\"131\" "), std::string::npos);
  EXPECT_EQ(nenpi.find(" y1=\"146\" "), std::string::npos);
  EXPECT_NE(nenpi.find("<line x1=\"100\" y1=\"150\" x2=\"700\" y2=\"150\""), std::string::npos);  // 2 rows
}

}  // namespace
