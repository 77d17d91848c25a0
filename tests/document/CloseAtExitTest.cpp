// A document that is still open when the process ends through exit() (a static one, as the fuzz
// targets keep) writes its pending totals from its destructor, after every thread_local is gone.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "DocFixture.h"
#include "document/QuietDocHost.h"

namespace {

constexpr int kOpenFailed = 3;

TEST_F(DocTest, StaticDocumentWritesItsTotalsWhenTheProcessExits) {
  const std::string sample = Path("サンプル.car");
  std::filesystem::copy_file(std::string(TAVIMOR_SOURCE_DIR) + "/examples/sample.car", sample);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    static QuietDocHost quiet;
    static CTavimorDoc doc(quiet);
    std::exit(doc.OnOpenDocument(sample) ? 0 : kOpenFailed);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // The money totals hold the category names, so writing them converts text outside ASCII.
  EXPECT_TRUE(DataFileExists("サンプルSyuukeiData2.dat"));
}

}  // namespace
