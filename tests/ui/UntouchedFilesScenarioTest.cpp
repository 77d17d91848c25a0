// What the program does ahead, while idle or for speed leaves the user's files alone: a session that
// changes nothing (a read, the graph window opened and closed, the program quit) writes no file of the data
// folder and not the book once the main window shows it, and shows no message; with the data folder
// unwritable, nothing done ahead tells of it either. What the user does without changing anything (OK on
// the options, the parts list closed) rewrites no file, and a quit with two books writes the settings once
// at most.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/dialog.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "shell/CommandIds.h"
#include "shell/gui/CTavimorApp.h"
#include "shell/gui/CTavimorScrollView.h"
#include "shell/gui/TavimorDocument.h"
#include "ui/DesktopScale.h"
#include "ui/ProgramRun.h"
#include "ui/RunStart.h"
#include "ui/ScreenTools.h"
#include "ui/WindowProbes.h"

namespace {

using namespace std::chrono_literals;
using ui::Driver;

struct FileState {
  std::uintmax_t size = 0;
  long long mtimeNs = 0;
  std::string content;
  friend bool operator==(const FileState&, const FileState&) = default;
};

// Every file under the folders, by path.
std::map<std::string, FileState> FilesUnder(const std::vector<std::string>& folders) {
  std::map<std::string, FileState> files;
  for (const std::string& folder : folders) {
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
      if (!entry.is_regular_file()) continue;
      struct stat st {};
      if (stat(entry.path().c_str(), &st) != 0) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::ostringstream content;
      content << in.rdbuf();
      files[entry.path().string()] = {static_cast<std::uintmax_t>(st.st_size),
                                      st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec, content.str()};
    }
  }
  return files;
}

// The files that came, went or changed between two looks, described.
std::vector<std::string> Changed(const std::map<std::string, FileState>& before,
                                 const std::map<std::string, FileState>& after) {
  std::vector<std::string> changed;
  for (const auto& [path, state] : after) {
    const auto it = before.find(path);
    if (it == before.end())
      changed.push_back(path + " made");
    else if (!(it->second == state))
      changed.push_back(path + " written (" + std::to_string(it->second.size) + " -> " +
                        std::to_string(state.size) + " bytes)");
  }
  for (const auto& [path, state] : before)
    if (!after.count(path)) changed.push_back(path + " removed");
  return changed;
}

std::string DataFolder(const std::string& home) { return home + "data/tavimor/data/"; }

// The session: the book read for six seconds, the graph window opened from the toolbar and closed; no
// message may show at any point of it.
void ReadAndOpenTheGraph(Driver& driver) {
  ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
  ui::ParkPointer();
  for (int i = 0; i < 12; ++i) {
    std::this_thread::sleep_for(500ms);
    ASSERT_EQ(driver.OtherWindow(), "") << "a message showed while the book was read";
  }
  const ui::ToolState button = ui::MainTool(driver, ID_VIEW_GRAPHWINDOW);
  ASSERT_TRUE(button.enabled);
  ui::Click(button.rect.x + button.rect.width / 2, button.rect.y + button.rect.height / 2);
  ASSERT_TRUE(
      ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample:グラフィックウインドウ"; }, 10s));
  driver.Settle();
  std::this_thread::sleep_for(1s);  // the pointer rests: the pages next to the one shown are drawn
  EXPECT_EQ(driver.OtherWindow(), "") << "a message showed with the graph window";
  driver.Query([] {
    for (wxDocument* doc : CTavimorApp::Get().DocManager()->GetDocumentsVector())
      if (auto* book = dynamic_cast<TavimorDocument*>(doc); book && book->GraphView())
        book->GraphView()->GetFrame()->Close();
  });
  ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
  driver.Settle();
  EXPECT_EQ(driver.OtherWindow(), "") << "a message showed when the graph window closed";
}

// The program quit by its menu, with nothing to ask.
void Quit(Driver& driver) {
  driver.AllowEnd();
  ui::Keys("alt+f x");  // ファイル > 終了
  const bool bEnded = ui::WaitFor([&] { return driver.WaitForEnd(500ms); }, 10s);
  if (!bEnded) ui::Screenshot("untouched-files-quit");
  ASSERT_TRUE(bEnded) << "the program did not end without a question: " << driver.OtherWindow();
}

// Closing a book writes its totals files (named after the book), as the user's close asks.
bool IsTotalsFileOfTheSample(const std::string& path) {
  for (const char* name : {"SyuukeiData1.dat", "SyuukeiData2.dat", "SyukeiData3Soukou.dat"})
    if (std::filesystem::path(path).filename() == std::string("sample") + name) return true;
  return false;
}

// The book and the data folder's files among `files`: the user's (the settings follow the windows).
std::map<std::string, FileState> UsersFiles(const std::string& home,
                                            const std::map<std::string, FileState>& files) {
  std::map<std::string, FileState> users;
  for (const auto& [path, state] : files)
    if (path.rfind(DataFolder(home), 0) == 0 || path == home + "sample.car") users[path] = state;
  return users;
}

TEST(UntouchedFiles, ASessionThatChangesNothingWritesNoFileOfTheDataFolderNorTheBook) {
  const std::string home = ui::MakeRunHome();
  std::map<std::string, FileState> shown;
  ui::AtStartOfNextRun() = [&] { shown = FilesUnder({home}); };
  ui::RunProgram(
      home, {home + "sample.car"},
      [&](Driver& driver) {
        const std::map<std::string, FileState> before = UsersFiles(home, shown);
        ASSERT_GE(before.size(), 2u) << "the data folder was not made";
        ReadAndOpenTheGraph(driver);
        EXPECT_EQ(Changed(before, UsersFiles(home, FilesUnder({home}))), std::vector<std::string>());
        Quit(driver);
        std::vector<std::string> changed = Changed(before, UsersFiles(home, FilesUnder({home})));
        std::erase_if(changed, [](const std::string& what) {
          return IsTotalsFileOfTheSample(what.substr(0, what.find(' ')));
        });
        EXPECT_EQ(changed, std::vector<std::string>()) << "the quit wrote more than the book's totals";
      },
      100s);
}

// Counts the times the file of the folder named name is replaced, from its making on: both the program's
// writes and wx's own put a whole new file in its place (a rename into the folder; the file written is
// closed after it, which is not counted again).
class WritesOf {
 public:
  WritesOf(const std::string& folder, std::string name)
      : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), m_name(std::move(name)) {
    if (m_fd >= 0) inotify_add_watch(m_fd, folder.c_str(), IN_MOVED_TO);
  }
  ~WritesOf() {
    if (m_fd >= 0) close(m_fd);
  }
  WritesOf(const WritesOf&) = delete;
  WritesOf& operator=(const WritesOf&) = delete;
  bool Watching() const { return m_fd >= 0; }
  int Count() {
    alignas(inotify_event) char buffer[4096];
    for (ssize_t got; (got = read(m_fd, buffer, sizeof buffer)) > 0;) {
      for (char* at = buffer; at < buffer + got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        if (event->len > 0 && m_name == event->name) ++m_count;
        at += sizeof(inotify_event) + event->len;
      }
    }
    return m_count;
  }

 private:
  int m_fd;
  std::string m_name;
  int m_count = 0;
};

// Clicks the button of the dialog shown over the main window.
void ClickInDialog(Driver& driver, int nButton) {
  const ui::ScreenRect rect = driver.Query([nButton] {
    for (wxWindow* top : wxTopLevelWindows)
      if (auto* dialog = dynamic_cast<wxDialog*>(top); dialog && dialog->IsShown())
        if (wxWindow* button = dialog->FindWindow(nButton)) return ui::ScreenRectOf(*button);
    return ui::ScreenRect();
  });
  ASSERT_FALSE(rect.Empty()) << "no dialog with the button";
  ui::Click(rect.x + rect.width / 2, rect.y + rect.height / 2);
}

// Closing a book writes its totals files; either book of the run.
bool IsTotalsFile(const std::string& path) {
  for (const char* book : {"sample", "other"})
    for (const char* name : {"SyuukeiData1.dat", "SyuukeiData2.dat", "SyukeiData3Soukou.dat"})
      if (std::filesystem::path(path).filename() == std::string(book) + name) return true;
  return false;
}

TEST(UntouchedFiles, ActionsThatChangeNothingRewriteNoFileAndAQuitWritesTheSettingsOnce) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(
      home, {home + "sample.car", home + "other.car"},
      [&](Driver& driver) {
        ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - other"; }, 20s));
        ui::ParkPointer();
        driver.Settle();
        std::this_thread::sleep_for(1s);
        driver.Settle();
        const auto users = [&] {
          std::map<std::string, FileState> files;
          for (const auto& [path, state] : FilesUnder({home}))
            if (path.rfind(DataFolder(home), 0) == 0 || path.ends_with(".car")) files[path] = state;
          return files;
        };
        std::map<std::string, FileState> before = users();
        ASSERT_TRUE(before.count(DataFolder(home) + "TavimorHtml.dat")) << "no options file to keep";

        ui::Keys("alt+t 0 i");  // ツール > オプション > 基本設定
        ASSERT_FALSE(driver.WaitForOtherWindow().empty()) << "the options dialog did not open";
        driver.Settle();
        ClickInDialog(driver, wxID_OK);
        ASSERT_TRUE(driver.WaitForNoOtherWindow()) << "OK did not close the options dialog";
        driver.Settle();
        EXPECT_EQ(Changed(before, users()), std::vector<std::string>()) << "the options dialog's OK";

        ui::Keys("alt+t p");  // ツール > パーツリスト
        ASSERT_FALSE(driver.WaitForOtherWindow().empty()) << "the parts list did not open";
        driver.Settle();
        ui::Keys("Escape");
        ASSERT_TRUE(driver.WaitForNoOtherWindow()) << "the parts list stayed open";
        driver.Settle();
        // The parts file is made with its defaults the first time the list needs it.
        std::vector<std::string> changed = Changed(before, users());
        std::erase_if(changed, [](const std::string& what) { return what.ends_with("Parts.pdt made"); });
        EXPECT_EQ(changed, std::vector<std::string>()) << "the parts list closed";
        before = users();

        // What the parts list's close set going (the books' windows activated again) ends first.
        std::this_thread::sleep_for(1s);
        driver.Settle();
        WritesOf settings(home + "config/tavimor/", "tavimor.conf");
        ASSERT_TRUE(settings.Watching());
        Quit(driver);
        EXPECT_LE(settings.Count(), 1) << "the quit wrote the settings more than once";
        changed = Changed(before, users());
        std::erase_if(changed,
                      [](const std::string& what) { return IsTotalsFile(what.substr(0, what.find(' '))); });
        EXPECT_EQ(changed, std::vector<std::string>()) << "the quit wrote more than the books' totals";
      },
      100s);
}

// The data folder and its files made unwritable, also for root (whom permissions do not stop): an
// immutable flag where the file system takes one. Undone when the value goes.
class UnwritableFolder {
 public:
  explicit UnwritableFolder(std::string folder) : m_folder(std::move(folder)) {
    if (geteuid() != 0) {
      for (const auto& entry : std::filesystem::directory_iterator(m_folder))
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_read);
      std::filesystem::permissions(m_folder,
                                   std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    } else {
      Flag("+i");
    }
    const std::string probe = m_folder + "probe";
    std::ofstream(probe) << "x";
    m_bLocked = !std::filesystem::exists(probe);
    std::error_code error;
    std::filesystem::remove(probe, error);
  }
  ~UnwritableFolder() { Undo(); }
  UnwritableFolder(const UnwritableFolder&) = delete;
  UnwritableFolder& operator=(const UnwritableFolder&) = delete;
  bool Locked() const { return m_bLocked; }
  void Undo() {
    if (geteuid() == 0) {
      Flag("-i");
      return;
    }
    std::error_code error;
    std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all, error);
    for (const auto& entry : std::filesystem::directory_iterator(m_folder, error))
      std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all, error);
  }

 private:
  void Flag(const char* change) {
    const std::string command =
        std::string("chattr ") + change + " '" + m_folder + "' '" + m_folder + "'* > /dev/null 2>&1";
    if (std::system(command.c_str()) != 0) m_bLocked = false;
  }

  std::string m_folder;
  bool m_bLocked = false;
};

TEST(UntouchedFiles, WithTheDataFolderUnwritableNothingDoneAheadTellsOfIt) {
  {
    // Whether a folder here can be made unwritable at all.
    char probeName[] = "/tmp/tavimor-lock-XXXXXX";
    ASSERT_NE(mkdtemp(probeName), nullptr);
    const std::string probe = std::string(probeName) + "/";
    std::ofstream(probe + "file") << "x";
    bool bLocks = false;
    {
      const UnwritableFolder folder(probe);
      bLocks = folder.Locked();
    }
    std::filesystem::remove_all(probe);
    if (!bLocks)
      GTEST_SKIP() << "no folder could be made unwritable: as root only an immutable flag stops a write, "
                      "and this file system takes none";
  }
  const std::string home = ui::MakeRunHome();
  // Unwritable from the moment the book is shown (the open wrote what it writes), before anything is
  // done ahead or at idle.
  std::unique_ptr<UnwritableFolder> unwritable;
  ui::AtStartOfNextRun() = [&] { unwritable = std::make_unique<UnwritableFolder>(DataFolder(home)); };
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    ASSERT_TRUE(unwritable && unwritable->Locked()) << "the data folder stayed writable";
    // Writable again when the steps end, however they end: the run's folder is removed after them.
    struct UndoAtEnd {
      UnwritableFolder& folder;
      ~UndoAtEnd() { folder.Undo(); }
    } undoAtEnd{*unwritable};
    ReadAndOpenTheGraph(driver);
  });
}

}  // namespace
