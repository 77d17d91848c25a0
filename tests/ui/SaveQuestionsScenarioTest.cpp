// What a save asks in the real program: the question over a file another program wrote at the book's
// path takes Return as キャンセル, the one over a link aimed elsewhere says where it points and replaces
// the link, the one over a folder link aimed at another folder names both files and saves where the book
// was read, and a "x.car" typed over the name the save-as dialog selects is saved as "x.car".
#include <gtest/gtest.h>
#include <wx/docview.h>
#include <wx/msgdlg.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "document/CTavimorDoc.h"
#include "shell/gui/CTavimorApp.h"
#include "shell/gui/TavimorDocument.h"
#include "ui/ProgramRun.h"
#include "ui/WindowProbes.h"

namespace {

using namespace std::chrono_literals;
using ui::Driver;
namespace fs = std::filesystem;

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool BookModified(Driver& driver) {
  return driver.Query([] {
    wxDocument* doc = CTavimorApp::Get().DocManager()->GetCurrentDocument();
    return doc && doc->IsModified();
  });
}

TEST(SaveQuestions, ReturnOnTheQuestionOverAnotherProgramsFileKeepsThatFile) {
  const std::string home = ui::MakeRunHome();
  const std::string book = home + "sample.car";
  ui::RunProgram(home, {book}, [&](Driver& driver) {
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
    // An edit made in the window (which edit does not matter here).
    driver.Query([] {
      auto* doc = dynamic_cast<TavimorDocument*>(CTavimorApp::Get().DocManager()->GetCurrentDocument());
      if (doc) doc->Doc().SetModifiedFlag(TRUE);
    });
    ASSERT_TRUE(BookModified(driver));
    // Another program saves its own file at the book's path, as a sync client does.
    const std::string theirs = "another program's 31-byte file";
    { std::ofstream(book + ".part", std::ios::binary) << theirs; }
    fs::rename(book + ".part", book);

    ui::Keys("ctrl+s");
    std::string text;
    ASSERT_TRUE(ui::WaitFor([&] { return !(text = ui::MessageText(driver)).empty(); }, 10s))
        << "nothing asked";
    EXPECT_NE(text.find("ほかのプログラムによって書き換えられています"), std::string::npos) << text;
    std::this_thread::sleep_for(300ms);  // the box takes the keys once it has the focus
    const ui::DialogState box = ui::FrontDialog(driver);
    EXPECT_NE(box.focusName.find("キャンセル"), std::string::npos) << "focus on " << box.focusName;
    ui::Screenshot("changed-on-disk-question");

    ui::Keys("Return");
    ASSERT_TRUE(ui::WaitFor([&] { return ui::MessageText(driver).empty(); }, 10s)) << "the box stayed";
    driver.Settle();
    EXPECT_EQ(FileText(book), theirs) << "Return wrote over the other program's file";
    EXPECT_TRUE(BookModified(driver)) << "the book in the window is still unsaved";
  });
}

TEST(SaveQuestions, ABookOpenedThroughALinkAnotherProgramAimedElsewhereReplacesTheLinkNotItsNewFile) {
  const std::string home = ui::MakeRunHome();
  const std::string book = home + "book.car";
  fs::create_directory(home + "real");
  fs::rename(home + "sample.car", home + "real/book.car");
  fs::create_symlink("real/book.car", book);
  const std::string asRead = FileText(home + "real/book.car");
  ui::RunProgram(home, {book}, [&](Driver& driver) {
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - book"; }, 10s));
    driver.Query([] {
      auto* doc = dynamic_cast<TavimorDocument*>(CTavimorApp::Get().DocManager()->GetCurrentDocument());
      if (doc) doc->Doc().SetModifiedFlag(TRUE);
    });
    // Another program aims the link at its own file.
    const std::string theirs = FileText(home + "other.car") + "theirs";
    { std::ofstream(home + "other.car", std::ios::binary) << theirs; }
    fs::remove(book);
    fs::create_symlink("other.car", book);

    ui::Keys("ctrl+s");
    std::string text;
    ASSERT_TRUE(ui::WaitFor([&] { return !(text = ui::MessageText(driver)).empty(); }, 10s))
        << "nothing asked";
    EXPECT_NE(text.find("リンク"), std::string::npos) << text;
    EXPECT_NE(text.find(home + "other.car"), std::string::npos)
        << "the question does not say where: " << text;
    std::this_thread::sleep_for(300ms);  // the box takes the keys once it has the focus
    ui::Screenshot("link-aimed-elsewhere-question");

    ui::Keys("alt+o");  // 上書きする
    ASSERT_TRUE(ui::WaitFor([&] { return ui::MessageText(driver).empty(); }, 10s)) << "the box stayed";
    driver.Settle();
    EXPECT_FALSE(BookModified(driver)) << "the book was not saved";
    EXPECT_FALSE(fs::is_symlink(book)) << "the link was followed, not replaced";
    EXPECT_EQ(FileText(home + "other.car"), theirs) << "the other program's file was written over";
    EXPECT_EQ(FileText(home + "real/book.car"), asRead);
  });
}

TEST(SaveQuestions, ABookWhoseFolderLinkAnotherProgramAimedElsewhereIsSavedWhereItWasRead) {
  const std::string home = ui::MakeRunHome();
  const std::string book = home + "cars/book.car";
  fs::create_directory(home + "realcars");
  fs::create_directory(home + "othercars");
  fs::rename(home + "sample.car", home + "realcars/book.car");
  fs::create_symlink("realcars", home + "cars");
  const std::string theirs = FileText(home + "other.car") + "theirs";
  { std::ofstream(home + "othercars/book.car", std::ios::binary) << theirs; }
  ui::RunProgram(home, {book}, [&](Driver& driver) {
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - book"; }, 10s));
    driver.Query([] {
      auto* doc = dynamic_cast<TavimorDocument*>(CTavimorApp::Get().DocManager()->GetCurrentDocument());
      if (doc) doc->Doc().SetModifiedFlag(TRUE);
    });
    // Another program aims the folder link at another folder with a book of the same name.
    fs::remove(home + "cars");
    fs::create_symlink("othercars", home + "cars");

    ui::Keys("ctrl+s");
    std::string text;
    ASSERT_TRUE(ui::WaitFor([&] { return !(text = ui::MessageText(driver)).empty(); }, 10s))
        << "nothing asked";
    EXPECT_NE(text.find(home + "othercars/book.car"), std::string::npos) << "not where it leads: " << text;
    EXPECT_NE(text.find(home + "realcars/book.car"), std::string::npos) << "not where it was read: " << text;
    std::this_thread::sleep_for(300ms);  // the box takes the keys once it has the focus
    ui::Screenshot("folder-aimed-elsewhere-question");

    ui::Keys("alt+o");  // 上書きする
    ASSERT_TRUE(ui::WaitFor([&] { return ui::MessageText(driver).empty(); }, 10s)) << "the box stayed";
    driver.Settle();
    EXPECT_FALSE(BookModified(driver)) << "the book was not saved";
    EXPECT_EQ(FileText(home + "othercars/book.car"), theirs) << "the other folder's book was written over";
    EXPECT_TRUE(fs::is_symlink(home + "cars"));
    EXPECT_EQ(driver.MainTitle(), "Tavimor - book");
  });
}

TEST(SaveQuestions, ABookWhoseLinkNowLeadsToNoFileIsAskedAboutAndSavedWhereItWasRead) {
  // book.car -> sub/book.car, sub -> real-a; another program aims sub at an empty folder.
  const std::string home = ui::MakeRunHome();
  const std::string book = home + "book.car";
  fs::create_directory(home + "real-a");
  fs::create_directory(home + "real-e");
  fs::rename(home + "sample.car", home + "real-a/book.car");
  fs::create_symlink("real-a", home + "sub");
  fs::create_symlink("sub/book.car", book);
  const std::string asRead = FileText(home + "real-a/book.car");
  ui::RunProgram(home, {book}, [&](Driver& driver) {
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - book"; }, 10s));
    driver.Query([] {
      auto* doc = dynamic_cast<TavimorDocument*>(CTavimorApp::Get().DocManager()->GetCurrentDocument());
      if (doc) doc->Doc().SetModifiedFlag(TRUE);
    });
    fs::remove(home + "sub");
    fs::create_symlink("real-e", home + "sub");

    ui::Keys("ctrl+s");
    std::string text;
    ASSERT_TRUE(ui::WaitFor([&] { return !(text = ui::MessageText(driver)).empty(); }, 10s))
        << "nothing asked";
    EXPECT_NE(text.find(home + "real-e/book.car"), std::string::npos) << "not where it leads: " << text;
    EXPECT_NE(text.find(home + "real-a/book.car"), std::string::npos) << "not where it was read: " << text;
    std::this_thread::sleep_for(300ms);  // the box takes the keys once it has the focus
    ui::Screenshot("leads-to-no-file-question");

    ui::Keys("alt+o");  // 上書きする
    ASSERT_TRUE(ui::WaitFor([&] { return ui::MessageText(driver).empty(); }, 10s)) << "the box stayed";
    driver.Settle();
    EXPECT_FALSE(BookModified(driver)) << "the book was not saved";
    EXPECT_TRUE(fs::is_symlink(book)) << "the link was replaced by a plain file";
    EXPECT_FALSE(fs::exists(home + "real-e/book.car")) << "a file was put in the empty folder";
    EXPECT_NE(FileText(home + "real-a/book.car"), asRead) << "the file read keeps the old bytes";
  });
}

TEST(SaveQuestions, ACarTypedOverTheNameTheSaveAsDialogSelectsIsNotDoubled) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
    ui::Keys("alt+f a");
    ASSERT_TRUE(ui::WaitFor([&] { return ui::WindowName(driver.OtherWindow()) == "名前を付けて保存"; }, 10s));
    std::this_thread::sleep_for(500ms);  // the dialog takes the keys once it has the focus
    // No Ctrl+A: the dialog has selected "sample" of "sample.car", and the typing replaces that part.
    ui::Type("typed.car");
    std::this_thread::sleep_for(300ms);
    ui::Screenshot("save-as-typed-over-selection");
    ui::Keys("Return");
    EXPECT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - typed"; }, 10s))
        << driver.MainTitle();
    EXPECT_TRUE(fs::exists(home + "typed.car"));
    EXPECT_FALSE(fs::exists(home + "typed.car.car"));
  });
}

}  // namespace
