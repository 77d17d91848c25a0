// Room for a save: about the size of the file there now, none where there is no regular file.
#include "platform/SaveRoom.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/Archive.h"
#include "support/TestEnv.h"

TEST(SaveRoom, AboutTheFileSizeAndNoneWithoutAFile) {
  testenv::TempHome home;
  testenv::WriteFile(home.Root() + "book.car", std::string(8000, 'x'));
  std::filesystem::create_directories(home.Root() + "folder");
  EXPECT_EQ(platform::RoomForFile(home.Root() + "book.car").size(), 9000u);
  EXPECT_EQ(platform::RoomForFile(home.Root() + "absent.car"), "");
  EXPECT_EQ(platform::RoomForFile(home.Root() + "folder"), "");
  // An archive writing into the room keeps only what it wrote.
  CArchive ar;
  ar.UseBuffer(platform::RoomForFile(home.Root() + "book.car"));
  ar << static_cast<WORD>(1);
  EXPECT_EQ(ar.Bytes(), std::string("\x01\x00", 2));
}
