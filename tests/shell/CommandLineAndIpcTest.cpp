// The command line of the program and the commands a second start sends to the first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/CommandLine.h"
#include "shell/IpcCommands.h"

namespace {

using Files = std::vector<std::string>;

TEST(CommandLine, FilesBecomeAbsoluteAndAutomationSwitchesAreIgnored) {
  struct Case {
    std::vector<std::string> args;
    Files files;
  };
  // Relative names are joined to the given folder and absolute ones kept. The switches match in
  // either case and with "/" or "-", but only as whole words.
  const Case cases[] = {
      {{}, {}},
      {{"my.car"}, {"/home/u/my.car"}},
      {{"/abs/a.car", "rel/b.car"}, {"/abs/a.car", "/home/u/rel/b.car"}},
      {{"/Embedding", "-Automation", "/embedding"}, {}},
      {{"/Embedding", "x.car"}, {"/home/u/x.car"}},
      {{"/Embed"}, {"/Embed"}},  // not a switch the program knows: a path
      {{"車.car"}, {"/home/u/車.car"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseCommandLine(c.args, "/home/u").files, c.files);
  // A folder that already ends in a slash gets no second one.
  EXPECT_EQ(ParseCommandLine({"a.car"}, "/home/u/").files, Files{"/home/u/a.car"});
}

TEST(IpcCommands, OpenCommandDoublesQuotesAndReadsBack) {
  EXPECT_EQ(MakeOpenCommand("/x/my.car"), "[open(\"/x/my.car\")]");
  EXPECT_EQ(MakeOpenCommand("/x/say \"hi\".car"), "[open(\"/x/say \"\"hi\"\".car\")]");
  // The hard paths are the last ones: a final quote gives three in a row, two for the path and one
  // closing it, and ")]" inside the quotes must not end the command.
  for (const std::string path : {"/x/my.car", "/x/say \"hi\".car", "/x/a\"", "/車/ファイル.car", "/x/)]"}) {
    const auto request = ParseExecuteCommand(MakeOpenCommand(path));
    ASSERT_TRUE(request) << path;
    EXPECT_EQ(request->openFiles, Files{path});
    EXPECT_FALSE(request->activate);
  }
  // Commands may be chained in one string; the files keep their order.
  const auto both =
      ParseExecuteCommand(MakeOpenCommand("/a.car") + MakeOpenCommand("/b.car") + MakeActivateCommand());
  ASSERT_TRUE(both);
  EXPECT_EQ(both->openFiles, (Files{"/a.car", "/b.car"}));
  EXPECT_TRUE(both->activate);
}

TEST(IpcCommands, ACommandOf520CharactersOrMoreIsDropped) {
  const std::string head = "[open(\"/";
  const std::string tail = "\")]";
  // head has 8 characters and tail 3, so 508 letters make 519, the longest accepted length.
  const std::string at519 = head + std::string(519 - head.size() - tail.size(), 'a') + tail;
  ASSERT_EQ(at519.size(), 519u);
  EXPECT_TRUE(ParseExecuteCommand(at519));
  EXPECT_FALSE(ParseExecuteCommand(head + std::string(520 - head.size() - tail.size(), 'a') + tail));
  // Counted in code page 932 bytes: 170 kanji are 340 bytes, 260 are 520.
  std::string kanji170, kanji260;
  for (int i = 0; i < 170; ++i) kanji170 += "車";
  for (int i = 0; i < 260; ++i) kanji260 += "車";
  // With the 11 characters around it this is 351 bytes, but 521 in UTF-8, so counting UTF-8 bytes
  // would wrongly drop it. The 260 kanji would pass if characters were counted.
  EXPECT_TRUE(ParseExecuteCommand(MakeOpenCommand("/" + kanji170)));
  EXPECT_FALSE(ParseExecuteCommand(MakeOpenCommand("/" + kanji260)));
}

TEST(IpcCommands, MalformedCommandsAreDropped) {
  // One bad part drops the whole string, even after a good command, as with "junk". In the last
  // text the doubled quote reads as a quote within the path, so the path is never closed.
  for (const std::string text : {"", "open(\"/a\")", "[open(\"/a\")", "[open(\"/a)]", "[open(\"\")]",
                                 "[open(\"/a\")]junk", "[print(\"/a\")]", "[activate]", "[open(\"/a\"\")]"}) {
    EXPECT_FALSE(ParseExecuteCommand(text)) << text;
  }
}

}  // namespace
