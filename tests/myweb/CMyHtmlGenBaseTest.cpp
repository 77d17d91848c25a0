// The HTML writer base: the exact line of every tag writer, indentation, entity conversion, the line
// limit, folder depth and files that cannot be created.
#include "myweb/CMyHtmlGenBase.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/Cp932.h"
#include "support/TestEnv.h"

namespace {

namespace fs = std::filesystem;
using Call = std::function<void(CMyHtmlGenBase&)>;

// The day and month have a single digit on purpose: the anchor rows expect "2005.3.7", so a writer
// that padded to "2005.03.07" would fail.
const COleDateTime kDate(2005, 3, 7, 10, 0, 0);

// One row per tag writer. The row is run from level 2, so a line that ignores the level, one that
// is indented too late and one that is indented too early can be told apart by counting TABs.
struct TagCase {
  const char* name;
  Call call;
  const char* line;  // written from level 2, TABs included
  // 3 after a writer that opens an element, 1 after one that closes it, 2 after one that writes a
  // complete element or a single tag.
  int levelAfter;
};

// Closing rows expect one TAB although they start from level 2, because the level goes down before
// the line is written. Opening rows expect two TABs, because there the level goes up only
// afterwards. The doctype line has no TAB at any level the table tries and leaves the level as it
// was.
const TagCase kTags[] = {
    {"doctype", [](auto& g) { g.doctype(); },
     "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 "
     "Transitional//EN\"\"http://www.w3.org/TR/html4/loose.dtd\">\n",
     2},
    {"html", [](auto& g) { g.html(); }, "\t\t<html lang=\"ja\">\n", 3},
    {"htmlEnd", [](auto& g) { g.htmlEnd(); }, "\t</html>\n", 1},
    {"head", [](auto& g) { g.head(); }, "\t\t<head>\n", 3},
    {"headEnd", [](auto& g) { g.headEnd(); }, "\t</head>\n", 1},
    {"title", [](auto& g) { g.title("A&B"); }, "\t\t<title>A&amp;B</title>\n", 2},
    {"meta", [](auto& g) { g.meta("text/html; charset=Shift_JIS", "Content-Type"); },
     "\t\t<meta http-equiv=\"Content-Type\" content=\"text/html; charset=Shift_JIS\">\n", 2},
    {"link", [](auto& g) { g.link("stylesheet", "MyWeb0.css", "text/css"); },
     "\t\t<link rel=\"stylesheet\" type=\"text/css\" href=\"MyWeb0.css\">\n", 2},
    {"body", [](auto& g) { g.body(); }, "\t\t<body>\n", 3},
    {"bodyEnd", [](auto& g) { g.bodyEnd(); }, "\t</body>\n", 1},
    {"br", [](auto& g) { g.br(); }, "\t\t<br>\n", 2},
    {"a", [](auto& g) { g.a("x.html?a=1&b=\"2\"", "<リンク>"); },
     "\t\t<a href=\"x.html?a=1&amp;b=&quot;2&quot;\">&lt;リンク&gt;</a>\n", 2},
    {"pId", [](auto& g) { g.pId("p-coment"); }, "\t\t<p id=\"p-coment\">\n", 3},
    {"pClass", [](auto& g) { g.pClass("c"); }, "\t\t<p class=\"c\">\n", 3},
    {"pAlign", [](auto& g) { g.pAlign("center"); }, "\t\t<p align=\"center\">\n", 3},
    {"pIdText", [](auto& g) { g.pIdText("i", "t>"); }, "\t\t<p id=\"i\">t&gt;</p>\n", 2},
    {"pClassText", [](auto& g) { g.pClassText("c", "t'"); }, "\t\t<p class=\"c\">t&#39;</p>\n", 2},
    {"pEnd", [](auto& g) { g.pEnd(); }, "\t</p>\n", 1},
    {"h1Id", [](auto& g) { g.h1Id("h1-title", "見出し"); }, "\t\t<h1 id=\"h1-title\">見出し</h1>\n", 2},
    {"hr", [](auto& g) { g.hr("hr-endline", "noshade"); }, "\t\t<hr id=\"hr-endline\" noshade>\n", 2},
    {"comment", [](auto& g) { g.comment("a<b"); }, "\t\t<!--a&lt;b-->\n", 2},
    {"tableId", [](auto& g) { g.tableId("table-1", ""); }, "\t\t<table id=\"table-1\">\n", 3},
    {"tableClass", [](auto& g) { g.tableClass("table-2", " border=\"1\""); },
     "\t\t<table class=\"table-2\" border=\"1\">\n", 3},
    {"tableEnd", [](auto& g) { g.tableEnd(); }, "\t</table>\n", 1},
    {"tr", [](auto& g) { g.tr(); }, "\t\t<tr>\n", 3},
    {"trAttr", [](auto& g) { g.trAttr("valign=\"top\""); }, "\t\t<tr valign=\"top\">\n", 3},
    {"trEnd", [](auto& g) { g.trEnd(); }, "\t</tr>\n", 1},
    {"td", [](auto& g) { g.td(); }, "\t\t<td>\n", 3},
    {"tdAttr", [](auto& g) { g.tdAttr("width=\"400\""); }, "\t\t<td width=\"400\">\n", 3},
    {"tdColspan", [](auto& g) { g.tdColspan("3"); }, "\t\t<td colspan=\"3\">\n", 3},
    {"tdClass", [](auto& g) { g.tdClass("c"); }, "\t\t<td class=\"c\">\n", 3},
    {"tdClassText", [](auto& g) { g.tdClassText("td-coment-space", ""); },
     "\t\t<td class=\"td-coment-space\"></td>\n", 2},
    {"tdEnd", [](auto& g) { g.tdEnd(); }, "\t</td>\n", 1},
    {"spanClass", [](auto& g) { g.spanClass("span-newmark", "NEW!"); },
     "\t\t<span class=\"span-newmark\">NEW!</span>\n", 2},
    {"img", [](auto& g) { g.img("image/a%231.jpg", "\"写真\"", "160", "120"); },
     "\t\t<img src=\"image/a%231.jpg\" alt=\"&quot;写真&quot;\" width=\"160\" height=\"120\" >\n", 2},
    {"dateAnchorName", [](auto& g) { g.dateAnchorName("span-subtitle", "R&D", kDate); },
     "\t\t<span class=\"span-subtitle\"><a name=\"2005.3.7R&amp;D\">R&amp;D</a></span>\n", 2},
    {"dateAnchorHref", [](auto& g) { g.dateAnchorHref("span-subtitle", "R&D", kDate, "oil.html"); },
     "\t\t<span class=\"span-subtitle\"><a href=\"oil.html#2005.3.7R&amp;D\">R&amp;D</a></span>\n", 2},
};

// Gives each test its own temporary folder and collects the message boxes as texts, so a test can
// compare both the file and what the user would have been told.
class HtmlGenBaseTest : public ::testing::Test {
 protected:
  testenv::TempHome home;
  testenv::MessageRecorder messages;

  // What the calls write into a fresh file, as UTF-8.
  std::string Written(const Call& call, int startLevel = 0, int entity = 1) {
    // A new generator is made per call, yet the path is the same each time. The exact comparisons
    // in the tests therefore also need Initialize to start the file over instead of adding to what
    // the previous call left.
    CMyHtmlGenBase g;
    g.Initialize(home.Root() + "out/", "f", "car");
    // Level and entity option are set after Initialize, so that nothing it sets up can replace the
    // values a test asked for.
    g.m_nIndentLevel = startLevel;
    g.m_nEntityFlg = entity;
    call(g);
    // The generator is closed before the file is read back; otherwise output still held in a
    // buffer could be missing from the comparison.
    g.Close();
    // The file holds CP932 bytes while the literals in this source are UTF-8, so the content is
    // converted before it is compared.
    return cp932::ToUtf8(testenv::ReadFile(home.Root() + "out/f.html"));
  }
};

TEST_F(HtmlGenBaseTest, EveryTagWriterWritesItsLineAndMovesTheLevel) {
  for (const TagCase& c : kTags) {
    // No row expects -1, so a level that was never fetched shows up as a failure.
    int level = -1;
    EXPECT_EQ(Written(
                  [&](CMyHtmlGenBase& g) {
                    c.call(g);
                    // The level has to be picked up inside the call, because the generator is
                    // local to Written and is gone when it returns.
                    level = g.m_nIndentLevel;
                  },
                  2),
              c.line)
        << c.name;
    EXPECT_EQ(level, c.levelAfter) << c.name;
  }
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(HtmlGenBaseTest, ElementTextsFollowTheOptionWhileAttributesAreAlwaysConverted) {
  const Call call = [](CMyHtmlGenBase& g) {
    // The text already holds an entity. With the option on, its "&" is converted like the others
    // and "&amp;" becomes "&amp;amp;": existing entities are not recognised, so a text must be
    // converted only once.
    g.pIdText("i", "&<>'\"&amp;");
    g.a("a.html?x=1&y=2", "<b>太字</b>");
    g.img("i.jpg", "'alt'", "1", "2");
    g.dateAnchorName("s", "A\"B", kDate);
  };
  EXPECT_EQ(Written(call, 0, 1),
            "<p id=\"i\">&amp;&lt;&gt;&#39;&quot;&amp;amp;</p>\n"
            "<a href=\"a.html?x=1&amp;y=2\">&lt;b&gt;太字&lt;/b&gt;</a>\n"
            "<img src=\"i.jpg\" alt=\"&#39;alt&#39;\" width=\"1\" height=\"2\" >\n"
            "<span class=\"s\"><a name=\"2005.3.7A&quot;B\">A&quot;B</a></span>\n");
  // With the option off, the element texts go out raw, but href, alt and name are still converted,
  // since a bare quote would end the attribute. The date anchor shows both in one line: the same
  // A"B is converted in the name and left alone between the tags.
  EXPECT_EQ(Written(call, 0, 0),
            "<p id=\"i\">&<>'\"&amp;</p>\n"
            "<a href=\"a.html?x=1&amp;y=2\"><b>太字</b></a>\n"
            "<img src=\"i.jpg\" alt=\"&#39;alt&#39;\" width=\"1\" height=\"2\" >\n"
            "<span class=\"s\"><a name=\"2005.3.7A&quot;B\">A\"B</a></span>\n");
}

TEST_F(HtmlGenBaseTest, OnlyTheFirstLineOfATextIsIndentedAndEmptyTextsFollowTheLevel) {
  // Five TABs stand before the tag and none before the second and third line, as TABs there would
  // become part of the visible text. The CR LF inside the text is kept as it is.
  EXPECT_EQ(Written([](auto& g) { g.pClassText("c", "一\n二\r\n三"); }, 5),
            "\t\t\t\t\t<p class=\"c\">一\n二\r\n三</p>\n");
  // An empty text at level 0 adds nothing to the file, not even an LF. At level 2 the same empty
  // text gives a line of two TABs.
  EXPECT_EQ(Written([](auto& g) { g.SetFileOutText("", 0); }), "");
  EXPECT_EQ(Written([](auto& g) { g.SetFileOutText("", 2); }), "\t\t\n");
  EXPECT_EQ(Written([](auto& g) { g.SetFileOutText("a\n", 1); }), "\ta\n")
      << "no extra line after a final LF";
  EXPECT_EQ(Written([](auto& g) { g.SetFileOutText("a\n\nb", 0); }), "a\n\nb\n");
  // The pair cancels out: tr writes at level 3 and moves to 4, trEnd goes back to 3 and then
  // writes, so both tags stand in the same column.
  EXPECT_EQ(Written(
                [](auto& g) {
                  g.tr();
                  g.trEnd();
                },
                3),
            "\t\t\t<tr>\n\t\t\t</tr>\n");
}

// The argument is changed: the returned line and its LF are cut off the front. A text without an
// LF is returned whole and left empty, so a loop that runs until the text is empty comes to an
// end.
TEST_F(HtmlGenBaseTest, GetOneLineTakesTheTextUpToItsFirstLineFeed) {
  std::string text = "ab\ncd\n";
  EXPECT_EQ(CMyHtmlGenBase::GetOneLine(text), "ab");
  EXPECT_EQ(text, "cd\n");
  text = "ef";
  EXPECT_EQ(CMyHtmlGenBase::GetOneLine(text), "ef");
  EXPECT_EQ(text, "");
}

// A line of 65,535 bytes (TABs and LF counted, after the conversion) is written; one more byte stops the
// base.
TEST_F(HtmlGenBaseTest, TheLineLimitIsCountedAfterConversion) {
  // That is 65,525 letters. With 2 TABs, 5 bytes of entity, 2 bytes of kana and the LF the line
  // comes to exactly 65,535.
  const std::string fits(65535 - 1 - 2 - 5 - 2,
                         'x');  // two TABs, "&amp;" from one "&", two bytes of "あ", LF
  std::string written = Written(
      [&](CMyHtmlGenBase& g) {
        g.m_nEntityFlg = 1;
        std::string text = fits + "&あ";
        // SetFileOutText gets text that is already converted. A second conversion would lengthen
        // "&amp;" by four bytes and push this line over the limit.
        g.ConvertEntity(text);
        g.SetFileOutText(text, 2);
        g.br();
      },
      2);
  // The size is taken in CP932 again, because "あ" has three bytes in UTF-8 and two in the file.
  // The 7 are two TABs, "<br>" and an LF.
  EXPECT_EQ(cp932::FromUtf8(written).size(), 65535u + 7u) << "the line and the <br> line after it";
  EXPECT_TRUE(messages.texts.empty());

  bool stopped = false;
  written = Written(
      [&](CMyHtmlGenBase& g) {
        g.br();
        std::string text = fits + "x&あ";
        g.ConvertEntity(text);
        // "next" would fit by itself. It is appended to show that the rest of the same text is
        // dropped along with the line that is too long.
        g.SetFileOutText(text + "\nnext", 2);
        g.br();
        stopped = g.IsStopped();
      },
      2);
  EXPECT_EQ(written, "\t\t<br>\n") << "the line and everything after it is left out";
  EXPECT_TRUE(stopped);
  // A single box is expected even though another writer is called after the stop.
  EXPECT_EQ(messages.texts, std::vector<std::string>{
                                "Buffer Count Over CMyHtmlGenBase::SetFileOutText(CString strFileOutText)"});
}

TEST_F(HtmlGenBaseTest, AFolderPathOfThirtyLevelsIsRefusedBeforeAnyLevelIsMade) {
  std::string path = home.Root() + "deep/";
  int levels = 1;  // the root "/"
  // Walking an absolute path yields "/" first and an empty part for the trailing slash. Neither is
  // counted here: the root is already in the starting 1 and the empty part is no folder. For a
  // root of /tmp/x/ this gives 4, and the loop below adds d4 to d29 to reach 30.
  for (const auto& part : fs::path(path)) levels += part != "/" && !part.empty() ? 1 : 0;
  while (levels < 30) path += "d" + std::to_string(levels++) + "/";
  CMyHtmlGenBase g;
  g.Initialize(path, "f", "car");
  g.br();
  EXPECT_TRUE(g.IsStopped());
  // Not even the first new folder exists, so the depth is judged on the whole path before anything
  // is created.
  EXPECT_FALSE(fs::exists(home.Root() + "deep"));
  EXPECT_EQ(messages.texts,
            std::vector<std::string>{"作業ﾃﾞｨﾚｸﾄﾘの作成に失敗しました。階層が既定数を超えています。\nCHTMLFil"
                                     "eMyWebPage::CheckMakeDir(CString strPath)"});

  messages.texts.clear();
  CMyHtmlGenBase ok;
  // The search starts at size - 2 to step over the trailing slash, so it finds the slash in front
  // of the last folder. Keeping that slash leaves the same path with one level less.
  ok.Initialize(path.substr(0, path.rfind('/', path.size() - 2) + 1), "f", "car");
  EXPECT_FALSE(ok.IsStopped()) << "29 levels are made";
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(HtmlGenBaseTest, AFolderThatCannotBeMadeStopsTheBase) {
  // A folder cannot be created below a regular file whoever runs the test, so this case needs no
  // change of user.
  testenv::WriteFile(home.Root() + "plain", "x");
  CMyHtmlGenBase g;
  g.Initialize(home.Root() + "plain/sub/", "f", "car");
  EXPECT_TRUE(g.IsStopped());
  EXPECT_EQ(messages.texts,
            std::vector<std::string>{
                "作業ﾃﾞｨﾚｸﾄﾘの作成に失敗しました。\nCXmlFile1::CheckMakeDir(CString strPath)"});
}

TEST_F(HtmlGenBaseTest, AFileInAFolderThatCannotBeWrittenGetsNothingAndIsNotAStop) {
  const std::string folder = home.Root() + "locked/";
  fs::create_directories(folder);
  // The other user must be able to pass through the temporary root to reach the folder. Mode 0555
  // on the folder then allows entering and listing but no new file.
  chmod(home.Root().c_str(), 0755);
  chmod(folder.c_str(), 0555);
  // Permission bits do not hold root back, so the attempt is made as an unprivileged user. The
  // outcome comes back as one bool, which is why the checks are joined into a single expression
  // with its own message recorder.
  EXPECT_TRUE(testenv::AsUnprivileged([&] {
    testenv::MessageRecorder childMessages;
    CMyHtmlGenBase g;
    g.Initialize(folder, "f", "car");
    g.br();
    // A file that cannot be opened is reported through OpenFailed while IsStopped stays false,
    // unlike a folder that cannot be made. Callers have to ask for both.
    return !g.IsStopped() && !fs::exists(folder + "f.html") &&
           childMessages.texts ==
               std::vector<std::string>{
                   "Htmlファイルの保存に失敗しました。 CMyHtmlGenBase::Initialize\n"
                   "ファイルの保存先が有効であるか確認してください。 \n"
                   "原因：保存先に書き込む権限がありません。"} &&
           g.OpenFailed();
  }));
}

}  // namespace
