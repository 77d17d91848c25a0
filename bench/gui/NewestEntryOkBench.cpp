// The newest refuelling and driving entries of generated books of 10,000, 20,000 and 50,000 entries edited
// as a user does it: the entry's editor opened from the list window's book, OK pressed with nothing
// changed (its fields' bounds checked), the entry stored and the windows updated. A book whose newest
// entries fail their editor's checks (a reading past the editor's range) fails the run.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

// The core's headers come before wx's (GTK defines TRUE and FALSE as macros).
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/docview.h>

#include "WindowSteps.h"
#include "document/CTavimorDoc.h"
#include "document/QuietDocHost.h"
#include "records/CLog.h"
#include "shell/gui/CTavimorApp.h"
#include "shell/gui/TavimorDocument.h"
#include "support/RecordBookGenerator.h"

namespace {

using benchgui::Pump;

TavimorDocument& OpenBook(int nEntries) {
  static std::map<int, TavimorDocument*> books;
  if (!CTavimorApp::Get().MainFrame()) CTavimorApp::Get().StartUp({});
  TavimorDocument*& book = books[nEntries];
  if (book) return *book;
  const std::string folder = std::string(std::getenv("XDG_DATA_HOME")) + "/newest/";
  std::filesystem::create_directories(folder);
  const std::string path = folder + std::to_string(nEntries) + ".car";
  benchgui::WriteGeneratedBook(nEntries, path);
  book = dynamic_cast<TavimorDocument*>(
      CTavimorApp::Get().DocManager()->CreateDocument(wxString::FromUTF8(path), wxDOC_SILENT));
  Pump();
  return *book;
}

// Presses OK in the editor once it runs modally; an editor that does not close on it is cancelled and
// `refused` set.
void PressOkWhenShown(bool& refused) {
  wxTheApp->CallAfter([&refused] {
    for (wxWindow* w : wxTopLevelWindows) {
      auto* dlg = dynamic_cast<wxDialog*>(w);
      if (!dlg || !dlg->IsModal()) continue;
      wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
      ok.SetEventObject(dlg->FindWindow(wxID_OK));
      dlg->GetEventHandler()->ProcessEvent(ok);
      if (dlg->GetReturnCode() != wxID_OK) {
        refused = true;
        dlg->EndModal(wxID_CANCEL);
      }
      return;
    }
  });
}

// Args: entries, kind (1 refuelling, 0 driving).
void BM_NewestEntryEditorOk(benchmark::State& state) {
  TavimorDocument& book = OpenBook(static_cast<int>(state.range(0)));
  CTavimorDoc& doc = book.Doc();
  const int kind = static_cast<int>(state.range(1));
  CTavimorDoc::LogPos newest = CTavimorDoc::npos;
  for (std::size_t i = doc.m_LogList.size(); i-- > 0;)
    if (doc.m_LogList[i]->GetLogElementType() == kind) {
      newest = i;
      break;
    }
  if (newest == CTavimorDoc::npos) {
    state.SkipWithError("no entry of the kind");
    return;
  }
  state.counters["odometer"] = doc.m_LogList[newest]->GetOdometer();
  for (auto _ : state) {
    bool refused = false;
    PressOkWhenShown(refused);
    if (kind == 1)
      doc.EditKyuuyu(FALSE, newest);
    else
      doc.EditSoukou(FALSE, newest);
    if (refused) {
      state.SkipWithError("the newest entry did not pass its editor's checks");
      break;
    }
  }
  doc.SetModifiedFlag(FALSE);
}

}  // namespace

BENCHMARK(BM_NewestEntryEditorOk)
    ->ArgsProduct({{10000, 20000, 50000}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
