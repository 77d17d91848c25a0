/*
 * Answers the document's calls to its windowing side with immediate returns: notifications do
 * nothing, and the editors and dialogs that report a result return false without touching the
 * values passed by reference. The class keeps no state of its own, so the calls may come in any
 * order.
 */
#pragma once
// A windowing side that shows nothing and cancels every editor and dialog: for the benchmark, the fuzz
// target and the sample maker, which drive the document without a user. Override what a run needs
// answered.
#include <string>

#include "document/DocHost.h"
#include "platform/Seams.h"

class QuietDocHost : public DocHost {
 public:
  void ModifiedChanged(bool) override {}
  void PathNameChanged(const std::string&, const std::string&) override {}
  void UpdateAllViews() override {}
  void SelectListTab(int) override {}
  void InvalidateListScrollState() override {}
  void ShowDocumentWindow(int) override {}
  bool RunKyuuyuEditor(EditKyuuyuValues&) override { return false; }
  bool RunSoukouEditor(EditSoukouValues&) override { return false; }
  bool RunTeikiWizard(EditTeikiPages&) override { return false; }
  bool RunCarData1Dialog(CarData1DialogValues&) override { return false; }
  bool RunCarData2Dialog(CarData2DialogValues&) override { return false; }
  bool RunCarData3Dialog(CarData3DialogValues&) override { return false; }
  void RunCarListDialog() override {}
  void RunPartsListDialog() override {}
  bool RunToolOptionDialog(ToolOptionValues&) override { return false; }
  bool RunToolOptionSyuukeiDialog(ToolOptionSyuukeiValues&) override { return false; }
  void RunToolOptionMoneyDialog() override {}
  // With no result to return, a cancel shows just in the two numbers keeping the values the caller
  // put in.
  void RunSyuukeiMoneyDialog(int&, int&) override {}
  void RunSyuukeiSoukouDialog(int&) override {}
  bool RunCarNameDialog(int, std::string&) override { return false; }
  bool RunBrowseConfirmDialog(CDataByLogType1&) override { return false; }
  bool RunBrowseOptionDialog(CToolBrowseOptionDlgModel&) override { return false; }
  bool RunMyWebOptionDialog(CToolMyWebOptionDlgModel&) override { return false; }
  bool RunMyWebBaseListDialog(CMyWebBaseListDlgModel&) override { return false; }
  bool RunMyWebSectionEditDialog(CMyWebPageSectionDataEditDlgModel&) override { return false; }
  std::string AskSaveFileName(const std::string&) override { return ""; }
  // The answer is "No", not a cancel as with the editors above; a run that needs another choice
  // must override this.
  int AskSaveChanges(const std::string&) override { return platform::IDNO; }
  void BeginWaitCursor() override {}
  void EndWaitCursor() override {}
  // The request is dropped, so the program driving the document has to end the run itself.
  void QueueApplicationExit() override {}
};
