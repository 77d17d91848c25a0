// The output writers' files that cannot be made or written: one box each, saying why, and a full disk one
// box for its folder within a user action.
#include "platform/OutputTextFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "platform/Seams.h"
#include "support/FailingWrites.h"
#include "support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

OutputTextFile::Messages Named(const char* openFailure) { return {openFailure, "Buffer Count Over"}; }

const char kCheck[] = "\nファイルの保存先が有効であるか確認してください。 \n";

}  // namespace

TEST(OutputTextFile, AFileThatCannotBeMadeIsOneBoxWithItsReasonAndAFullDiskOneForItsFolder) {
  testenv::TempHome home;
  testenv::MessageRecorder rec;
  const std::string folder = home.Root() + "myweb/";
  {
    const platform::MessageScope run;
    OutputTextFile page(Named("Htmlファイルの保存に失敗しました。 CMyHtmlGenBase::Initialize"));
    OutputTextFile sheet(Named("CSSファイルの保存に失敗しました。 CMyCSSGenBase::Initialize"));
    OutputTextFile map(Named("Htmlファイルの保存に失敗しました。 CMyHtmlGenBase::Initialize"));
    {
      const testenv::FailingWrites noRoom(ENOSPC);
      page.Open(folder, folder + "oil.html");
      sheet.Open(folder, folder + "MyWeb0.css");
    }
    {
      const testenv::FailingWrites readOnly(EROFS);
      map.Open(folder, folder + "indexmap-car.html");
    }
    EXPECT_FALSE(page.IsOpen());
    EXPECT_FALSE(sheet.IsOpen());
    EXPECT_FALSE(page.IsStopped()) << "the run goes on with its other files";
  }
  EXPECT_EQ(rec.texts, (std::vector<std::string>{
                           std::string("Htmlファイルの保存に失敗しました。 CMyHtmlGenBase::Initialize") +
                               kCheck + "原因：保存先のディスクに空きがありません。",
                           std::string("Htmlファイルの保存に失敗しました。 CMyHtmlGenBase::Initialize") +
                               kCheck + "原因：保存先のディスクは読み取り専用です。"}));
  EXPECT_FALSE(fs::exists(folder + "oil.html"));
  EXPECT_FALSE(fs::exists(folder + "MyWeb0.css"));
}

// A file that fills the disk half way ("/dev/full" fails every write with ENOSPC) is told once, whenever
// the failure shows (at once, when a buffer fills, or at the close), and stops the writer.
TEST(OutputTextFile, AWriteThatFailsHalfWayIsToldOnceAndStopsTheWriter) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  testenv::TempHome home;
  struct Case {
    const char* what;
    std::function<void(OutputTextFile&)> write;
    bool stoppedBeforeTheClose;
  };
  const Case cases[] = {
      {"pieces",
       [](OutputTextFile& f) {
         f.WritePiece("<xml>", 100, "over");
         f.WritePiece("<a/>", 100, "over");
       },
       true},
      {"lines", [](OutputTextFile& f) { f.WriteLines("<xml>\n<a/>\n", 100, "over"); }, true},
      {"more lines than a buffer",
       [](OutputTextFile& f) {
         for (int i = 0; i < 1000; ++i) f.Write(std::string(100, 'x'), 1);
       },
       true},
      {"a short text that reaches the disk at the close", [](OutputTextFile& f) { f.Write("<xml>", 0); },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testenv::MessageRecorder rec;
    OutputTextFile file(Named("Xmlファイルの保存に失敗しました。 "));
    file.Open(home.Root(), "/dev/full");
    ASSERT_TRUE(file.IsOpen());
    c.write(file);
    EXPECT_EQ(file.IsStopped(), c.stoppedBeforeTheClose);
    file.Write("</xml>", 0);
    file.Close();
    EXPECT_TRUE(file.IsStopped());
    EXPECT_EQ(rec.texts, std::vector<std::string>{std::string("Xmlファイルの保存に失敗しました。 ") + kCheck +
                                                  "原因：保存先のディスクに空きがありません。"});
  }
}
