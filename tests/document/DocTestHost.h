/*
 * Stands in for the windows in document tests: each call the document makes, apart from the wait
 * cursor, is appended as text to one list, in order. An editor or dialog call is logged first, in
 * several cases its input is copied next, and then the handler set by the test runs and may change
 * the values through the reference. Without a handler the dialogs that return a bool answer false,
 * as if cancelled, and the others do nothing. A test therefore sets its handlers and answers
 * before the command and reads the list and the copies after it.
 */
#pragma once
// A DocHost that records what the document asks of the windowing side and answers the editors and
// file dialogs with prepared values.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "document/DocEditorValues.h"
#include "document/DocHost.h"
#include "document/EditTeikiPages.h"
#include "platform/Seams.h"

namespace doctest_host {

class RecordingHost : public DocHost {
 public:
  void ModifiedChanged(bool bModified) override { Log(bModified ? "modified" : "clean"); }
  void PathNameChanged(const std::string& path, const std::string& title) override {
    // A call with arguments carries them in its text, so Called needs the whole string, for
    // example "tab:1" and not "tab".
    Log("path:" + path + "|" + title);
  }
  void UpdateAllViews() override {
    // Counted apart from the list, so a test can compare two moments even when the list has been
    // cleared between them.
    ++updateCount;
    Log("update");
  }
  void SelectListTab(int nTab) override { Log("tab:" + std::to_string(nTab)); }
  void InvalidateListScrollState() override { Log("scroll-invalid"); }
  void ShowDocumentWindow(int nWindowType) override { Log("window:" + std::to_string(nWindowType)); }

  bool RunKyuuyuEditor(EditKyuuyuValues& values) override {
    Log("kyuuyu-editor");
    // Copied before the handler runs, so a test sees what the document supplied and not what the
    // handler made of it.
    kyuuyuIn = values;
    return kyuuyuEditor ? kyuuyuEditor(values) : false;
  }
  bool RunSoukouEditor(EditSoukouValues& values) override {
    Log("soukou-editor");
    soukouIn = values;
    return soukouEditor ? soukouEditor(values) : false;
  }
  bool RunTeikiWizard(EditTeikiPages& pages) override {
    Log("teiki-wizard");
    teikiIn = pages;
    return teikiWizard ? teikiWizard(pages) : false;
  }
  bool RunCarData1Dialog(CarData1DialogValues& values) override {
    Log("cardata1");
    // Appended, not overwritten, so the flags of several openings can be checked in order; the
    // other copies keep only the latest call.
    carShinkiIn.push_back(values.m_bShinki);
    return carDataDialog ? carDataDialog(values) : false;
  }
  bool RunCarData2Dialog(CarData2DialogValues& values) override {
    Log("cardata2");
    return carData2Dialog ? carData2Dialog(values) : false;
  }
  bool RunCarData3Dialog(CarData3DialogValues& values) override {
    Log("cardata3");
    return carData3Dialog ? carData3Dialog(values) : false;
  }
  void RunCarListDialog() override { Log("carlist"); }
  void RunPartsListDialog() override {
    Log("partslist");
    if (partsListDialog) partsListDialog();
  }
  bool RunToolOptionDialog(ToolOptionValues& values) override {
    Log("option");
    optionIn = values;
    return optionDialog ? optionDialog(values) : false;
  }

  bool RunToolOptionSyuukeiDialog(ToolOptionSyuukeiValues& values) override {
    Log("option-syuukei");
    optionSyuukeiIn = values;
    return optionSyuukeiDialog ? optionSyuukeiDialog(values) : false;
  }
  void RunToolOptionMoneyDialog() override {
    Log("option-money");
    if (optionMoneyDialog) optionMoneyDialog();
  }

  void RunSyuukeiMoneyDialog(int& nTabSyumoku, int& nTabSyuukei) override {
    // The tabs are logged as they come in; with 1 and 2 the text is "syuukei-money:1:2", whatever
    // the handler then writes back.
    Log("syuukei-money:" + std::to_string(nTabSyumoku) + ":" + std::to_string(nTabSyuukei));
    if (syuukeiMoneyDialog) syuukeiMoneyDialog(nTabSyumoku, nTabSyuukei);
  }
  void RunSyuukeiSoukouDialog(int& nTab) override {
    Log("syuukei-soukou:" + std::to_string(nTab));
    if (syuukeiSoukouDialog) syuukeiSoukouDialog(nTab);
  }

  bool RunCarNameDialog(int nMode, std::string& strCarName) override {
    // The name in the text is the one offered, since the handler may replace it through the
    // reference.
    Log("carname:" + std::to_string(nMode) + ":" + strCarName);
    return carNameDialog ? carNameDialog(nMode, strCarName) : false;
  }
  bool RunBrowseConfirmDialog(CDataByLogType1& settings) override {
    Log("browse-confirm");
    return browseConfirmDialog ? browseConfirmDialog(settings) : false;
  }
  bool RunBrowseOptionDialog(CToolBrowseOptionDlgModel& model) override {
    Log("browse-option");
    return browseOptionDialog ? browseOptionDialog(model) : false;
  }
  bool RunMyWebOptionDialog(CToolMyWebOptionDlgModel& model) override {
    Log("myweb-option");
    return myWebOptionDialog ? myWebOptionDialog(model) : false;
  }
  bool RunMyWebBaseListDialog(CMyWebBaseListDlgModel& model) override {
    Log("myweb-list");
    return myWebListDialog ? myWebListDialog(model) : false;
  }
  bool RunMyWebSectionEditDialog(CMyWebPageSectionDataEditDlgModel& model) override {
    Log("myweb-section");
    return myWebSectionDialog ? myWebSectionDialog(model) : false;
  }

  std::string AskSaveFileName(const std::string&) override {
    Log("ask-save-name");
    // Each prepared name answers one question and is then used up; with two names queued, a third
    // question gets the empty string. The suggested name is ignored.
    if (saveNames.empty()) return "";
    std::string name = saveNames.front();
    saveNames.pop_front();
    return name;
  }
  int AskSaveChanges(const std::string&) override {
    Log("ask-save-changes");
    return saveChangesAnswer;
  }
  // Not logged, so a wait cursor that ends after the last refresh does not disturb a test that
  // expects "update" as the last call. The depth is back at 0 once each begin has had its end.
  void BeginWaitCursor() override { ++waitDepth; }
  void EndWaitCursor() override { --waitDepth; }
  void QueueApplicationExit() override { Log("exit-queued"); }

  /// True when a call with this text was recorded.
  bool Called(const std::string& what) const {
    for (const std::string& c : calls)
      if (c == what) return true;
    return false;
  }

  // Grows until the test clears it, so a check on one command needs the list cleared first or must
  // look at the last element.
  std::vector<std::string> calls;
  int updateCount = 0;
  int waitDepth = 0;
  std::function<bool(EditKyuuyuValues&)> kyuuyuEditor;
  std::function<bool(EditSoukouValues&)> soukouEditor;
  std::function<bool(EditTeikiPages&)> teikiWizard;
  std::function<bool(CarData1DialogValues&)> carDataDialog;
  std::function<bool(CarData2DialogValues&)> carData2Dialog;
  std::function<bool(CarData3DialogValues&)> carData3Dialog;
  std::function<bool(ToolOptionValues&)> optionDialog;
  std::function<bool(ToolOptionSyuukeiValues&)> optionSyuukeiDialog;
  std::function<void()> optionMoneyDialog;
  std::function<void()> partsListDialog;
  std::function<void(int&, int&)> syuukeiMoneyDialog;
  std::function<void(int&)> syuukeiSoukouDialog;
  std::function<bool(int, std::string&)> carNameDialog;
  std::function<bool(CDataByLogType1&)> browseConfirmDialog;
  std::function<bool(CToolBrowseOptionDlgModel&)> browseOptionDialog;
  std::function<bool(CToolMyWebOptionDlgModel&)> myWebOptionDialog;
  std::function<bool(CMyWebBaseListDlgModel&)> myWebListDialog;
  std::function<bool(CMyWebPageSectionDataEditDlgModel&)> myWebSectionDialog;
  std::deque<std::string> saveNames;
  // No is the default, so a book closed with changes is not stored unless the test asks for it.
  int saveChangesAnswer = platform::IDNO;
  // What the editors were given.
  EditKyuuyuValues kyuuyuIn;
  // These copies hold default values until the matching editor has been opened once.
  EditSoukouValues soukouIn;
  EditTeikiPages teikiIn;
  std::vector<int> carShinkiIn;
  ToolOptionSyuukeiValues optionSyuukeiIn;
  ToolOptionValues optionIn;

 private:
  void Log(std::string what) { calls.push_back(std::move(what)); }
};

}  // namespace doctest_host
