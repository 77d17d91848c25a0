// A reading corrected where the program asked for it is kept: a book whose refuelling holds the reading of
// the refuelling before it is read (at start, or handed to the running program), its check tells so over
// the main window and opens that refuelling's editor; the right reading confirmed there marks the book, so
// that closing it asks to save and Ctrl+S stores it, and the book read again asks nothing. キャンセル in the
// editor leaves the book as read and unmarked.
#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/docview.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "document/CTavimorDoc.h"
#include "records/CKyuuyu.h"
#include "shell/gui/CTavimorApp.h"
#include "shell/gui/TavimorDocument.h"
#include "ui/DateFieldTools.h"
#include "ui/ProgramRun.h"
#include "ui/ScreenTools.h"
#include "ui/WindowProbes.h"

namespace {

using namespace std::chrono_literals;
using ui::Driver;
namespace fs = std::filesystem;

const char kCheckText[] = "給油ﾃﾞｰﾀが異常です。\n\n前回満タン給油された時からの区間走行距離が０です。";
const char kDate[] = "1328";           // the refuelling editor's date field
const char kReading[] = "1329";        // and its reading
const char kRightReading[] = "11833";  // the sample's reading of its refuelling of 2024/06/14

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TavimorDocument* Current() {
  return dynamic_cast<TavimorDocument*>(CTavimorApp::Get().DocManager()->GetCurrentDocument());
}

// The sample with its refuelling of 2024/06/14 given the reading of the refuelling before it, as a reading
// typed wrong: made once, by the program, and copied into each row's folder.
const std::string& WrongReadingBook() {
  static const std::string made = [] {
    const std::string folder = ui::MakeRunHome();
    ui::RunOnSample([&](Driver& driver) {
      ASSERT_TRUE(driver.Query([] {
        TavimorDocument* doc = Current();
        if (doc == nullptr) return false;
        CKyuuyu* before = nullptr;
        for (const auto& log : doc->Doc().m_LogList) {
          auto* kyuuyu = dynamic_cast<CKyuuyu*>(log.get());
          if (kyuuyu == nullptr) continue;
          if (log->m_dtEventDate.Format("%Y/%m/%d") == "2024/06/14") {
            if (before == nullptr || std::to_string(kyuuyu->m_nOdometer) != kRightReading) return false;
            kyuuyu->m_nOdometer = before->m_nOdometer;
            doc->Doc().SetModifiedFlag(TRUE);
            return doc->Save();
          }
          before = kyuuyu;
        }
        return false;
      })) << "the sample has no refuelling of 2024/06/14 at "
          << kRightReading;
      fs::copy_file(driver.Home() + "sample.car", folder + "wrong.car", fs::copy_options::overwrite_existing);
    });
    return folder + "wrong.car";
  }();
  return made;
}

// The reading of the book's refuelling of 2024/06/14, and whether the book is marked changed.
std::string Held(Driver& driver) {
  return driver.Query([] {
    TavimorDocument* doc = Current();
    if (doc == nullptr) return std::string("no book");
    std::string held = doc->IsModified() ? "changed " : "unchanged ";
    for (const auto& log : doc->Doc().m_LogList)
      if (dynamic_cast<CKyuuyu*>(log.get()) && log->m_dtEventDate.Format("%Y/%m/%d") == "2024/06/14")
        held += std::to_string(log->GetOdometer());
    return held;
  });
}

// Bottom to top, as the window manager stacks its windows.
std::vector<unsigned long> Stacking() {
  std::vector<unsigned long> ids;
  const std::string told = ui::Shell("xprop -root _NET_CLIENT_LIST_STACKING");
  for (std::size_t at = told.find("0x"); at != std::string::npos; at = told.find("0x", at + 2))
    ids.push_back(std::strtoul(told.c_str() + at, nullptr, 16));
  return ids;
}

// The check's message: shown over the main window, shown under it; Return opens the refuelling's editor.
void MeetTheCheck(Driver& driver, const std::string& shot) {
  std::vector<std::string> told;
  ASSERT_TRUE(
      ui::WaitFor([&] { return !(told = driver.Query([] { return ui::MessagesShown(); })).empty(); }, 20s))
      << "the check told nothing";
  EXPECT_EQ(told.front().rfind(kCheckText, 0), 0u) << told.front();
  std::vector<std::string> shown;
  ui::WaitFor([&] { return (shown = ui::VisibleWindows(getpid())).size() >= 2; }, 5s);
  ui::Screenshot(shot);
  ASSERT_EQ(shown.size(), 2u) << "the check's message is not over the main window";
  // The main window is the larger of the two.
  std::sort(shown.begin(), shown.end(), [](const std::string& a, const std::string& b) {
    const ui::ScreenRect ra = ui::WindowRect(a), rb = ui::WindowRect(b);
    return ra.width * ra.height < rb.width * rb.height;
  });
  const std::vector<unsigned long> stacked = Stacking();
  const auto at = [&](const std::string& window) {
    return std::find(stacked.begin(), stacked.end(), std::stoul(window)) - stacked.begin();
  };
  EXPECT_GT(at(shown[0]), at(shown[1])) << "the message is under the main window";
  std::this_thread::sleep_for(300ms);  // the box takes the keys once it has the focus
  ui::Keys("Return");
  ASSERT_TRUE(
      ui::WaitFor([&] { return driver.Query([] { return ui::EditorWindow(kDate) != nullptr; }); }, 10s))
      << "the check opened no editor";
  driver.Settle();
  std::this_thread::sleep_for(300ms);
}

// The right reading typed over the wrong one, and the editor confirmed with Return.
void CorrectTheReading(Driver& driver) {
  ASSERT_TRUE(driver.Query([] {
    wxWindow* field = ui::Field(kDate, kReading);
    auto* entry = dynamic_cast<wxTextEntry*>(field);
    if (entry == nullptr) return false;
    field->SetFocus();
    entry->SelectAll();
    return true;
  }));
  driver.Settle();
  ui::Type(kRightReading);
  driver.Settle();
  ui::Keys("Return");
  ASSERT_TRUE(
      ui::WaitFor([&] { return driver.Query([] { return ui::EditorWindow(kDate) == nullptr; }); }, 10s))
      << "OK did not close the editor";
  ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 20s));
  driver.Settle();
  EXPECT_EQ(driver.Query([] { return ui::MessagesShown(); }), std::vector<std::string>());
  EXPECT_EQ(Held(driver), std::string("changed ") + kRightReading);
}

// ファイル > 閉じる; answers the save question when one comes (はい), or expects none.
void CloseTheBook(Driver& driver, bool bAsked) {
  ui::Keys("alt+f c");
  std::string text;
  const bool bCame =
      ui::WaitFor([&] { return !(text = ui::MessageText(driver)).empty(); }, bAsked ? 10s : 2s);
  if (bAsked) {
    ASSERT_TRUE(bCame) << "closing the corrected book asked nothing";
    EXPECT_NE(text.find("sample への変更を保存しますか"), std::string::npos) << text;
    std::this_thread::sleep_for(300ms);
    ui::Keys("alt+y");  // はい
  } else {
    ASSERT_FALSE(bCame) << "asked: " << text;
  }
  ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor"; }, 10s)) << "the book stayed open";
}

// The book read again in the running program: its check has nothing to tell, the reading is the one typed.
void ReadAgain(Driver& driver, const std::string& book) {
  driver.Query([book] { wxTheApp->CallAfter([book] { CTavimorApp::Get().OpenRecordBook(book); }); });
  ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 20s))
      << driver.Query([] { return ui::MessagesShown(); }).size() << " message(s) shown";
  std::this_thread::sleep_for(1s);
  driver.Settle();
  EXPECT_EQ(driver.Query([] { return ui::MessagesShown(); }), std::vector<std::string>());
  EXPECT_EQ(Held(driver), std::string("unchanged ") + kRightReading);
}

// A run folder whose sample.car is the book with the wrong reading.
std::string HomeWithWrongReading() {
  const std::string& wrong = WrongReadingBook();
  const std::string home = ui::MakeRunHome();
  fs::copy_file(wrong, home + "sample.car", fs::copy_options::overwrite_existing);
  return home;
}

TEST(CheckCorrection, AtStartTheReadingConfirmedMakesTheCloseAskAndIsSaved) {
  const std::string home = HomeWithWrongReading();
  const std::string book = home + "sample.car";
  ui::RunProgramFromStart(home, {book}, [&](Driver& driver) {
    MeetTheCheck(driver, "check-at-start-message");
    CorrectTheReading(driver);
    CloseTheBook(driver, true);
    ReadAgain(driver, book);
  });
}

TEST(CheckCorrection, AtStartTheReadingConfirmedIsStoredByCtrlS) {
  const std::string home = HomeWithWrongReading();
  const std::string book = home + "sample.car";
  const std::string wrong = FileBytes(book);
  ui::RunProgramFromStart(home, {book}, [&](Driver& driver) {
    MeetTheCheck(driver, "check-at-start-ctrl-s");
    CorrectTheReading(driver);
    ui::Keys("ctrl+s");
    ASSERT_TRUE(ui::WaitFor([&] { return Held(driver) == std::string("unchanged ") + kRightReading; }, 10s))
        << Held(driver);
    EXPECT_NE(FileBytes(book), wrong);
    CloseTheBook(driver, false);
    ReadAgain(driver, book);
  });
}

TEST(CheckCorrection, AtStartCancelInTheEditorLeavesTheBookAsRead) {
  const std::string home = HomeWithWrongReading();
  const std::string book = home + "sample.car";
  const std::string wrong = FileBytes(book);
  ui::RunProgramFromStart(home, {book}, [&](Driver& driver) {
    MeetTheCheck(driver, "check-at-start-cancel");
    ui::Keys("Escape");
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 20s));
    driver.Settle();
    const std::string held = Held(driver);
    EXPECT_EQ(held.rfind("unchanged ", 0), 0u) << held;
    EXPECT_NE(held, std::string("unchanged ") + kRightReading);
    CloseTheBook(driver, false);
    EXPECT_EQ(FileBytes(book), wrong);
  });
}

TEST(CheckCorrection, HandedToTheRunningProgramTheReadingConfirmedMakesTheCloseAsk) {
  const std::string home = HomeWithWrongReading();
  const std::string book = home + "sample.car";
  ui::RunProgram(home, {}, [&](Driver& driver) {
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor"; }, 20s));
    driver.Settle();
    EXPECT_EQ(ui::RunSecondStart(home, {book}), 0);
    MeetTheCheck(driver, "check-handed-over-message");
    CorrectTheReading(driver);
    CloseTheBook(driver, true);
    ReadAgain(driver, book);
  });
}

}  // namespace
