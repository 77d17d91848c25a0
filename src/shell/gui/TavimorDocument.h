#pragma once
// The wx document: owns one car's record book (the core's CTavimorDoc), takes the document's commands
// and answers what the record book asks of the windows.
#include <wx/docview.h>

#include <memory>
#include <string>

#include "document/DocHost.h"
#include "shell/gui/CommandRouting.h"

class CTavimorDoc;
class CTavimorView;
class CTavimorScrollView;

class TavimorDocument : public wxDocument, public DocHost {
 public:
  TavimorDocument();
  ~TavimorDocument() override;

  CTavimorDoc& Doc() { return *m_doc; }
  const CTavimorDoc& Doc() const { return *m_doc; }

  /// The document's list window and graph window, or null.
  CTavimorView* ListView() const;
  CTavimorScrollView* GraphView() const;
  /// The record book's title ("" before it has a file).
  std::string Title() const;
  /// The name its windows' captions show (a new book without a file has a numbered one).
  std::string CaptionTitle() const;
  /// Numbers a new book: its windows show "Car" and the number until it has a file.
  void SetUntitledNumber(int nNumber) { m_nUntitledNumber = nNumber; }
  /// Sets the captions of the document's windows and of the main window.
  void UpdateCaptions();
  /// The book was read before its list window was made: the window shows it (its tab, captions, rows).
  void ShowRead();

  // ---- wxDocument ----
  bool OnNewDocument() override;
  bool OnOpenDocument(const wxString& filename) override;
  bool OnSaveDocument(const wxString& filename) override;
  bool OnSaveModified() override;
  bool OnCloseDocument() override;
  void OnChangedViewList() override;
  bool Save() override;
  bool SaveAs() override;
  bool IsModified() const override;
  wxString GetUserReadableName() const override;

  // ---- DocHost ----
  void ModifiedChanged(bool bModified) override;
  void PathNameChanged(const std::string& strPathName, const std::string& strTitle) override;
  void UpdateAllViews() override;
  void SelectListTab(int nTab) override;
  void InvalidateListScrollState() override;
  void ShowDocumentWindow(int nWindowType) override;
  bool RunKyuuyuEditor(EditKyuuyuValues& values) override;
  bool RunSoukouEditor(EditSoukouValues& values) override;
  bool RunTeikiWizard(EditTeikiPages& pages) override;
  bool RunCarData1Dialog(CarData1DialogValues& values) override;
  bool RunCarData2Dialog(CarData2DialogValues& values) override;
  bool RunCarData3Dialog(CarData3DialogValues& values) override;
  void RunCarListDialog() override;
  void RunPartsListDialog() override;
  bool RunToolOptionDialog(ToolOptionValues& values) override;
  bool RunToolOptionSyuukeiDialog(ToolOptionSyuukeiValues& values) override;
  void RunToolOptionMoneyDialog() override;
  void RunSyuukeiMoneyDialog(int& nTabSyumoku, int& nTabSyuukei) override;
  void RunSyuukeiSoukouDialog(int& nTab) override;
  bool RunCarNameDialog(int nMode, std::string& strCarName) override;
  bool RunBrowseConfirmDialog(CDataByLogType1& settings) override;
  bool RunBrowseOptionDialog(CToolBrowseOptionDlgModel& model) override;
  // The home-page dialogs and commands (TavimorDocumentMyWeb.cpp).
  bool RunMyWebOptionDialog(CToolMyWebOptionDlgModel& model) override;
  bool RunMyWebBaseListDialog(CMyWebBaseListDlgModel& model) override;
  bool RunMyWebSectionEditDialog(CMyWebPageSectionDataEditDlgModel& model) override;
  std::string AskSaveFileName(const std::string& strSuggestedTitle) override;
  int AskSaveChanges(const std::string& strTitle) override;
  void BeginWaitCursor() override;
  void EndWaitCursor() override;
  void QueueApplicationExit() override;

  TAVIMOR_DECLARE_COMMAND_QUERY()

 private:
  void OnFileClose(wxCommandEvent&);
  void OnFileSave(wxCommandEvent&);
  void OnFileSaveAs(wxCommandEvent&);
  void OnViewListWindow(wxCommandEvent&);
  void OnViewGraphWindow(wxCommandEvent&);
  void OnUpdateViewListWindow(wxUpdateUIEvent& event);
  void OnUpdateViewGraphWindow(wxUpdateUIEvent& event);
  void OnLogNewTeiki(wxCommandEvent&);
  void OnLogNewSoukou(wxCommandEvent&);
  void OnLogNewKyuuyu(wxCommandEvent&);
  void OnToolCarData1(wxCommandEvent&);
  void OnToolCarData2(wxCommandEvent&);
  void OnToolCarData3(wxCommandEvent&);
  void OnToolOption(wxCommandEvent&);
  void OnToolCarList(wxCommandEvent&);
  void OnToolPartsList(wxCommandEvent&);
  void OnToolOptionSyuukei(wxCommandEvent&);
  void OnToolOptionMoney(wxCommandEvent&);
  void OnToolSyuukeiMoney(wxCommandEvent&);
  void OnToolSyuukeiSoukou(wxCommandEvent&);
  void OnLogRecalc(wxCommandEvent&);
  void OnHelpHomePage(wxCommandEvent&);
  void OnToolBrowse(wxCommandEvent&);
  void OnToolBrowseOption(wxCommandEvent&);
  void OnToolMyWeb(wxCommandEvent&);
  void OnToolMyWebOption(wxCommandEvent&);

  std::unique_ptr<CTavimorDoc> m_doc;
  int m_nWaitDepth = 0;
  int m_nUntitledNumber = 0;

  wxDECLARE_DYNAMIC_CLASS(TavimorDocument);
  wxDECLARE_EVENT_TABLE();
};
