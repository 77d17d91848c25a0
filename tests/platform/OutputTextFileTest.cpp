// The output writers' files that cannot be made: one box each, saying why, and a full disk one box for
// its folder within a user action.
#include "platform/OutputTextFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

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
