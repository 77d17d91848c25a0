// A book closed outside any menu command (the window manager's close, a logout, a tab's close, the end
// of the program) on a disk without room: its three totals files fail alike and are told in one box.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DocFixture.h"
#include "support/FailingWrites.h"

namespace {

const char kFullDiskReason[] = "原因：保存先のディスクに空きがありません。";

TEST_F(DocTest, ABookClosedOnAFullDiskTellsItOnceHoweverItIsClosed) {
  const std::string sample = Path("サンプル.car");
  std::filesystem::copy_file(std::string(TAVIMOR_SOURCE_DIR) + "/examples/sample.car", sample);
  struct Case {
    const char* how;
    void (*close)(std::unique_ptr<CTavimorDoc>&);
  };
  const Case cases[] = {
      {"its window closed (the totals written before the windows go)",
       [](std::unique_ptr<CTavimorDoc>& doc) { doc->WriteSyuukeiFiles(); }},
      {"destroyed (the end of the program)", [](std::unique_ptr<CTavimorDoc>& doc) { doc.reset(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    auto doc = NewDoc();
    ASSERT_TRUE(doc->OnOpenDocument(sample));
    messages.texts.clear();
    {
      const testenv::FailingWrites full(ENOSPC);
      c.close(doc);
    }
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_NE(messages.texts[0].find(kFullDiskReason), std::string::npos) << messages.texts[0];
  }
}

}  // namespace
