// Two books in one program: a book handed over by a second start while the home-page settings of the
// first are open waits for the dialog to close, and each book's home-page working file keeps its own
// structure.
#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/docview.h>
#include <wx/textctrl.h>

#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/Profile.h"
#include "shell/gui/CTavimorApp.h"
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

}  // namespace
