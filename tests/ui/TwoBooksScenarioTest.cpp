// Two books in one program: a book handed over by a second start while the home-page settings of the
// first are open waits for the dialog to close, and each book's home-page working file keeps its own
// structure.
#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/docview.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "document/CTavimorDoc.h"
#include "platform/Profile.h"
#include "shell/gui/CTavimorApp.h"
#include "shell/gui/TavimorDocument.h"
#include "ui/ProgramRun.h"
#include "ui/WindowProbes.h"

namespace {

using namespace std::chrono_literals;
using ui::Driver;

const char kNewSiteTitle[] = "TwoBooksSiteOfSample";  // ASCII: the same bytes in the code page

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t OpenBooks(Driver& driver) {
  return driver.Query([] { return CTavimorApp::Get().DocManager()->GetDocumentsVector().size(); });
}

// The modal dialog that runs, or nullptr.
wxDialog* ModalDialog() {
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal()) return dialog;
  return nullptr;
}

// The text of the modal dialog's labels (a message box's question), or "".
std::string ModalText() {
  std::string text;
  if (wxDialog* dialog = ModalDialog())
    for (wxWindow* child : dialog->GetChildren())
      if (auto* label = dynamic_cast<wxStaticText*>(child)) text += label->GetLabel().utf8_string();
  return text;
}

// The book whose window is in front of the main window's tabs.
std::string FrontBook() {
  wxView* view = CTavimorApp::Get().DocManager()->GetCurrentView();
  return view && view->GetDocument() ? view->GetDocument()->GetUserReadableName().utf8_string() : "";
}

TEST(TwoBooks, ABookHandedOverDuringTheHomePageSettingsOpensWhenTheyClose) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
    const std::string dataFolder = driver.Query([] { return platform::Profile::Get().GetDataFolder(); });

    // ツール > オプション > ﾏｲｳｪﾌﾞ設定, and a new home-page title typed into it.
    ui::Keys("alt+t 0 w");
    const std::string dialog = driver.WaitForOtherWindow();
    ASSERT_FALSE(dialog.empty()) << "the settings dialog did not open";
    EXPECT_EQ(ui::WindowName(dialog), "マイウェブ設定");
    ASSERT_TRUE(driver.Query([] {
      wxDialog* settings = ModalDialog();
      auto* title = settings ? dynamic_cast<wxTextCtrl*>(settings->FindWindow(wxS("1499"))) : nullptr;
      if (title) title->SetValue(wxString::FromAscii(kNewSiteTitle));
      return title != nullptr;
    }));

    // `tavimor other.car` from a shell: the second start ends at once, and nothing opens yet.
    EXPECT_EQ(ui::RunSecondStart(home, {home + "other.car"}), 0);
    driver.Settle();
    std::this_thread::sleep_for(300ms);  // a queued open would have run by now
    driver.Settle();
    EXPECT_EQ(OpenBooks(driver), 1u) << "a book opened behind the dialog";
    EXPECT_EQ(driver.MainTitle(), "Tavimor - sample");
    EXPECT_EQ(driver.OtherWindow(), dialog) << "the dialog stays in front";
    EXPECT_TRUE(driver.Query([] { return ModalDialog() && ModalDialog()->IsActive(); }))
        << "the dialog is the window in front";
    ui::Screenshot("two-books-dialog-waits");

    // 戻る: the dialog closes, then the waiting book opens.
    ui::Keys("Escape");
    ASSERT_TRUE(driver.WaitForNoOtherWindow()) << "the dialog stayed";
    EXPECT_TRUE(ui::WaitFor([&] { return OpenBooks(driver) == 2u; }, 10s)) << "the waiting book never opened";
    EXPECT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - other"; }, 10s));
    ui::Screenshot("two-books-after-dialog");

    // The dialog's changes went into the sample's working file; the other book's holds its own.
    EXPECT_NE(FileText(dataFolder + "sampleMyWebGroupDefTmp.dat").find(kNewSiteTitle), std::string::npos);
    const std::string otherTransfer = FileText(dataFolder + "otherMyWebGroupDefTmp.dat");
    EXPECT_FALSE(otherTransfer.empty());
    EXPECT_EQ(otherTransfer.find(kNewSiteTitle), std::string::npos) << "the sample's structure went to other";
  });
}

// The exit asks about a changed book; a second start hands a book over while it asks. Whatever the
// answer, nothing runs after the windows have gone: the program ends cleanly with the book untouched,
// or, when the exit is cancelled, the book opens.
TEST(TwoBooks, ABookHandedOverWhileTheExitAsksIsLeftWithTheExitOrOpensWhenItIsCancelled) {
  const struct {
    const char* name;
    const char* exitKeys;  // ファイル > ｱﾌﾟﾘｹｰｼｮﾝの終了, or the window manager's close
    const char* answer;    // はい, いいえ, キャンセル
    bool bEnds;
    bool bSaved;
  } cases[] = {
      {"exit-no", "alt+f x", "alt+n", true, false},
      {"exit-yes", "alt+f x", "alt+y", true, true},
      {"exit-cancel", "alt+f x", "Escape", false, false},
      {"wm-close-no", "alt+F4", "alt+n", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string home = ui::MakeRunHome();
    const std::string sampleBefore = FileText(home + "sample.car");
    const std::string otherBefore = FileText(home + "other.car");
    ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
      ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
      driver.Query([] {
        auto* doc = dynamic_cast<TavimorDocument*>(CTavimorApp::Get().DocManager()->GetCurrentDocument());
        if (doc) doc->Doc().SetModifiedFlag(TRUE);
      });
      if (c.bEnds) driver.AllowEnd();
      ui::Keys(c.exitKeys);
      const std::string question = driver.WaitForOtherWindow();
      ASSERT_FALSE(question.empty()) << "the exit did not ask about the changed book";

      EXPECT_EQ(ui::RunSecondStart(home, {home + "other.car"}), 0);
      driver.Settle();
      EXPECT_EQ(OpenBooks(driver), 1u) << "a book opened behind the question";
      EXPECT_EQ(driver.OtherWindow(), question) << "the question stays in front";
      ui::Screenshot(std::string("exit-question-waits-") + c.name);

      ui::Keys(c.answer);
      if (c.bEnds) {
        EXPECT_TRUE(driver.WaitForEnd()) << "the program did not end";
      } else {
        ASSERT_TRUE(driver.WaitForNoOtherWindow()) << "the question stayed";
        EXPECT_TRUE(ui::WaitFor([&] { return OpenBooks(driver) == 2u; }, 10s))
            << "the waiting book never opened";
        EXPECT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - other"; }, 10s));
      }
      EXPECT_EQ(FileText(home + "other.car"), otherBefore) << "the handed-over book was written";
      if (c.bSaved) {
        EXPECT_FALSE(FileText(home + "sample.car").empty());
      } else {
        EXPECT_EQ(FileText(home + "sample.car"), sampleBefore) << "the book was saved unasked";
      }
    });
  }
}

TEST(TwoBooks, ABookHandedOverDuringThePrintPreviewOpensWhenItCloses) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
    ui::Keys("alt+v g");  // 表示 > グラフ
    ASSERT_TRUE(
        ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample:グラフィックウインドウ"; }, 10s));
    driver.Settle();
    ui::Keys("alt+f");
    std::this_thread::sleep_for(500ms);
    ui::Keys("v");  // ﾌｧｲﾙ > 印刷ﾌﾟﾚﾋﾞｭｰ
    const std::string preview = driver.WaitForOtherWindow();
    ASSERT_FALSE(preview.empty()) << "no print preview";
    EXPECT_EQ(ui::WindowName(preview), "印刷ﾌﾟﾚﾋﾞｭｰ");

    EXPECT_EQ(ui::RunSecondStart(home, {home + "other.car"}), 0);
    driver.Settle();
    std::this_thread::sleep_for(300ms);  // a queued open would have run by now
    driver.Settle();
    EXPECT_EQ(OpenBooks(driver), 1u) << "a book opened behind the preview";
    EXPECT_EQ(driver.OtherWindow(), preview) << "the preview stays in front";
    ui::Screenshot("two-books-preview-waits");

    ui::Keys("Escape");
    ASSERT_TRUE(driver.WaitForNoOtherWindow()) << "the preview stayed";
    EXPECT_TRUE(ui::WaitFor([&] { return OpenBooks(driver) == 2u; }, 10s)) << "the waiting book never opened";
    EXPECT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - other"; }, 10s));
    ui::Screenshot("two-books-after-preview");
  });
}

// The exit asks about each changed book in turn; each question names the book in front when it asks,
// also when the book asked about was behind the one shown.
TEST(TwoBooks, TheExitQuestionNamesTheBookInFront) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
    EXPECT_EQ(ui::RunSecondStart(home, {home + "other.car"}), 0);
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - other"; }, 10s));
    ASSERT_EQ(OpenBooks(driver), 2u);
    driver.Query([] {
      for (wxDocument* doc : CTavimorApp::Get().DocManager()->GetDocumentsVector())
        if (auto* book = dynamic_cast<TavimorDocument*>(doc)) book->Doc().SetModifiedFlag(TRUE);
    });

    driver.AllowEnd();
    ui::Keys("alt+f x");  // ファイル > 終了
    std::vector<std::string> asked;
    for (int n = 0; n < 2; ++n) {
      SCOPED_TRACE(n);
      std::string text;
      ASSERT_TRUE(ui::WaitFor(
          [&] {
            text = driver.Query([] { return ModalText(); });
            return !text.empty() && (asked.empty() || text.rfind(asked.back() + " ", 0) != 0);
          },
          10s))
          << "no question about the next changed book";
      driver.Settle();
      const std::string front = driver.Query([] { return FrontBook(); });
      EXPECT_EQ(text.rfind(front + " への変更を保存しますか", 0), 0u)
          << "asked \"" << text << "\" with " << front << " in front";
      EXPECT_EQ(driver.MainTitle(), "Tavimor - " + front);
      ui::Screenshot("exit-question-" + front);
      asked.push_back(text.substr(0, text.find(" ")));
      ui::Keys("alt+n");  // いいえ
    }
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<std::string>{"other", "sample"}));
    EXPECT_TRUE(driver.WaitForEnd()) << "the program did not end";
  });
}

}  // namespace
