// The graph engine draws through its painter only: no file of it includes a wx header.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

TEST(GraphIncludesTest, NoGraphFileIncludesWx) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(TAVIMOR_SOURCE_DIR) + "/src/graph")) {
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line)) EXPECT_EQ(line.find("#include <wx/"), std::string::npos) << entry.path() << ": " << line;
    ++files;
  }
  EXPECT_GE(files, 10);
}
