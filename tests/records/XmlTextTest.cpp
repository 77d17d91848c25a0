// The XML tag and element texts of the export rows.
#include <gtest/gtest.h>

#include <string>

#include "ExportRowEntries.h"
#include "records/CLog.h"

namespace {

// Indent counts of zero and below give no tabs, and an end tag ignores its count, so 5 with a true
// flag still gives a bare tag. The flag 7 shows that a BOOL counts as true for values other than
// 1.
TEST(MakeXmlTag, StartTagIndentedEndTagNever) {
  struct Case {
    int nTab;
    BOOL bEndTag;
    const char* expected;
  };
  const Case cases[] = {
      {2, FALSE, "\t\t<Count>"}, {0, FALSE, "<Count>"}, {-3, FALSE, "<Count>"},
      {2, TRUE, "</Count>"},     {0, TRUE, "</Count>"}, {5, 7, "</Count>"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CLog::MakeXmlTag("Count", c.nTab, c.bEndTag), c.expected) << c.nTab << " " << c.bEndTag;
  }
}

// Data is taken as plain text, never as markup: "&lt;" comes out as "&amp;lt;", so a reader gets
// back the same four characters.
TEST(MakeXmlElement, ContentEscapedOnOneLine) {
  struct Case {
    const char* data;
    const char* expected;
  };
  const Case cases[] = {
      {"", "\t\t<Hinmei></Hinmei>\n"},
      {"A&B", "\t\t<Hinmei>A&amp;B</Hinmei>\n"},
      {"&lt;", "\t\t<Hinmei>&amp;lt;</Hinmei>\n"},
      {"<'\">", "\t\t<Hinmei>&lt;&apos;&quot;&gt;</Hinmei>\n"},
      {"ＢＰ 添加剤", "\t\t<Hinmei>ＢＰ 添加剤</Hinmei>\n"},
      // Tab, line feed and return are XML characters and stay.
      {"a\tb\r\nc", "\t\t<Hinmei>a\tb\r\nc</Hinmei>\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(CLog::MakeXmlElement("Hinmei", c.data, 2), c.expected) << c.data;
}

// XML 1.0 cannot carry these even as references: a pasted one made the file unreadable.
TEST(MakeXmlElement, ControlCharactersBecomeQuestionMarks) {
  // The literals are split because a hex escape swallows the hex digits after it: "\x01B" would be
  // one character. The four codes between B and C give four question marks, while 0x7f is legal in
  // XML 1.0 and stays.
  EXPECT_EQ(CLog::MakeXmlElement("EventTitle",
                                 "A\x01"
                                 "B\x08\x0b\x0c\x1f"
                                 "C\x7f",
                                 2),
            "\t\t<EventTitle>A?B????C\x7f</EventTitle>\n");
  // The explicit length keeps the zero byte, where a plain literal would end at x.
  EXPECT_EQ(CLog::MakeXmlElement("EventTitle", std::string("x\0y", 3), 0), "<EventTitle>x?y</EventTitle>\n");
}

TEST(MakeXmlElement, ControlCharacterInAnEntryTitle) {
  CTeikiOil e;
  FillOilRows(e);
  e.m_strEventTitle =
      "Oil\x1b"
      "change";
  EXPECT_NE(e.GetXmlLog().find("\t\t<EventTitle>Oil?change</EventTitle>\n"), std::string::npos);
  EXPECT_NE(e.GetXmlLogIchiran().find("\t\t<EventTitle>Oil?change</EventTitle>\n"), std::string::npos);
}

}  // namespace
