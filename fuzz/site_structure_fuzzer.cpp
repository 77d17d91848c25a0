// Takes arbitrary bytes as both site-structure files of the data folder, the extracted structure and
// the document's transfer file, as a damaged or foreign data folder may hold them, and runs what reads
// them: the home-page settings dialog (every display item, each group and page selected, each group and
// its first page edited with OK and nothing changed, moved, and the dialog closed, which saves the transfer
// file), the page-section list's cells, and the extracted-data list at every level with its output of every
// page, group page, site map and style sheet.
#include <cstddef>
#include <cstdint>

#include "FuzzBook.h"
#include "myweb/CMyWebGroupFile.h"
#include "myweb/CMyWebPageSectionData.h"
#include "myweb/CToolMyWebOptionDlgModel.h"

namespace {

// An editor that answers OK once: a title or file name that another group or page already has is put
// back into the editor until it changes, which an unchanged OK never does.
int g_editorOks = 0;
template <class Editor>
bool OkOnce(Editor&) {
  return g_editorOks-- > 0;
}

void RunSettingsDialog() {
  CToolMyWebOptionDlgModel settings;
  settings.runGroupEditor = OkOnce<CMyWebGroupDataEditDlgModel>;
  settings.runPageEditor = OkOnce<CMyWebPageDataEditDlgModel>;
  settings.runCarNameEditor = OkOnce<std::string>;
  settings.OnInitDialog();
  for (int item = 0; item < CToolMyWebOptionDlgModel::kHyoujiKoumokuCount; ++item)
    settings.OnHyoujiKoumoku(item);
  for (std::size_t group = 0; group < settings.GroupEntries().size(); ++group) {
    settings.OnSelectGroup(static_cast<int>(group));
    g_editorOks = 1;
    settings.OnGroupEdit();
    for (std::size_t page = 0; page < settings.PageEntries().size(); ++page) {
      settings.OnSelectPage(static_cast<int>(page));
      settings.GetControlStates();
    }
    // Each edit rebuilds the lists: the first page of each group is edited, or a long site would
    // take seconds an input.
    settings.OnSelectPage(0);
    g_editorOks = 1;
    settings.OnPageEdit();
    settings.OnPageDown();
    settings.OnGroupDown();
  }
  settings.OnCancel();
}

void ListSectionCells() {
  CMyWebGroupFile extracted;
  extracted.LoadMyWebGroupFile();
  for (const auto& group : extracted.m_MyWebGroupDataList)
    for (const auto& page : group->m_MyWebPageDataList)
      for (const auto& section : page->m_MyWebPageSectionDataList)
        for (int column = 0; column < 25; ++column) section->GetListData(column);  // the list window's cells
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzbook::Home();
  const CMyWebGroupFile paths;
  fuzzbook::WriteInput(paths.FilePath(CMyWebGroupFile::kExtractedFileName), data, size);
  fuzzbook::WriteInput(paths.FilePath(CMyWebGroupFile::kTransferFileName), data, size);

  ListSectionCells();
  CMyWebBaseListDlgModel list;
  list.m_strProgramFolder = platform::GetProgramFolder();
  list.m_strMyWebDataFolder = "myweb/";
  list.m_strCarNameForMyWeb = "FuzzCar";
  fuzzbook::RunList(list);
  RunSettingsDialog();  // last: closing it writes the transfer file over the input
  fuzzbook::ClearOutputs();
  return 0;
}
