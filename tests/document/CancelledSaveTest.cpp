// A save question answered with キャンセル writes nothing at all: not the book, not the totals files the
// save writes with it, not the settings. Answered so that the book is written, the totals come with it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "DocFixture.h"
#include "settings/CSetteiDefFile.h"

namespace {

namespace fs = std::filesystem;

struct Look {
  long long mtimeNs = 0;
  std::string bytes;
  friend bool operator==(const Look&, const Look&) = default;
};

// Every file under the folder (the book's, the data folder, the settings) as it is now.
std::map<std::string, Look> Files(const std::string& folder) {
  std::map<std::string, Look> files;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (e.is_symlink() || !e.is_regular_file()) continue;
    struct stat st {};
    if (stat(e.path().c_str(), &st) != 0) continue;
    files[e.path().string()] = {st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec,
                                testenv::ReadFile(e.path().string())};
  }
  return files;
}

// The files that came or changed between two looks.
std::vector<std::string> Written(const std::map<std::string, Look>& before,
                                 const std::map<std::string, Look>& after) {
  std::vector<std::string> written;
  for (const auto& [path, look] : after)
    if (const auto was = before.find(path); was == before.end() || !(was->second == look))
      written.push_back(fs::path(path).filename().string());
  return written;
}

const char kTheirs[] = "another program's file";
const char* const kTotalsFiles[] = {"sampleSyukeiData3Soukou.dat", "sampleSyuukeiData1.dat",
                                    "sampleSyuukeiData2.dat"};

class CancelledSave : public DocTest {
 protected:
  // The sample book read and changed, its totals waiting to be written.
  void Open() {
    fs::copy_file(std::string(TAVIMOR_SOURCE_DIR) + "/examples/sample.car", Path("sample.car"),
                  fs::copy_options::overwrite_existing);
    { const CSetteiDefFile defaults; }  // the program's defaults made as at its first start
    doc = NewDoc();
    ASSERT_TRUE(doc->OnOpenDocument(Path("sample.car")));
    doc->m_strCarDescription = "changed";
    doc->SetModifiedFlag(TRUE);
  }
  std::unique_ptr<CTavimorDoc> doc;
};

struct Case {
  const char* what;
  std::function<void(const std::string& home)> act;  ///< what another program did before the save
  std::function<BOOL(CTavimorDoc&)> save;            ///< the user's save
  std::vector<int> answers;                          ///< the boxes' answers, in turn
};

TEST_F(CancelledSave, NoQuestionAnsweredWithCancelWritesAnyFile) {
  const auto theirs = [](const std::string& home) { std::ofstream(home + "sample.car") << kTheirs; };
  const auto linked = [](const std::string& home) {
    std::ofstream(home + "other.car") << kTheirs;
    fs::remove(home + "sample.car");
    fs::create_symlink("other.car", home + "sample.car");
  };
  const auto ctrlS = [](CTavimorDoc& d) { return d.DoFileSave(); };
  const auto close = [](CTavimorDoc& d) { return d.SaveModified(); };
  const auto nothing = [](const std::string&) {};
  const Case cases[] = {
      {"another program's file at its path, キャンセル", theirs, ctrlS, {platform::IDCANCEL}},
      {"its path made a link to another file, キャンセル", linked, ctrlS, {platform::IDCANCEL}},
      {"another program's file, 名前を付けて保存 and the name not given", theirs, ctrlS, {platform::IDNO}},
      {"the close's question, キャンセル", nothing, close, {}},
      {"the close's question answered はい, then another program's file, キャンセル",
       theirs,
       close,
       {platform::IDCANCEL}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open();
    host.saveChangesAnswer =
        std::string(c.what).starts_with("the close's question,") ? platform::IDCANCEL : platform::IDYES;
    c.act(home.Root());
    const std::map<std::string, Look> before = Files(home.Root());
    messages.texts.clear();
    messages.answers.assign(c.answers.begin(), c.answers.end());
    EXPECT_FALSE(c.save(*doc));
    EXPECT_EQ(Written(before, Files(home.Root())), std::vector<std::string>());
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(messages.texts.size(), c.answers.size());
    // The totals wait for the next save or the close.
    EXPECT_TRUE(doc->HasUnwrittenSyuukeiFiles());
    doc.reset();  // its close writes the totals: gone again, so that the next case's save would make them
    for (const char* name : kTotalsFiles) fs::remove(DataFile(name));
    fs::remove(Path("sample.car"));
    fs::remove(Path("other.car"));
  }
}

TEST_F(CancelledSave, AnsweredToWriteTheBookTheTotalsAreWrittenWithIt) {
  Open();
  std::ofstream(Path("sample.car")) << kTheirs;
  const std::map<std::string, Look> before = Files(home.Root());
  messages.answers = {platform::IDYES};  // 上書きする
  EXPECT_TRUE(doc->DoFileSave());
  std::vector<std::string> written = Written(before, Files(home.Root()));
  std::sort(written.begin(), written.end());
  std::vector<std::string> expected{"sample.car"};
  expected.insert(expected.end(), std::begin(kTotalsFiles), std::end(kTotalsFiles));
  EXPECT_EQ(written, expected);
  EXPECT_FALSE(doc->HasUnwrittenSyuukeiFiles());
}

}  // namespace
