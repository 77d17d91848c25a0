/*
 * Writes one of two fixed style sheets, picked by nType, while the object is being constructed.
 * The file name is settled first because the output file is opened with it, and the text is
 * written only if that file is open. Each sheet is a table of rules joined into one string and
 * written as a single piece, so the size limit covers the whole sheet and not a single rule.
 */
#include "export/CCssFile1.h"

#include <initializer_list>

#include "platform/Seams.h"

namespace {

// Counted in bytes for a complete sheet: 2047 are written, 2048 end the export run.
constexpr std::size_t kLimit = 2048;
constexpr const char* kBadType = "Bad  code nSubItem :CHtmlFile1::GetFileName(int nType)";

// The list only refers to its strings' array and does not own it. Braces written directly in a
// static table keep that array alive as long as the table.
struct Rule {
  const char* selector;
  std::initializer_list<const char*> declarations;
};

// Each declaration brings its own semicolon; only the tab and the line end are added. An empty
// list gives an empty string, so the rule becomes an empty block.
std::string Declarations(const Rule& rule) {
  std::string text;
  for (const char* declaration : rule.declarations) text += std::string("\t") + declaration + "\n";
  return text;
}

}  // namespace

// Members are initialised in the order of their declaration, so m_file has to stay declared after
// m_strFileName, which it is built from. A bad nType reaches FatalError in GetFileName before
// m_file is constructed.
CCssFile1::CCssFile1(const std::string& strPath, int nType)
    : m_strFolderPath(strPath),
      m_strFileName(GetFileName(nType)),
      m_file("CCssFile1", "Css", strPath, m_strFileName) {
  if (m_file.IsOpen()) FileOutSelected(nType);
}

std::string CCssFile1::GetFileName(int nType) {
  if (nType == 0) return "TavimorTable.css";
  if (nType == 1) return "TavimorBrowse.css";
  platform::FatalError(kBadType);
}

// The constructor has already put nType through GetFileName, so a new type has to be added in both
// methods.
void CCssFile1::FileOutSelected(int nType) {
  if (nType == 0) {
    SetFileOutCssText();
  } else if (nType == 1) {
    SetFileOutCssText1();
  } else {
    platform::FatalError(kBadType);
  }
}

void CCssFile1::SetFileOutCssText() {
  static const Rule kRules[] = {
      {"body", {"background-color:#ffffff;", "color:#000000;"}},
      {"h1", {"color:#00007f;"}},
      {"table", {"border:1 solid;"}},
      {"th", {"background-color:#cfffcf;", "border:1 solid;", "padding:4px;", "margin:4px;"}},
      {"td", {"background-color:#ffffcf;", "border:1 solid;", "padding:4px;", "margin:4px;"}},
  };
  std::string text = "<style>\n";
  for (const Rule& rule : kRules) text += std::string(rule.selector) + " {\n" + Declarations(rule) + "}\n";
  text += "</style>\n";
  m_file.WritePiece(text, kLimit, " CCssFile1::SetFileOutCssText(void)");
}

void CCssFile1::SetFileOutCssText1() {
  // The names after # are the ids that CHtmlFile1 writes into the menu bar. Renaming one on either
  // side alone leaves those cells without their size and colour.
  static const Rule kRules[] = {
      {"BODY", {"background-color:White;"}},
      {"TABLE", {}},
      {"#TableMenu", {"font-family: 'MS UI Gothic';"}},
      {"TD", {}},
      {"#TdTableMenuTabSelect",
       {"font-size: x-small;", "width: 60px;", "height: 21px;", "background-color: #4169e1;", "padding:0px;",
        "font-weight:bold;", "color:White;"}},
      {"#TdTableMenuTabNonSelect",
       {"font-size: x-small;", "width: 60px;", "height: 21px;", "background-color: #99ccff;",
        "padding:0px;"}},
      {"#TdTableMenuNoUse",
       {"font-size: x-small;", "height: 21px;", "background-color: #ffffff;", "padding:0px;"}},
      {"#TdTableMenuBar",
       {"font-size: x-small;", "width: 750px;", "height: 7px;", "background-color: #4169e1;",
        "padding:0px;"}},
      {"#TdTableMenuSpace",
       {"font-size: x-small;", "width: 5px;", "height: 21px;", "background-color: #ffffff;", "padding:0px;"}},
      {"#TdTableMenuSubMenu",
       {"font-size: xx-small;", "width: 261px;", "height: 27px;", "background-color: #ffffff;",
        "padding:0px;"}},
      {"#TdTableMenuTitle",
       {"font-weight: bold;", "font-size: large;", "width: 105px;", "height: 27px;",
        "background-color: #ffffff;", "padding:0px;"}},
      {"#TdTableMenuUpper1",
       {"font-size: xx-small;", "width: 316px;", "height: 27px;", "background-color: #ffffff;",
        "padding:0px;"}},
      {"#TdTableMenuUpperHomeLink",
       {"font-size: xx-small;", "width: 55px;", "height: 27px;", "background-color: #ffffff;",
        "padding:0px;"}},
      {"#TdTableMenuVersion",
       {"font-size: xx-small;", "width: 109px;", "height: 21px;", "background-color: #ffffff;",
        "padding:0px;"}},
  };
  std::string text;
  for (const Rule& rule : kRules) text += std::string(rule.selector) + "\n{\n" + Declarations(rule) + "}\n";
  m_file.WritePiece(text, kLimit, " CCssFile1::SetFileOutCssText1(void)");
}
