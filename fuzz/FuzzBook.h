#pragma once
// What the document targets share: one private home, one document for every input, a windowing side
// that answers as a user who goes ahead would (OK in every entry editor, a name where one is asked, every
// browse target on, the extracted-data list run to its output), and the input written as a file of that home.
// The document is a static, so it is closed when the process exits, as the program's documents are.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzHome.h"
#include "document/CTavimorDoc.h"
#include "document/QuietDocHost.h"
#include "export/CDataByLogType1.h"
#include "myweb/CMyWebBaseListDlgModel.h"
#include "platform/Files.h"

namespace fuzzbook {

/// The extracted-data list as its window fills it, every tab at every level, then "HTML出力".
inline void RunList(CMyWebBaseListDlgModel& list) {
  list.LoadExtractedStructure();
  const int tabs = static_cast<int>(list.GetTabNames().size());
  for (int level = 0; level < 3; ++level) {
    list.GetCountColumnForBaseInDlg(level);
    for (int tab = 0; tab < tabs; ++tab) {
      for (const auto& row : list.GetRows(tab)) {
        for (int column = 0; column < list.GetColumnCount(); ++column) list.GetCell(row, column, level);
      }
    }
  }
  list.m_bMyWebOpenBrowser = list.m_bMyWebOpenFolder = 0;
  list.RunOutput();
}

class GoAheadHost : public QuietDocHost {
 public:
  // An editor closed with OK and nothing changed, as often as editorsToConfirm allows; any further one
  // is cancelled. A refuelling whose distance is not above the previous one's is put back into the
  // editor by every recalculation, so a user who keeps pressing OK unchanged would go round forever.
  bool RunKyuuyuEditor(EditKyuuyuValues&) override { return Confirm(); }
  bool RunSoukouEditor(EditSoukouValues&) override { return Confirm(); }
  bool RunTeikiWizard(EditTeikiPages&) override { return Confirm(); }
  int editorsToConfirm = 0;
  bool RunCarNameDialog(int, std::string& name) override {
    name = "FuzzCar";
    return true;
  }
  bool RunBrowseConfirmDialog(CDataByLogType1& settings) override {
    settings.m_bFileOutPc1 = settings.m_bFileOutPc2 = settings.m_bFileOutKeitai1 = 1;
    settings.m_bOpenBrowser = settings.m_bOpenFolder = 0;
    return true;
  }
  bool RunMyWebBaseListDialog(CMyWebBaseListDlgModel& list) override {
    RunList(list);
    return true;
  }

 private:
  bool Confirm() {
    if (editorsToConfirm <= 0) return false;
    --editorsToConfirm;
    return true;
  }
};

inline void WriteInput(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

/// The private home, made on the first call.
inline FuzzHome& Home() {
  static FuzzHome home;
  return home;
}

/// The one document, made on the first call. An open either replaces all it holds from the file or,
/// refused, changes nothing, so no input sees what an earlier one left.
inline GoAheadHost& Host() {
  static GoAheadHost host;
  return host;
}

inline CTavimorDoc& Doc() {
  Home();
  static CTavimorDoc doc(Host());
  return doc;
}

/// Opens the input as a .car file; false when the document refused it.
inline bool OpenBook(const std::uint8_t* data, std::size_t size) {
  static const std::string input = Home().root + "/input.car";
  CTavimorDoc& doc = Doc();
  WriteInput(input, data, size);
  return doc.OnOpenDocument(input) != FALSE;
}

/// Removes what a run wrote beside the data folder (browse trees, home pages), so that names taken
/// from inputs do not pile up folders over a long run.
inline void ClearOutputs() {
  const std::string dataFolder = platform::GetProgramFolder() + "data";
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(platform::GetProgramFolder(), ignored)) {
    if (entry.path() != dataFolder) std::filesystem::remove_all(entry.path(), ignored);
  }
}

}  // namespace fuzzbook
