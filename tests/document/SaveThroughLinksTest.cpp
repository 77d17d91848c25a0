// A book opened through symbolic links is saved into the file it was read from, told by that file's node
// and by the folder it lies in, never by the text of the links: a link made anew to the same file under
// another spelling is saved through without a question, and a path that another program made lead into
// another folder or to another file is asked about, 上書きする writing nothing into that file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "DocFixture.h"
#include "platform/SaveLitter.h"
#include "platform/Seams.h"

namespace fs = std::filesystem;

namespace {

std::string LinkText(const std::string& path, const std::string& leadsTo) {
  return path +
         "\nは、開いた後（または前回の保存の後）にほかのプログラムによって、\n"
         "次のファイルを指すリンクにされています。\n" +
         leadsTo +
         "\n\n上書きすると、このリンクを記録簿のファイルに置き換えます。リンク先のファイルはそのまま残ります"
         "。\n"
         "名前を付けて保存すると、両方の内容が残ります。";
}

std::string OtherFolderText(const std::string& path, const std::string& leadsTo,
                            const std::string& openedFrom) {
  return path +
         "\nは、開いた後（または前回の保存の後）にほかのプログラムによって、\n"
         "別のフォルダの次のファイルを指すようにされています。\n" +
         leadsTo + "\n\n上書きすると、記録簿を開いたときの次のファイルに保存します。\n" + openedFrom +
         "\n指す先のファイルはそのまま残ります。\n名前を付けて保存すると、両方の内容が残ります。";
}

// The working folder for a book opened by a relative path, set back afterwards.
class InFolder {
 public:
  explicit InFolder(const std::string& folder) : m_previous(fs::current_path()) { fs::current_path(folder); }
  ~InFolder() { fs::current_path(m_previous); }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;

 private:
  fs::path m_previous;
};

class SaveThroughLinksTest : public DocTest {
 protected:
  // The book's description as a fresh document reads it from path.
  std::string Description(const std::string& path) {
    auto read = NewDoc();
    EXPECT_TRUE(read->OnOpenDocument(path)) << path;
    return read->m_strCarDescription;
  }
  void WriteBook(const std::string& path, const std::string& description) {
    fs::create_directories(fs::path(path).parent_path());
    auto made = NewDoc();
    made->m_strCarDescription = description;
    ASSERT_TRUE(made->OnSaveDocument(path));
  }
  static void Aim(const std::string& link, const std::string& target) {
    fs::remove(link);
    fs::create_symlink(target, link);
  }
};

enum class Asked { nothing, link, otherFolder };

struct Case {
  const char* what;
  // Builds the book (and another program's book) under base, the folder's real path ending in "/".
  std::function<void(const std::string& base)> make;
  const char* opened;  // the path the book is opened and saved by, relative to base
  bool bRelative;      // opened by that relative path from base, else by base + opened
  std::function<void(const std::string& base)> act;  // what another program does
  bool bDuringTheSave;  // it does it between the check before the save and the replace
  Asked asked;
  const char* leadsTo;    // with a question: the file the path leads to now, relative to base
  const char* savedTo;    // after 上書きする: the file holding the book, relative to base ("": none)
  const char* pathAfter;  // the book's path then, relative to base
  std::vector<const char*> stillLinks;  // links that are links still (their targets untouched)
};

TEST_F(SaveThroughLinksTest, ABookIsSavedIntoTheFileItWasReadFromNeverIntoOneALinkNowLeadsTo) {
  // cars -> realcars, the book read as cars/book.car; othercars/book.car holds otherBook.
  const auto folderLink = [this](const char* otherBook) {
    return [this, otherBook](const std::string& base) {
      WriteBook(base + "realcars/book.car", "as read");
      WriteBook(base + "othercars/book.car", otherBook);
      fs::create_symlink("realcars", base + "cars");
    };
  };
  const auto linkTo = [this](const char* target) {
    return [this, target](const std::string& base) {
      WriteBook(base + "real/book.car", "as read");
      fs::create_symlink(target, base + "book.car");
    };
  };
  const auto reaimCars = [](const std::string& base) { Aim(base + "cars", "othercars"); };
  const Case cases[] = {
      {"a link made anew to its file under another spelling",
       linkTo("real/book.car"),
       "book.car",
       false,
       [](const std::string& base) { Aim(base + "book.car", "./real/book.car"); },
       false,
       Asked::nothing,
       "",
       "real/book.car",
       "book.car",
       {"book.car"}},
      {"opened by a relative path, its relative link made anew with the whole path",
       linkTo("real/book.car"),
       "book.car",
       true,
       [](const std::string& base) { Aim(base + "book.car", base + "real/book.car"); },
       false,
       Asked::nothing,
       "",
       "real/book.car",
       "book.car",
       {"book.car"}},
      {"a chain whose middle link is made anew under another spelling",
       [this](const std::string& base) {
         WriteBook(base + "real/book.car", "as read");
         fs::create_symlink("real/book.car", base + "mid.car");
         fs::create_symlink(base + "mid.car", base + "book.car");
       },
       "book.car",
       false,
       [](const std::string& base) { Aim(base + "mid.car", "real/../real/book.car"); },
       false,
       Asked::nothing,
       "",
       "real/book.car",
       "book.car",
       {"book.car", "mid.car"}},
      {"its folder link aimed at another folder",
       folderLink("another book"),
       "cars/book.car",
       false,
       reaimCars,
       false,
       Asked::otherFolder,
       "othercars/book.car",
       "realcars/book.car",
       "realcars/book.car",
       {"cars"}},
      {"its folder link aimed at another folder holding a copy of the book",
       folderLink("as read"),
       "cars/book.car",
       false,
       reaimCars,
       false,
       Asked::otherFolder,
       "othercars/book.car",
       "realcars/book.car",
       "realcars/book.car",
       {"cars"}},
      {"opened by a relative path, its folder link aimed at another folder",
       folderLink("another book"),
       "cars/book.car",
       true,
       reaimCars,
       false,
       Asked::otherFolder,
       "othercars/book.car",
       "realcars/book.car",
       "realcars/book.car",
       {"cars"}},
      {"its folder link aimed at another folder during the save",
       folderLink("another book"),
       "cars/book.car",
       false,
       reaimCars,
       true,
       Asked::otherFolder,
       "othercars/book.car",
       "realcars/book.car",
       "realcars/book.car",
       {"cars"}},
      {"its folder link aimed at another folder, the folder it was read from moved away",
       folderLink("another book"),
       "cars/book.car",
       false,
       [&](const std::string& base) {
         reaimCars(base);
         fs::rename(base + "realcars", base + "moved");
       },
       false,
       Asked::otherFolder,
       "othercars/book.car",
       "",
       "cars/book.car",
       {"cars"}},
      {"its link leads through a folder link aimed at another folder",
       [&](const std::string& base) {
         folderLink("another book")(base);
         fs::create_symlink("cars/book.car", base + "book.car");
       },
       "book.car",
       false,
       reaimCars,
       false,
       Asked::link,
       "othercars/book.car",
       "book.car",
       "book.car",
       {"cars"}},
  };
  const std::string home = fs::canonical(Path("")).string() + "/";
  int n = 0;
  for (const Case& c : cases) {
    for (const int answer : {platform::IDYES, platform::IDCANCEL}) {
      if (c.asked == Asked::nothing && answer == platform::IDCANCEL) continue;
      SCOPED_TRACE(std::string(c.what) + (answer == platform::IDYES ? ", 上書きする" : ", キャンセル"));
      const std::string base = home + std::to_string(n++) + "/";
      fs::create_directories(base);
      c.make(base);
      const InFolder in(c.bRelative ? base : fs::current_path().string());
      const std::string opened = (c.bRelative ? std::string() : base) + c.opened;
      auto doc = NewDoc();
      ASSERT_TRUE(doc->OnOpenDocument(opened));
      doc->m_strCarDescription = "saved";
      doc->SetModifiedFlag(TRUE);

      // Every file and where every link leads, as another program left them.
      std::vector<std::pair<std::string, std::string>> before;
      const auto acted = [&] {
        c.act(base);
        for (const auto& e : fs::recursive_directory_iterator(base)) {
          const std::string name = e.path().string();
          if (e.path().filename().string().starts_with(platform::kSaveTempPrefix)) continue;  // this save's
          if (!e.is_symlink() && e.is_directory()) continue;
          before.emplace_back(name,
                              e.is_symlink() ? fs::read_symlink(e.path()).string() : testenv::ReadFile(name));
        }
      };
      const BOOL saved = SaveAnswering(*doc, opened, answer, acted, c.bDuringTheSave,
                                       [](const std::string& path) { return path.ends_with("book.car"); });

      std::vector<std::string> texts;
      if (c.asked == Asked::link) texts.push_back(LinkText(opened, base + c.leadsTo));
      if (c.asked == Asked::otherFolder)
        texts.push_back(OtherFolderText(opened, base + c.leadsTo, base + "realcars/book.car"));
      const bool bSaved = answer == platform::IDYES && *c.savedTo;
      if (answer == platform::IDYES && !bSaved) {
        texts.push_back("carファイルの保存に失敗しました。 \n" + base +
                        "realcars/book.car\nファイルの保存先が有効であるか確認してください。 \n"
                        "原因：保存先のフォルダがありません。");
      }
      EXPECT_EQ(messages.texts, texts);
      EXPECT_EQ(saved, bSaved ? TRUE : FALSE);
      EXPECT_EQ(doc->IsModified(), !bSaved);
      const std::string savedTo = base + c.savedTo;
      for (const auto& [name, was] : before) {
        const bool bLink = fs::is_symlink(name);
        if (bSaved && name == savedTo) continue;
        EXPECT_TRUE(bLink ? fs::read_symlink(name).string() == was : testenv::ReadFile(name) == was)
            << name << " was changed";
      }
      for (const char* link : c.stillLinks) EXPECT_TRUE(fs::is_symlink(base + link)) << link;
      if (!bSaved) {
        EXPECT_EQ(doc->GetPathName(), opened);
        if (!*c.savedTo) {
          EXPECT_FALSE(fs::exists(base + "realcars")) << "nothing put where its folder was";
        }
        continue;
      }
      EXPECT_EQ(Description(savedTo), "saved");
      EXPECT_FALSE(fs::is_symlink(savedTo));
      const std::string pathAfter = c.asked == Asked::otherFolder
                                        ? base + c.pathAfter
                                        : (c.bRelative ? std::string() : base) + c.pathAfter;
      EXPECT_EQ(doc->GetPathName(), pathAfter);
      // Saved again, the file just written is not asked about.
      messages.texts.clear();
      doc->SetModifiedFlag(TRUE);
      EXPECT_TRUE(doc->OnSaveDocument(doc->GetPathName()));
      EXPECT_EQ(messages.texts, std::vector<std::string>{});
    }
  }
}

}  // namespace
