#pragma once
// What the car document asks of the windowing side: the framework's document state, its views and
// windows, and the modal editors. The wxWidgets document owns a CTavimorDoc and implements this
// interface; tests drive the document with a recording host that answers the editors itself.
#include <string>

struct EditKyuuyuValues;
struct EditSoukouValues;
struct EditTeikiPages;
struct CarData1DialogValues;
struct ToolOptionSyuukeiValues;
struct CarData2DialogValues;
struct CarData3DialogValues;
struct ToolOptionValues;
class CDataByLogType1;
class CToolBrowseOptionDlgModel;
class CMyWebBaseListDlgModel;
class CMyWebPageSectionDataEditDlgModel;
class CToolMyWebOptionDlgModel;

class DocHost {
 public:
  virtual ~DocHost() = default;

  /// The document's modified flag changed (the document keeps the flag itself).
  virtual void ModifiedChanged(bool bModified) = 0;
  /// The document got a path name and title (after a successful open or save).
  virtual void PathNameChanged(const std::string& strPathName, const std::string& strTitle) = 0;
  /// Redraw every view of the document (no sender, no hint).
  virtual void UpdateAllViews() = 0;
  /// Switch the document's list window, when it has one, to list tab nTab (0 to 6).
  virtual void SelectListTab(int nTab) = 0;
  /// The document's list window, when it has one, scrolls at its next update to the stored top row of
  /// its tab instead of keeping its present position.
  virtual void InvalidateListScrollState() = 0;
  /// Activate the document's list window (0) or graph window (1), making it when there is none.
  virtual void ShowDocumentWindow(int nWindowType) = 0;

  /// The refuelling editor, run modally on the values; true when it ends with OK.
  virtual bool RunKyuuyuEditor(EditKyuuyuValues& values) = 0;
  /// The driving editor; true when it ends with OK.
  virtual bool RunSoukouEditor(EditSoukouValues& values) = 0;
  /// The maintenance wizard over all of its pages; true when it ends with its finish button.
  virtual bool RunTeikiWizard(EditTeikiPages& pages) = 0;
  /// The car basic-data dialog; true when it ends with OK.
  virtual bool RunCarData1Dialog(CarData1DialogValues& values) = 0;
  /// The certificate dialog; true when it ends with OK.
  virtual bool RunCarData2Dialog(CarData2DialogValues& values) = 0;
  /// The owner-data dialog; true when it ends with OK.
  virtual bool RunCarData3Dialog(CarData3DialogValues& values) = 0;
  /// The car list dialog in its manage mode; its result is not used.
  virtual void RunCarListDialog() = 0;
  /// The parts list dialog in its manage mode on its first tab; it saves the parts file itself and its
  /// result is not used.
  virtual void RunPartsListDialog() = 0;
  /// The basic options dialog; true when it ends with OK.
  virtual bool RunToolOptionDialog(ToolOptionValues& values) = 0;
  /// The totals-period settings dialog; true when it ends with OK.
  virtual bool RunToolOptionSyuukeiDialog(ToolOptionSyuukeiValues& values) = 0;
  /// The money-category settings dialog in its settings mode; it saves the category file itself and its
  /// result is not used.
  virtual void RunToolOptionMoneyDialog() = 0;
  /// The money totals window, modal, on the category tab and the period tab; both come back as the
  /// window closed, however it was closed.
  virtual void RunSyuukeiMoneyDialog(int& nTabSyumoku, int& nTabSyuukei) = 0;
  /// The driving totals window, modal, on the period tab, which comes back likewise.
  virtual void RunSyuukeiSoukouDialog(int& nTab) = 0;
  /// The car-name editor in browse mode (0) or home-page mode (1), started with strCarName; true when it
  /// ends with OK, strCarName then holding the new name.
  virtual bool RunCarNameDialog(int nMode, std::string& strCarName) = 0;
  /// The browse-export confirmation over a copy of the settings (its thirteen values may change, also
  /// when it is cancelled); true when it ends with "出力".
  virtual bool RunBrowseConfirmDialog(CDataByLogType1& settings) = 0;
  /// The first browse settings dialog (with its own run of the name editor); true when it ends with OK.
  virtual bool RunBrowseOptionDialog(CToolBrowseOptionDlgModel& model) = 0;
  /// The home-page settings dialog over its model (which loads the transfer file as the dialog opens);
  /// true when it ends with "選択".
  virtual bool RunMyWebOptionDialog(CToolMyWebOptionDlgModel& model) = 0;
  /// The extracted-data list with its output run; true when it ends with "HTML出力".
  virtual bool RunMyWebBaseListDialog(CMyWebBaseListDlgModel& model) = 0;
  /// The page-section edit dialog; true when it ends with OK.
  virtual bool RunMyWebSectionEditDialog(CMyWebPageSectionDataEditDlgModel& model) = 0;

  /// The save-as file dialog; the chosen path, or empty when the user cancels.
  virtual std::string AskSaveFileName(const std::string& strSuggestedTitle) = 0;
  /// The framework's close question for a modified document: platform::IDYES (save), IDNO (discard)
  /// or IDCANCEL (keep the document open).
  virtual int AskSaveChanges(const std::string& strTitle) = 0;

  /// The wait cursor around long work; calls come in pairs.
  virtual void BeginWaitCursor() = 0;
  virtual void EndWaitCursor() = 0;

  /// The user chose to end the program from inside a document operation. The host ends it only after
  /// that operation has returned (for example on the next turn of the event loop), never from here.
  virtual void QueueApplicationExit() = 0;
};
