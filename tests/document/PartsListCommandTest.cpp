// The parts list command with the recording host: the title reaches the profile first, and the book
// itself is left alone.
#include <gtest/gtest.h>

#include "DocFixture.h"

namespace {

TEST_F(DocTest, PartsListWritesTheTitleToTheProfileThenRunsTheDialogAndChangesNothing) {
  auto doc = NewDoc();
  ASSERT_TRUE(doc->OnSaveDocument(Path("mycar.car")));
  doc->SetModifiedFlag(FALSE);
  platform::Profile::Get().WriteString("init", "title", "other");
  host.calls.clear();
  std::string titleWhileOpen;
  host.partsListDialog = [&] { titleWhileOpen = ProfileTitle(); };
  doc->OnToolPartsList();
  EXPECT_EQ(host.calls, std::vector<std::string>{"partslist"});
  EXPECT_EQ(titleWhileOpen, "mycar");
  EXPECT_FALSE(doc->IsModified());
}

}  // namespace
