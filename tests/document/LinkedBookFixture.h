#pragma once
// Books written, read back and reached through symbolic links, for the tests of saving through links.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "DocFixture.h"

class LinkedBookTest : public DocTest {
 protected:
  // The book's description as a fresh document reads it from path.
  std::string Description(const std::string& path) {
    auto read = NewDoc();
    EXPECT_TRUE(read->OnOpenDocument(path)) << path;
    return read->m_strCarDescription;
  }
  void WriteBook(const std::string& path, const std::string& description) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    auto made = NewDoc();
    made->m_strCarDescription = description;
    ASSERT_TRUE(made->OnSaveDocument(path));
  }
  // The link aimed at target, made anew.
  static void Aim(const std::string& link, const std::string& target) {
    std::filesystem::remove(link);
    std::filesystem::create_symlink(target, link);
  }
};
