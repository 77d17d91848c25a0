// A book opened through symbolic links is saved into the file it was read from, told by that file's node
// and by the folder it lies in, never by the text of the links: a link made anew to the same file under
// another spelling is saved through without a question, and a path that another program made lead into
// another folder, to another file or to no file is asked about, 上書きする writing nothing into that file.
// The rows, by what the path leads to when the book is saved:
//   the file read, however spelt ............ saved through the links, nothing asked
//   a link aimed at another file ............ asked; 上書きする replaces the link with the book
//   a link aimed at a name with no file ..... asked; 上書きする saves into the file read, the link stays
//   a folder link aimed at another folder ... asked; 上書きする saves into the file read (before or beyond
//                                             the book's own link), the folder link stays
//   ... at a folder without the book's name . asked the same, the question saying no file is there
//   a folder moved away or replaced ......... asked the same, naming the folder (not a link in front of it),
//                                             a plain path's folder as a link's
//   the file read or its folder gone too .... one question that says which is missing and offers only
//                                             名前を付けて保存
// (a file changed at the place it was read from, or gone from it, is the changed-on-disk tests' own).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "LinkedBookFixture.h"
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

// The questions about a path that now leads to another folder or to no file: what changed, then where the
// book is saved (the links and the other file staying).
std::string Changed(const std::string& path, const std::string& whatChanged) {
  return path + "\nは、開いた後（または前回の保存の後）にほかのプログラムによって、\n" + whatChanged;
}
std::string LinksStay(const std::string& openedFrom) {
  return "\n\n上書きすると、記録簿を開いたときの次のファイルに保存します。\n" + openedFrom +
         "\nリンクは書き換えません。\n名前を付けて保存すると、別の名前で保存します。";
}
std::string OtherFileStays(const std::string& openedFrom) {
  return "\n\n上書きすると、記録簿を開いたときの次のファイルに保存します。\n" + openedFrom +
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

using SaveThroughLinksTest = LinkedBookTest;

enum class Asked { nothing, link, otherFolder, linkToNoFile, folderToNoFile, folderGone };

// Where the path cannot take the book and the file read cannot either: what the question says went of the
// file read, and only 名前を付けて保存 is offered.
enum class Nowhere {
  no,               // the file read takes the book
  fileGone,         // the file read gone from its folder
  folderGone,       // the folder it lay in moved away or replaced
  namedFolderGone,  // that folder is the one the question names as moved
};

struct Case {
  const char* what;
  // Builds the book (and another program's book) under base, the folder's real path ending in "/".
  std::function<void(const std::string& base)> make;
  const char* opened;  // the path the book is opened and saved by, relative to base
  bool bRelative;      // opened by that relative path from base, else by base + opened
  std::function<void(const std::string& base)> act;  // what another program does
  bool bDuringTheSave;  // it does it between the check before the save and the replace
  Asked asked;
  const char* leadsTo;  // with a question: the file the path leads to now, relative to base
  const char* savedTo;  // after 上書きする (名前を付けて保存 where only that is offered): the file holding
                        // the book, relative to base
  const char* pathAfter;                         // the book's path then, relative to base
  std::vector<const char*> stillLinks;           // links that are links still (their targets untouched)
  const char* openedFrom = "realcars/book.car";  // the file the book was read from, relative to base
  std::function<void(const std::string& base)> whileAsked = nullptr;  // what it does while asked
  Nowhere nowhere = Nowhere::no;
  Nowhere askedAgain = Nowhere::no;  // after 上書きする, asked again (whileAsked took the file read away)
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
  // book.car -> cars/book.car, cars -> realcars.
  const auto linkThroughCars = [&](const std::string& base) {
    folderLink("another book")(base);
    fs::create_symlink("cars/book.car", base + "book.car");
  };
  // book.car -> realcars/book.car.
  const auto linkToRealcars = [this](const std::string& base) {
    WriteBook(base + "realcars/book.car", "as read");
    fs::create_symlink("realcars/book.car", base + "book.car");
  };
  // top/book.car -> the whole path of realcars/book.car.
  const auto linkInTop = [this](const std::string& base) {
    WriteBook(base + "realcars/book.car", "as read");
    fs::create_directories(base + "top");
    fs::create_symlink(base + "realcars/book.car", base + "top/book.car");
  };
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
       "saved-as.car",
       "saved-as.car",
       {"cars"},
       "realcars/book.car",
       nullptr,
       Nowhere::folderGone},
      {"its link leads through a folder link aimed at another folder",
       linkThroughCars,
       "book.car",
       false,
       reaimCars,
       false,
       Asked::otherFolder,
       "othercars/book.car",
       "realcars/book.car",
       "realcars/book.car",
       {"cars", "book.car"}},
      {"its link leads through a folder link aimed at a folder without the book",
       linkThroughCars,
       "book.car",
       false,
       [](const std::string& base) {
         fs::create_directories(base + "emptycars");
         Aim(base + "cars", "emptycars");
       },
       false,
       Asked::folderToNoFile,
       "emptycars/book.car",
       "realcars/book.car",
       "realcars/book.car",
       {"cars", "book.car"}},
      {"its link aimed at a name with no file",
       linkToRealcars,
       "book.car",
       false,
       [](const std::string& base) { Aim(base + "book.car", "missing.car"); },
       false,
       Asked::linkToNoFile,
       "missing.car",
       "realcars/book.car",
       "realcars/book.car",
       {"book.car"}},
      {"its link aimed at a name with no file during the save",
       linkToRealcars,
       "book.car",
       false,
       [](const std::string& base) { Aim(base + "book.car", "missing.car"); },
       true,
       Asked::linkToNoFile,
       "missing.car",
       "realcars/book.car",
       "realcars/book.car",
       {"book.car"}},
      {"its link aimed at a name with no file, the file it was read from gone too",
       linkToRealcars,
       "book.car",
       false,
       [](const std::string& base) {
         Aim(base + "book.car", "missing.car");
         fs::remove(base + "realcars/book.car");
       },
       false,
       Asked::linkToNoFile,
       "missing.car",
       "saved-as.car",
       "saved-as.car",
       {"book.car"},
       "realcars/book.car",
       nullptr,
       Nowhere::fileGone},
      {"the folder holding its link moved away",
       linkInTop,
       "top/book.car",
       false,
       [](const std::string& base) { fs::rename(base + "top", base + "moved"); },
       false,
       Asked::folderGone,
       "top/",
       "realcars/book.car",
       "realcars/book.car",
       {"moved/book.car"}},
      {"the folder holding its link replaced by an empty one",
       linkInTop,
       "top/book.car",
       false,
       [](const std::string& base) {
         fs::rename(base + "top", base + "moved");
         fs::create_directories(base + "top");
       },
       false,
       Asked::folderToNoFile,
       "top/book.car",
       "realcars/book.car",
       "realcars/book.car",
       {"moved/book.car"}},
      {"the folder its link leads into replaced by one holding another book",
       [&](const std::string& base) {
         linkToRealcars(base);
         WriteBook(base + "othercars/book.car", "another book");
       },
       "book.car",
       false,
       [](const std::string& base) {
         fs::rename(base + "realcars", base + "oldcars");
         fs::rename(base + "othercars", base + "realcars");
       },
       false,
       Asked::otherFolder,
       "realcars/book.car",
       "saved-as.car",
       "saved-as.car",
       {"book.car"},
       "realcars/book.car",
       nullptr,
       Nowhere::folderGone},
      {"the folder of its file, reached through a folder link, moved away",
       folderLink("another book"),
       "cars/book.car",
       false,
       [](const std::string& base) { fs::rename(base + "realcars", base + "moved"); },
       false,
       Asked::folderGone,
       "realcars/",
       "saved-as.car",
       "saved-as.car",
       {"cars"},
       "realcars/book.car",
       nullptr,
       Nowhere::namedFolderGone},
      {"a plain path's folder replaced by one holding another book",
       folderLink("another book"),
       "realcars/book.car",
       false,
       [](const std::string& base) {
         fs::rename(base + "realcars", base + "oldcars");
         fs::rename(base + "othercars", base + "realcars");
       },
       false,
       Asked::otherFolder,
       "realcars/book.car",
       "saved-as.car",
       "saved-as.car",
       {},
       "realcars/book.car",
       nullptr,
       Nowhere::folderGone},
      {"a plain path's folder replaced by an empty one",
       folderLink("another book"),
       "realcars/book.car",
       true,
       [](const std::string& base) {
         fs::rename(base + "realcars", base + "oldcars");
         fs::create_directories(base + "realcars");
       },
       false,
       Asked::folderToNoFile,
       "realcars/book.car",
       "saved-as.car",
       "saved-as.car",
       {},
       "realcars/book.car",
       nullptr,
       Nowhere::folderGone},
      {"a plain path's folder moved away",
       folderLink("another book"),
       "realcars/book.car",
       false,
       [](const std::string& base) { fs::rename(base + "realcars", base + "moved"); },
       false,
       Asked::folderGone,
       "realcars/",
       "saved-as.car",
       "saved-as.car",
       {},
       "realcars/book.car",
       nullptr,
       Nowhere::namedFolderGone},
      {"its folder link aimed at another folder, the folder it was read from moved away while asked",
       folderLink("another book"),
       "cars/book.car",
       false,
       reaimCars,
       false,
       Asked::otherFolder,
       "othercars/book.car",
       "saved-as.car",
       "saved-as.car",
       {"cars"},
       "realcars/book.car",
       [](const std::string& base) {
         if (fs::exists(base + "realcars")) fs::rename(base + "realcars", base + "moved");
       },
       Nowhere::no,
       Nowhere::folderGone},
      {"its file replaced by a link to a name with no file",
       [this](const std::string& base) { WriteBook(base + "book.car", "as read"); },
       "book.car",
       false,
       [](const std::string& base) { Aim(base + "book.car", "missing.car"); },
       false,
       Asked::link,
       "missing.car",
       "book.car",
       "book.car",
       {},
       "book.car"},
      {"its link aimed at another file, and back at its file while asked",
       [&](const std::string& base) {
         linkToRealcars(base);
         WriteBook(base + "other.car", "another book");
       },
       "book.car",
       false,
       [](const std::string& base) { Aim(base + "book.car", "other.car"); },
       false,
       Asked::link,
       "other.car",
       "realcars/book.car",
       "book.car",
       {"book.car"},
       "realcars/book.car",
       [](const std::string& base) { Aim(base + "book.car", "realcars/book.car"); }},
  };
  const std::string home = fs::canonical(Path("")).string() + "/";
  int n = 0;
  for (const Case& c : cases) {
    // Where the path cannot take the book and the file read cannot either, 名前を付けて保存 (IDOK) is all
    // the question offers; it saves where the file dialog says.
    const int save = c.nowhere == Nowhere::no ? platform::IDYES : platform::IDOK;
    for (const int answer : {save, static_cast<int>(platform::IDCANCEL)}) {
      if (c.asked == Asked::nothing && answer == platform::IDCANCEL) continue;
      SCOPED_TRACE(std::string(c.what) + (answer == platform::IDYES  ? ", 上書きする"
                                          : answer == platform::IDOK ? ", 名前を付けて保存"
                                                                     : ", キャンセル"));
      const std::string base = home + std::to_string(n++) + "/";
      fs::create_directories(base);
      c.make(base);
      const InFolder in(c.bRelative ? base : fs::current_path().string());
      const std::string opened = (c.bRelative ? std::string() : base) + c.opened;
      auto doc = NewDoc();
      ASSERT_TRUE(doc->OnOpenDocument(opened));
      doc->m_strCarDescription = "saved";
      doc->SetModifiedFlag(TRUE);
      host.saveNames = {base + "saved-as.car"};

      // Every file and where every link leads, as another program left them.
      std::vector<std::pair<std::string, std::string>> before;
      const auto look = [&] {
        before.clear();
        for (const auto& e : fs::recursive_directory_iterator(base)) {
          const std::string name = e.path().string();
          if (e.path().filename().string().starts_with(platform::kSaveTempPrefix)) continue;  // this save's
          if (!e.is_symlink() && e.is_directory()) continue;
          before.emplace_back(name,
                              e.is_symlink() ? fs::read_symlink(e.path()).string() : testenv::ReadFile(name));
        }
      };
      const auto acted = [&] {
        c.act(base);
        look();
      };
      platform::MessageHandler recorder;
      if (c.whileAsked) {
        recorder = platform::SetMessageHandler([&](std::string_view text, int buttons, int icon) {
          c.whileAsked(base);
          look();
          return recorder(text, buttons, icon);
        });
      }
      messages.buttons.clear();
      const BOOL saved = SaveAnswering(*doc, opened, answer, acted, c.bDuringTheSave,
                                       [](const std::string& path) { return path.ends_with("book.car"); });
      if (c.whileAsked) platform::SetMessageHandler(recorder);

      const std::string leadsTo = base + c.leadsTo;
      const std::string openedFrom = base + c.openedFrom;
      // Where nothing can take the book, what went of the file read; 名前を付けて保存 the one way left.
      const std::string onlySaveAs = "\n上書きできる場所がないため、名前を付けて保存してください。";
      const auto question = [&](Nowhere nowhere) {
        std::string tail;
        switch (nowhere) {
          case Nowhere::no: break;
          case Nowhere::fileGone:
            tail = "\n\n記録簿を開いたときの次のファイルも、移動または削除されています。\n" + openedFrom +
                   onlySaveAs;
            break;
          case Nowhere::folderGone:
            tail = "\n\n記録簿を開いたときのファイルがあった次のフォルダも、移動または削除されています。\n" +
                   fs::path(openedFrom).parent_path().string() + "/" + onlySaveAs;
            break;
          case Nowhere::namedFolderGone:
            tail = "\n\n記録簿を開いたときのファイルも、このフォルダにありました。" + onlySaveAs;
            break;
        }
        const auto orNowhere = [&](const std::string& saved) { return tail.empty() ? saved : tail; };
        switch (c.asked) {
          case Asked::nothing: return std::string();
          case Asked::link: return LinkText(opened, leadsTo);
          case Asked::otherFolder:
            return Changed(opened, "別のフォルダの次のファイルを指すようにされています。\n" + leadsTo) +
                   orNowhere(OtherFileStays(openedFrom));
          case Asked::linkToNoFile:
            return Changed(opened, "ファイルのない次の名前を指すリンクにされています。\n" + leadsTo) +
                   orNowhere(LinksStay(openedFrom));
          case Asked::folderToNoFile:
            return Changed(opened,
                           "別のフォルダの、ファイルのない次の名前を指すようにされています。\n" + leadsTo) +
                   orNowhere(LinksStay(openedFrom));
          case Asked::folderGone:
            return Changed(
                       opened,
                       "次のフォルダが移動または削除され、どのファイルも指さなくなっています。\n" + leadsTo) +
                   orNowhere(LinksStay(openedFrom));
        }
        return std::string();
      };
      const auto offered = [](Nowhere nowhere) {
        return nowhere == Nowhere::no ? platform::MB_OVERWRITE_SAVEAS_CANCEL : platform::MB_SAVEAS_CANCEL;
      };
      std::vector<std::string> texts;
      std::vector<int> buttons;
      if (c.asked != Asked::nothing) {
        texts.push_back(question(c.nowhere));
        buttons.push_back(offered(c.nowhere));
      }
      // The file read gone while the first question was up: 上書きする brings the question as it stands now
      // (名前を付けて保存 then taken).
      if (c.askedAgain != Nowhere::no && answer == platform::IDYES) {
        texts.push_back(question(c.askedAgain));
        buttons.push_back(offered(c.askedAgain));
      }
      const bool bSaved = answer != platform::IDCANCEL;
      EXPECT_EQ(messages.texts, texts);
      if (c.asked != Asked::nothing) EXPECT_EQ(messages.buttons, buttons);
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
      for (const auto& e : fs::recursive_directory_iterator(base)) {
        const std::string name = e.path().string();
        const auto was =
            std::find_if(before.begin(), before.end(), [&](const auto& b) { return b.first == name; });
        if (e.is_symlink() || !e.is_directory()) {
          EXPECT_TRUE((bSaved && name == savedTo) || was != before.end()) << name << " was made";
        }
      }
      if (!bSaved) {
        EXPECT_EQ(doc->GetPathName(), opened);
        continue;
      }
      EXPECT_EQ(Description(savedTo), "saved");
      EXPECT_FALSE(fs::is_symlink(savedTo));
      // Saved into the file it was read from, the book is named by that file's path.
      const bool bSavedWhereRead =
          c.asked != Asked::nothing && c.asked != Asked::link;  // or as the dialog said
      const std::string pathAfter = (bSavedWhereRead || !c.bRelative ? base : std::string()) + c.pathAfter;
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
