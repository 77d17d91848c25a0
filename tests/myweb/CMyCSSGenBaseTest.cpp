// The CSS writer base: the exact lines of every rule writer, empty values left out, the body rule.
#include "myweb/CMyCSSGenBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/Cp932.h"
#include "support/TestEnv.h"

namespace {

using Call = std::function<void(CMyCSSGenBase&)>;

// One call on the writer and the exact text the sheet must then hold; name only labels a failure.
struct RuleCase {
  const char* name;
  Call call;
  const char* lines;
};

// The texts are compared whole, so spacing counts: tableId writes "border:1 solid" and tableClass
// "border: 1 solid". Lines need not follow the argument order: tableClass takes top before bottom
// but writes border-bottom first. The space in "q " is kept, giving "p.q  {".
const RuleCase kRules[] = {
    {"tableId", [](auto& c) { c.tableId("table-1", "90%", "1 solid", "5%", ""); },
     "#table-1 {\n\tborder:1 solid;\n\twidth:90%;\n\tmargin-left:5%;\n }\n"},
    {"tableClass",
     [](auto& c) { c.tableClass("t", "90%", "1 solid", "top", "bottom", "medium", "collapse", "5%", "6%"); },
     "table.t {\n\tborder: 1 solid;\n\twidth: 90%;\n\tmargin-left: 5%;\n\tmargin-right: "
     "6%;\n\tborder-bottom: bottom;\n"
     "\tborder-top: top;\n\tborder-top-width: medium;\n\tborder-collapse: collapse;\n }\n"},
    {"tdClass", [](auto& c) { c.tdClass("d", "25%", "", "4px", "", ""); },
     "td.d {\n\twidth: 25%;\n\tpadding: 4px;\n }\n"},
    {"textId", [](auto& c) { c.textId("p-kikan", "Gray", "80%", "bold", "center"); },
     "#p-kikan {\n\tcolor: Gray;\n\tfont-size: 80%;\n\tfont-weight: bold;\n\ttext-align: center;\n }\n"},
    {"textClass", [](auto& c) { c.textClass("p", "q ", "Navy", "", "", "left"); },
     "p.q  {\n\tcolor: Navy;\n\ttext-align: left;\n }\n"},
    {"hrId", [](auto& c) { c.hrId("hr-endline", "Darkblue", "99%", "2px"); },
     "#hr-endline {\n\tcolor: Darkblue;\n\twidth: 99%;\n\theight: 2px;\n }\n"},
    {"spanClass", [](auto& c) { c.spanClass("s", "Red", "70%", "bolder", "left", "nowrap", "italic"); },
     "span.s {\n\tcolor: Red;\n\tfont-size: 70%;\n\tfont-weight: bolder;\n\ttext-align: "
     "left;\n\twhite-space: nowrap;\n"
     "\tfont-style: italic;\n }\n"},
    {"all values empty", [](auto& c) { c.hrId("h", "", "", ""); }, "#h {\n }\n"},
    {"body", [](auto& c) { c.body(0, "white"); },
     "body\n{\n\tfont-family: \"ＭＳ Ｐゴシック\" ,Osaka,sans-serif;\n\tbackground-color:white\n}\n"},
    {"comment between rules",
     [](auto& c) {
       // A rule without values still writes its braces, so the comment starts on a line of its
       // own.
       c.hrId("h", "", "", "");
       c.comment("注");
     },
     "#h {\n }\n/*注*/\n"},
    {"a value over two lines", [](auto& c) { c.hrId("h", "a\nb", "", ""); }, "#h {\n\tcolor: a\nb;\n }\n"},
};

class CssGenBaseTest : public ::testing::Test {
 protected:
  testenv::TempHome home;
  testenv::MessageRecorder messages;

  // Runs the call on a fresh writer and returns the sheet, converted from code page 932 so that it
  // compares with the UTF-8 literals here.
  std::string Written(const Call& call) {
    CMyCSSGenBase c;
    c.Initialize(home.Root() + "out/", "s.css", "car");
    call(c);
    // Holds for a stopped sheet too, as the overlong line's test also passes through here.
    EXPECT_EQ(c.m_nIndentLevel, 0);
    c.Close();
    return cp932::ToUtf8(testenv::ReadFile(home.Root() + "out/s.css"));
  }
};

TEST_F(CssGenBaseTest, EveryRuleWriterWritesItsLines) {
  // Every case writes the same s.css, so a match also shows that nothing of the case before is
  // left in it.
  for (const RuleCase& r : kRules) EXPECT_EQ(Written(r.call), r.lines) << r.name;
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(CssGenBaseTest, AnUnknownFontTypeIsReportedAndLeavesTheFontLineEmpty) {
  // Type 1 leaves a lone tab and line end where type 0 writes the font-family; the background line
  // still follows.
  EXPECT_EQ(Written([](auto& c) { c.body(1, "white"); }), "body\n{\n\t\n\tbackground-color:white\n}\n");
  EXPECT_EQ(
      messages.texts,
      std::vector<std::string>{
          "nFontFamilyTypeが不正です。CMyCSSGenBase::body(int nFontFamilyType, CString strBackGroundColor)"});
}

TEST_F(CssGenBaseTest, AnOverlongLineStopsTheSheet) {
  bool stopped = false;
  EXPECT_EQ(Written([&](auto& c) {
              c.comment("a");
              // The selector line is already out when the 65536-character value is refused; the
              // closing brace and comment b are then dropped too, with one message in all.
              c.hrId("h", std::string(65536, 'x'), "", "");
              c.comment("b");
              // Asked here because the writer is gone once Written returns.
              stopped = c.IsStopped();
            }),
            "/*a*/\n#h {\n");
  EXPECT_TRUE(stopped);
  EXPECT_EQ(messages.texts, std::vector<std::string>{
                                "Buffer Count Over CMyCSSGenBase::SetFileOutText(CString strFileOutText)"});
}

}  // namespace
