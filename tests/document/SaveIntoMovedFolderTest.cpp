// A folder moved away by another program while a book is saved into it: the save says so (not that the
// file was removed, nor that the folder is missing), and leaves nothing of itself in the moved folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "LinkedBookFixture.h"
#include "platform/SaveLitter.h"
#include "platform/Seams.h"

namespace fs = std::filesystem;

namespace {

using SaveIntoMovedFolderTest = LinkedBookTest;

TEST_F(SaveIntoMovedFolderTest, AFolderMovedAwayDuringTheSaveIsToldAsMovedAndKeepsNothingOfTheSave) {
  const std::string home = fs::canonical(Path("")).string() + "/";
  for (const bool bFolderPutInItsPlace : {false, true}) {
    SCOPED_TRACE(bFolderPutInItsPlace ? "an empty folder put in its place" : "nothing put in its place");
    const std::string base = home + (bFolderPutInItsPlace ? "put/" : "none/");
    WriteBook(base + "realcars/book.car", "as read");
    fs::create_symlink("realcars", base + "cars");
    const std::string opened = base + "cars/book.car";
    auto doc = NewDoc();
    ASSERT_TRUE(doc->OnOpenDocument(opened));
    doc->m_strCarDescription = "saved";
    doc->SetModifiedFlag(TRUE);
    // A sync client moves the folder as the save writes, and aims the link at it where it went.
    const auto move = [&] {
      fs::rename(base + "realcars", base + "moved");
      Aim(base + "cars", "moved");
      if (bFolderPutInItsPlace) fs::create_directories(base + "realcars");
    };
    const BOOL saved = SaveAnswering(*doc, opened, platform::IDYES, move, true,
                                     [](const std::string& path) { return path.ends_with("book.car"); });

    EXPECT_FALSE(saved);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(messages.texts, std::vector<std::string>{"carファイルの保存に失敗しました。 \n" + opened +
                                                       "\nファイルの保存先が有効であるか確認してください。 \n"
                                                       "原因：保存先のフォルダがほかのプログラムによって移動"
                                                       "されました。"});
    EXPECT_EQ(Description(base + "moved/book.car"), "as read");
    for (const auto& e : fs::directory_iterator(base + "moved"))
      EXPECT_FALSE(e.path().filename().string().starts_with(platform::kSaveTempPrefix)) << e.path();
  }
}

}  // namespace
