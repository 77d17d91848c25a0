/*
 * Writes one HTML page per object: a menu of thirteen links for keitai or pc2, or an index that
 * links the three browse targets. The constructor does the work: it takes the file name from the
 * type, sets up the file and, if that is open, lets FileOutSelected write the head and then one
 * body. Names and titles are looked up by position in g_strBrowseFileName and
 * g_strBrowseFolderName, so the links depend on the order of those tables. Each body also closes
 * the document, so head and body must be written once each, in that order.
 */
#include "export/CHtmlFile2Imode.h"

#include <array>

#include "platform/Seams.h"
#include "platform/StringHelpers.h"
#include "tables/ConstStrings.h"

namespace {

// Applies to the whole head as one piece, so the title and the nickname share it; the nickname
// counts in its escaped form, which can be longer than the name passed in.
constexpr std::size_t kHeadLimit = 512;
constexpr std::size_t kBodyLimit = 2048;
// Both body writers pass this text, so it does not tell a menu from the index.
constexpr std::string_view kBodyWhere = "CHtmlFile2Imode::SetFileOutHtmlTextMenu(void)";

// g_strBrowseFileName: the menus and the first page of each set.
constexpr int kIndexAll = 0, kPc1Top = 1, kKeitaiMenu = 2, kKeitaiTitle = 3, kKeitaiFirst = 4, kPc2Menu = 17,
              kPc2Title = 18, kPc2First = 19;

// A row holds label and key but no target: the target follows from the row's position, so moving a
// row also changes the page it opens.
struct MenuLink {
  const char* label;
  const char* accessKey;  ///< nullptr: no access key in either menu
};
// The thirteen links of a menu in the order of its page set; a section heading precedes links 2 and 10.
constexpr std::array<MenuLink, 13> kLinks = {{{"走行", "1"},
                                              {"給油", "2"},
                                              {"洗車", "3"},
                                              {"オイル交換", "4"},
                                              {"水", "5"},
                                              {"エアー", "6"},
                                              {"ラバー", "7"},
                                              {"バルブ", "8"},
                                              {"フィルター", "9"},
                                              {"その他", "0"},
                                              {"アラーム設定  ", nullptr},
                                              {"燃費", nullptr},
                                              {"車検証", nullptr}}};

}  // namespace

// GetFileName runs before m_file is built, so a type outside 0 to 8 reaches the fatal error ahead
// of any file work. Members are initialised in declaration order, so m_file must stay declared
// after m_strFileName, which it is built from.
CHtmlFile2Imode::CHtmlFile2Imode(const std::string& strFolderPath, std::string_view strAisyou, int nType)
    : m_strFolderPath(strFolderPath),
      m_strFileName(GetFileName(nType)),
      m_nType(nType),
      m_strAisyou(EscapeXml(strAisyou)),
      m_file("CHtmlFile2Imode", "Html", strFolderPath, m_strFileName) {
  if (m_file.IsOpen()) FileOutSelected(nType);
}

std::string CHtmlFile2Imode::GetFileName(int nType) {
  switch (nType) {
    case 0: return g_strBrowseFileName[kKeitaiMenu];
    case 1: return g_strBrowseFileName[kPc2Menu];
    case 2: return g_strBrowseFileName[kIndexAll];
    default:
      // FileOutSelected repeats this range and writes nothing for it; the two switches must change
      // together.
      if (nType >= 3 && nType <= 8) return "";
      platform::FatalError("Bad  code nSubItem :CHtmlFile2Imode::GetFileName(int nType)");
  }
}

void CHtmlFile2Imode::FileOutSelected(int nType) {
  switch (nType) {
    case 0:
      SetFileOutHtmlSengenIchiran(g_strBrowseFileName[kKeitaiTitle]);
      SetFileOutHtmlTextMenu(false);
      return;
    case 1:
    case 2:
      // The index has no title of its own and shows the pc2 menu's.
      SetFileOutHtmlSengenIchiran(g_strBrowseFileName[kPc2Title]);
      if (nType == 1) {
        SetFileOutHtmlTextMenu(true);
      } else {
        SetFileOutHtmlTextMenuAll();
      }
      return;
    default:
      if (nType >= 3 && nType <= 8) return;
      platform::FatalError("Bad  code nSubItem :CHtmlFile2Imode::FileOutSelected(int nType)");
  }
}

void CHtmlFile2Imode::SetFileOutHtmlSengenIchiran(std::string_view strTitle) {
  m_file.WritePiece(
      "<HTML>\n<HEAD>\n<TITLE>" + std::string(strTitle) + " - " + m_strAisyou + "</TITLE>\n</HEAD>\n",
      kHeadLimit, "CHtmlFile2Imode::SetFileOutHtmlSengenIchiran(void)");
}

// Builds the whole body in memory and hands it over as one piece, so the thirteen links, the
// headings and the nickname share the one body limit. The two menus differ in their heading, in
// the page set they link to and in the access keys.
void CHtmlFile2Imode::SetFileOutHtmlTextMenu(bool bPc2) {
  std::string text = bPc2 ? "\t<body>\n<center> - Tavimor Menu PC2用-\n<p></center>\n"
                          : "\t<body>\n<center> - Tavimor Menu -\n<p></center>\n";
  text += "\t<center>" + m_strAisyou + "</center>\n\t<ol>\n";
  const int first = bPc2 ? kPc2First : kKeitaiFirst;
  // Link i opens table entry first + i: for keitai that is 4 to 16, for pc2 19 to 31. For example,
  // link 2 opens entry 6 or entry 21. Each page set must therefore stay contiguous and in the
  // order of kLinks.
  for (std::size_t i = 0; i < kLinks.size(); ++i) {
    // The headings are put inside the one ordered list, so the item numbers run on across the
    // sections. Both positions are tied to kLinks and must move when a row is inserted before
    // them.
    if (i == 2) text += "\t<br>\n\t<br>\n※　定期整備関連<br>\n\t";
    if (i == 10) text += "\t<br>\n\t<br>\n※　集計データ他関連<br>\n\t";
    text += "\t<li><a href=\"";
    text += g_strBrowseFileName[first + static_cast<int>(i)];
    text += "\"";
    // Access keys go into the keitai menu only, and the last three rows have none because the ten
    // digits are used up.
    if (!bPc2 && kLinks[i].accessKey != nullptr)
      text += std::string("accesskey=\"") + kLinks[i].accessKey + "\"";
    text += std::string(">") + kLinks[i].label + "</a>\n";
  }
  text += "</ol>\n</p>\n</center></body></html>\n";
  m_file.WritePiece(text, kBodyLimit, kBodyWhere);
}

// Writes the index body: three blocks, for pc1, pc2 and keitai1, each with a link, a description
// and a line that tells the folder. All of it is one piece, so longer descriptions count against
// the same limit as the links.
void CHtmlFile2Imode::SetFileOutHtmlTextMenuAll() {
  // Folder and file name are joined with nothing between them, so any separator has to be part of
  // the folder table's entry.
  const auto link = [](int folder, int file, const char* label) {
    return std::string("\t<li><a href=\"") + g_strBrowseFolderName[folder] + g_strBrowseFileName[file] +
           "\">" + label + "</a>\n";
  };
  // Takes the folder's name as a literal, separate from the index given to link; a renamed folder
  // has to be changed in both places.
  const auto folderLine = [](const char* folder) {
    return std::string(
               "\t<br>\n　ファイルのあるフォルダ　：　[Tavimor.exeのあるフォルダ]　－　["
               "CarNameとして設定されている名称]"
               "　－　[browsedata]　－　[") +
           folder + "]<br>\n\t<br>\n";
  };
  std::string text = "\t<body>\n<center> - Tavimor Menu All-\n<p></center>\n";
  text += "\t<center>" + m_strAisyou + "</center>\n\t<ol>\n";
  text += "\t<br>\n\t<br>\n　ＰＣ用<br>\n\t";
  text += link(0, kPc1Top, "PC1 - メインブラウズ XML");
  text +=
      "\t<br>"
      "\n　パソコンでブラウズするのに最適なページです。インターネットエクスプローラー専用です。グラフを閲覧す"
      "るため"
      "にはＳＶＧのプラグインが必要です。このページのログデータはＸＭＬで出力したデータを使用しています。<br>"
      "\n\t<br>\n";
  text += folderLine("pc1");
  text += link(1, kPc2Menu, "PC2 - メニュー");
  text +=
      "\t<br>"
      "\n　簡単な表で表示するシンプルなページです。表の表示できる携帯（ｖｏｄａｆｏｎｅ等）でもブラウズできま"
      "す。<br>\n\t";
  text += folderLine("pc2");
  text += "\t<br>\n　<br>\n\t";
  text += "\t<br>\n\t<br>\n　携帯用<br>\n\t";
  text += link(2, kKeitaiMenu, "keitai1 - メニュー");
  text +=
      "\t<br>"
      "\n　最も簡単なテキストのみで表示するシンプルなページです。最低レベルのｉ－ｍｏｄｅ向けのページです。<"
      "br>\n\t";
  text += folderLine("keitai1");
  text += "\t<br>\n　<br>\n\t";
  text +=
      "\t<br>"
      "\n　これらのブラウズデータ機能は、Ｔａｖｉｍｏｒをインストールしていないパソコンや携帯等でログを閲覧す"
      "る目的で"
      "用意しました。生成されたブラウズデータファイルをコピーやメールに添付する等の方法でご活用いただければ幸"
      "いです。"
      "正式サポート機能ではありませんが可能な範囲でご使用ください。。<br>\n\t";
  text += "</ol>\n</p>\n</center></body></html>\n";
  m_file.WritePiece(text, kBodyLimit, kBodyWhere);
}
