// Takes arbitrary bytes as both site-structure files of the data folder, the extracted structure and
// the document's transfer file, as a damaged or foreign data folder may hold them, and runs what reads
// them: the home-page settings dialog's lists, and the extracted-data list at every level with its
// output of every page, group page, site map and style sheet.
#include <cstddef>
#include <cstdint>

#include "FuzzBook.h"
#include "myweb/CMyWebGroupFile.h"
#include "myweb/CToolMyWebOptionDlgModel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzbook::Home();
  const CMyWebGroupFile paths;
  fuzzbook::WriteInput(paths.FilePath(CMyWebGroupFile::kExtractedFileName), data, size);
  fuzzbook::WriteInput(paths.FilePath(CMyWebGroupFile::kTransferFileName), data, size);

  CToolMyWebOptionDlgModel settings;
  settings.OnInitDialog();
  for (std::size_t group = 0; group < settings.GroupEntries().size(); ++group) {
    settings.OnSelectGroup(static_cast<int>(group));
    for (std::size_t page = 0; page < settings.PageEntries().size(); ++page)
      settings.OnSelectPage(static_cast<int>(page));
    settings.GetControlStates();
  }

  CMyWebBaseListDlgModel list;
  list.m_strProgramFolder = platform::GetProgramFolder();
  list.m_strMyWebDataFolder = "myweb/";
  list.m_strCarNameForMyWeb = "FuzzCar";
  fuzzbook::RunList(list);
  fuzzbook::ClearOutputs();
  return 0;
}
