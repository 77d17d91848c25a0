// The help commands open the README; when no browser starts the user is told so and where it is.
#include "shell/HelpReadme.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Seams.h"
#include "support/TestEnv.h"

namespace {

class ShellAnswers {
 public:
  explicit ShellAnswers(int nResult) {
    m_previous = platform::SetShellOpenHandler([this, nResult](std::string_view target) {
      opened.emplace_back(target);
      return nResult;
    });
  }
  ~ShellAnswers() { platform::SetShellOpenHandler(m_previous); }
  std::vector<std::string> opened;

 private:
  platform::ShellOpenHandler m_previous;
};

TEST(HelpReadme, WithoutABrowserTheMessageSaysWhereTheReadmeIs) {
  for (const int nResult : {31, 2, 0}) {  // no association, file not found, out of memory
    SCOPED_TRACE(nResult);
    testenv::MessageRecorder messages;
    ShellAnswers shell(nResult);
    EXPECT_FALSE(OpenHelpReadme("/usr/share/doc/tavimor/README.md"));
    EXPECT_EQ(shell.opened, std::vector<std::string>{"/usr/share/doc/tavimor/README.md"});
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0],
              "ヘルプを表示するブラウザを起動できませんでした。\n\nTavimorの説明書（README）は次の場所にあり"
              "ます。\n/usr/share/doc/tavimor/README.md");
    EXPECT_EQ(messages.buttons[0], platform::MB_OK);
  }
}

TEST(HelpReadme, AnOpenedReadmeSaysNothing) {
  testenv::MessageRecorder messages;
  ShellAnswers shell(33);
  EXPECT_TRUE(OpenHelpReadme("/x/README.md"));
  EXPECT_TRUE(messages.texts.empty());
}

}  // namespace
