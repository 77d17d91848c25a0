/*
 * Joins one record book, the CTavimorDoc it owns, to the wxWidgets document and view framework and
 * to the dialogs. Menu commands enter through the event table and mostly go straight to the book,
 * which comes back through the DocHost methods when it needs a window, a file name or a dialog.
 * Most Run methods fill a model from the caller's values, show the dialog and copy the model back
 * after OK. The book's modified flag is the one that counts, and wxDocument is given a copy.
 * m_nWaitDepth counts the wait cursors begun by the book and is handed to BusyCursorPause before a
 * dialog.
 */
#include "shell/gui/TavimorDocument.h"

#include <wx/app.h>
#include <wx/docmdi.h>
#include <wx/utils.h>

#include "dialogs/CEditKyuuyuDlgModel.h"
#include "dialogs/CEditSoukouDlgModel.h"
#include "dialogs/CEditTeikiPSheetModel.h"
#include "dialogs/COkiniiriShopDlgModel.h"
#include "dialogs/CToolCarData1DlgModel.h"
#include "dialogs/CToolCarData2Model.h"
#include "dialogs/CToolCarData3DlgModel.h"
#include "dialogs/CToolCarListDlgModel.h"
#include "dialogs/CToolOptionMoneyDlgModel.h"
#include "dialogs/CToolOptionNewDlgModel.h"
#include "dialogs/CToolOptionSyuukeiDlgModel.h"
#include "dialogs/gui/CEditKyuuyuDlg.h"
#include "dialogs/gui/CEditSoukouDlg.h"
#include "dialogs/gui/CEditTeikiPSheet.h"
#include "dialogs/gui/CToolCarData1Dlg.h"
#include "dialogs/gui/CToolCarData2.h"
#include "dialogs/gui/CToolCarData3Dlg.h"
#include "dialogs/gui/CToolCarListDlg.h"
#include "dialogs/gui/CToolOptionMoneyDlg.h"
#include "dialogs/gui/CToolOptionNewDlg.h"
#include "dialogs/gui/CToolOptionSyuukeiDlg.h"
#include "dialogs/gui/CToolPartsListMainDlg.h"
#include "dialogs/gui/Pickers.h"
#include "document/CTavimorDoc.h"
#include "document/CToolSyuukeiMoneyDlgModel.h"
#include "document/CToolSyuukeiSoukouDlgModel.h"
#include "document/DocEditorValues.h"
#include "document/gui/CToolSyuukeiMoneyDlg.h"
#include "document/gui/CToolSyuukeiSoukouDlg.h"
#include "export/CBrowseFileOutKakuninDlgModel.h"
#include "export/CToolBrowseOptionDlgModel.h"
#include "export/CToolEditCarNameForBrawseFolderDlgModel.h"
#include "export/gui/CBrowseFileOutKakuninDlg.h"
#include "export/gui/CToolBrowseOptionDlg.h"
#include "export/gui/CToolEditCarNameForBrawseFolderDlg.h"
#include "platform/LargePages.h"
#include "platform/Seams.h"
#include "settings/gui/CSeibiSyumokuAlarmDlg.h"
#include "shell/CommandIds.h"
#include "shell/FrameCaption.h"
#include "shell/gui/BusyCursorPause.h"
#include "shell/gui/CTavimorApp.h"
#include "shell/gui/CTavimorScrollView.h"
#include "shell/gui/CTavimorView.h"
#include "shell/gui/FileDialogs.h"
#include "widgets/gui/gtk/KeptTextLayouts.h"

// Lets wx create the document from its class information, which needs the default constructor.
wxIMPLEMENT_DYNAMIC_CLASS(TavimorDocument, wxDocument);

// The two _BUTTON ids share the handlers of their menu commands. The handlers of ID_TOOL_MYWEB and
// ID_TOOL_MYWEB_OPTION are defined in TavimorDocumentMyWeb.cpp.
wxBEGIN_EVENT_TABLE(TavimorDocument, wxDocument)
  EVT_MENU(WxId(ID_FILE_CLOSE), TavimorDocument::OnFileClose)
  EVT_MENU(WxId(ID_FILE_SAVE), TavimorDocument::OnFileSave)
  EVT_MENU(WxId(ID_FILE_SAVE_AS), TavimorDocument::OnFileSaveAs)
  EVT_MENU(WxId(ID_VIEW_LISTWINDOW), TavimorDocument::OnViewListWindow)
  EVT_MENU(WxId(ID_VIEW_GRAPHWINDOW), TavimorDocument::OnViewGraphWindow)
  EVT_UPDATE_UI(WxId(ID_VIEW_LISTWINDOW), TavimorDocument::OnUpdateViewListWindow)
  EVT_UPDATE_UI(WxId(ID_VIEW_GRAPHWINDOW), TavimorDocument::OnUpdateViewGraphWindow)
  EVT_MENU(WxId(ID_LOG_NEW_TEIKI), TavimorDocument::OnLogNewTeiki)
  EVT_MENU(WxId(ID_LOG_NEW_SOUKOU), TavimorDocument::OnLogNewSoukou)
  EVT_MENU(WxId(ID_LOG_NEW_SOUKOU_BUTTON), TavimorDocument::OnLogNewSoukou)
  EVT_MENU(WxId(ID_LOG_NEW_KYUUYU), TavimorDocument::OnLogNewKyuuyu)
  EVT_MENU(WxId(ID_LOG_NEW_KYUUYU_BUTTON), TavimorDocument::OnLogNewKyuuyu)
  EVT_MENU(WxId(ID_TOOL_CARDATA1), TavimorDocument::OnToolCarData1)
  EVT_MENU(WxId(ID_TOOL_CARDATA2), TavimorDocument::OnToolCarData2)
  EVT_MENU(WxId(ID_TOOL_CARDATA3), TavimorDocument::OnToolCarData3)
  EVT_MENU(WxId(ID_TOOL_CARLIST), TavimorDocument::OnToolCarList)
  EVT_MENU(WxId(ID_TOOL_PARTSLIST), TavimorDocument::OnToolPartsList)
  EVT_MENU(WxId(ID_TOOL_OPTION), TavimorDocument::OnToolOption)
  EVT_MENU(WxId(ID_TOOL_OPTION_SYUUKEI), TavimorDocument::OnToolOptionSyuukei)
  EVT_MENU(WxId(ID_TOOL_OPTION_MONEY), TavimorDocument::OnToolOptionMoney)
  EVT_MENU(WxId(ID_TOOL_SYUUKEI_MONEY), TavimorDocument::OnToolSyuukeiMoney)
  EVT_MENU(WxId(ID_TOOL_SYUUKEI_SOUKOU), TavimorDocument::OnToolSyuukeiSoukou)
  EVT_MENU(WxId(ID_LOG_RECALC), TavimorDocument::OnLogRecalc)
  EVT_MENU(WxId(ID_TOOL_BROWSE), TavimorDocument::OnToolBrowse)
  EVT_MENU(WxId(ID_TOOL_BROWSE_OPTION), TavimorDocument::OnToolBrowseOption)
  EVT_MENU(WxId(ID_HELP_HOMEPAGE), TavimorDocument::OnHelpHomePage)
  EVT_MENU(WxId(ID_TOOL_MYWEB), TavimorDocument::OnToolMyWeb)
  EVT_MENU(WxId(ID_TOOL_MYWEB_OPTION), TavimorDocument::OnToolMyWebOption)
wxEND_EVENT_TABLE()

TavimorDocument::TavimorDocument() : m_doc(std::make_unique<CTavimorDoc>(*this)) {}

// The document leaves the manager's list in wxDocument's own destructor, which runs after this
// one. This book is therefore still counted here, and a list size of 1 means that no other book is
// open.
TavimorDocument::~TavimorDocument() {
  // The book's entries are freed now: their pages go back to the system rather than stay with the heap.
  m_doc.reset();
  // The last book gone, the texts its lists and graph drew are not drawn again soon: their layouts go too.
  if (wxDocManager* manager = wxDocManager::GetDocumentManager();
      !manager || manager->GetDocumentsVector().size() <= 1)
    KeptTextLayouts::ReleaseAll();
  // Comes last, so that the memory of both the book and the released layouts is already free when
  // the pages are returned.
  platform::ReturnFreedHeapPages();
}

// The views are searched by type on each call and no pointer is kept, so a window that was closed
// is simply not found. Callers must be ready for null; GraphView works the same way.
CTavimorView* TavimorDocument::ListView() const {
  for (wxView* view : GetViewsVector())
    if (auto* list = dynamic_cast<CTavimorView*>(view)) return list;
  return nullptr;
}

CTavimorScrollView* TavimorDocument::GraphView() const {
  for (wxView* view : GetViewsVector())
    if (auto* graph = dynamic_cast<CTavimorScrollView*>(view)) return graph;
  return nullptr;
}

std::string TavimorDocument::Title() const { return m_doc->m_strTitle; }

std::string TavimorDocument::CaptionTitle() const {
  return DocumentCaptionTitle(m_doc->m_strTitle, m_nUntitledNumber);
}

void TavimorDocument::UpdateCaptions() {
  for (wxView* view : GetViewsVector()) view->OnChangeFilename();
  CTavimorApp::Get().UpdateMainCaption();
}

// SelectListTab does nothing while there is no list window, so the tab stored in the book is
// applied here, before the views are told to redraw.
void TavimorDocument::ShowRead() {
  SelectListTab(m_doc->m_wTabCurFocus);
  UpdateCaptions();
  UpdateAllViews();
}

// ---- wxDocument ----

bool TavimorDocument::OnNewDocument() {
  // wx's own step would name the book "unnamed1"; a new book has no name until it is saved.
  m_doc->OnNewDocument();
  UpdateAllViews();
  return true;
}

// A failed read returns before the flag and the views are touched.
bool TavimorDocument::OnOpenDocument(const wxString& filename) {
  wxBusyCursor busy;
  if (!m_doc->OnOpenDocument(filename.utf8_string())) return false;
  // The flag is taken from the book and not assumed to be clear, so that wx agrees with the book
  // if reading marked it as modified.
  wxDocument::Modify(m_doc->IsModified() != FALSE);
  UpdateAllViews();
  return true;
}

// The base method is not called, so wx's own file name and modified flag are left to
// PathNameChanged and ModifiedChanged.
bool TavimorDocument::OnSaveDocument(const wxString& filename) {
  wxBusyCursor busy;
  return m_doc->OnSaveDocument(filename.utf8_string()) != FALSE;
}

// The book asks its own question in place of wx's. A false result keeps the document open, since
// wx goes on to OnCloseDocument only after true.
bool TavimorDocument::OnSaveModified() { return m_doc->SaveModified() != FALSE; }

bool TavimorDocument::OnCloseDocument() {
  // The user has answered for this book: closing its windows must not ask again.
  m_doc->SetModifiedFlag(FALSE);
  m_doc->WriteSyuukeiFiles();
  return wxDocument::OnCloseDocument();
}

void TavimorDocument::OnChangedViewList() {
  if (GetViewsVector().empty()) {
    wxDocument::OnChangedViewList();  // deletes this document
    // The object may no longer exist after the base call, so no member can be used on this path;
    // UpdateCaptions is for the case where a view remains.
    return;
  }
  // A window came or went: the captions say ":" and the window's text only while there are two.
  UpdateCaptions();
}

bool TavimorDocument::Save() { return m_doc->DoFileSave() != FALSE; }

// An empty path counts as a cancel: nothing is written and the result is false.
bool TavimorDocument::SaveAs() {
  const std::string path = AskSaveFileName(m_doc->m_strTitle);
  return !path.empty() && OnSaveDocument(wxString::FromUTF8(path));
}

// Answers from the book, not from the copy of the flag that wxDocument::Modify keeps.
bool TavimorDocument::IsModified() const { return m_doc->IsModified() != FALSE; }

wxString TavimorDocument::GetUserReadableName() const { return wxString::FromUTF8(m_doc->m_strTitle); }

// ---- DocHost ----

void TavimorDocument::ModifiedChanged(bool bModified) { wxDocument::Modify(bModified); }

void TavimorDocument::PathNameChanged(const std::string& strPathName, const std::string& strTitle) {
  // The false stops wx from notifying the views at this point. UpdateCaptions does that below,
  // when the title has been set as well.
  SetFilename(wxString::FromUTF8(strPathName), false);
  SetTitle(wxString::FromUTF8(strTitle));
  CTavimorApp::Get().AddToRecentFiles(strPathName);
  UpdateCaptions();
}

// The qualifier is needed: a plain UpdateAllViews() would find this override and call itself
// without end.
void TavimorDocument::UpdateAllViews() { wxDocument::UpdateAllViews(); }

void TavimorDocument::SelectListTab(int nTab) {
  if (CTavimorView* view = ListView()) view->SetTabCurFocus(nTab);
}

void TavimorDocument::InvalidateListScrollState() {
  if (CTavimorView* view = ListView()) view->InvalidateScrollState();
}

// Type 0 is the list window and any other value the graph window. A window that already exists is
// brought to the front, so this method never adds a second one of the same type.
void TavimorDocument::ShowDocumentWindow(int nWindowType) {
  wxView* view = nWindowType == 0 ? static_cast<wxView*>(ListView()) : static_cast<wxView*>(GraphView());
  if (!view) {
    CTavimorApp& app = CTavimorApp::Get();
    wxDocTemplate* templ = nWindowType == 0 ? app.ListTemplate() : app.GraphTemplate();
    view = templ->CreateView(this, wxDOC_SILENT);
    if (!view) return;
    // The new view has missed all earlier updates, so it is brought up to date with the book
    // directly; the other views need no redraw.
    view->OnUpdate(nullptr, nullptr);
    UpdateCaptions();
  }
  if (wxWindow* frame = view->GetFrame()) {
    if (auto* child = dynamic_cast<wxMDIChildFrame*>(frame)) child->Activate();
  }
  CTavimorApp::Get().UpdateMainCaption();
}

bool TavimorDocument::RunKyuuyuEditor(EditKyuuyuValues& values) {
  // Declared before the dialog and so destroyed after it, which makes the pause cover the dialog's
  // whole life. The other Run methods keep the same order.
  BusyCursorPause pause(m_nWaitDepth);
  CEditKyuuyuDlgModel model;
  // The model derives from EditKyuuyuValues. The cast assigns that base part alone and leaves the
  // members the model adds as its constructor set them.
  static_cast<EditKyuuyuValues&>(model) = values;
  CEditKyuuyuDlg dlg(wxTheApp->GetTopWindow(), model);
  if (dlg.ShowModal() != wxID_OK) return false;
  // Copies the base part back. After a cancel this line is not reached and the caller's values
  // stay as they were.
  values = model;
  return true;
}

// Moves the values in and out through the model's base part, as RunKyuuyuEditor does.
bool TavimorDocument::RunSoukouEditor(EditSoukouValues& values) {
  BusyCursorPause pause(m_nWaitDepth);
  CEditSoukouDlgModel model;
  static_cast<EditSoukouValues&>(model) = values;
  CEditSoukouDlg dlg(wxTheApp->GetTopWindow(), model);
  if (dlg.ShowModal() != wxID_OK) return false;
  values = model;
  return true;
}

bool TavimorDocument::RunTeikiWizard(EditTeikiPages& pages) {
  BusyCursorPause pause(m_nWaitDepth);
  CEditTeikiPSheetModel model;
  model.FromPages(pages);
  // The sheet opens the alarm dialog through this callback, which edits the spots it is given and
  // tells the sheet whether the dialog ended with OK.
  CEditTeikiPSheet sheet(wxTheApp->GetTopWindow(), model,
                         [](wxWindow* parent, CSeibiSyumokuAlarmDlgModel& spots) {
                           CSeibiSyumokuAlarmDlg dlg(parent, spots);
                           return dlg.ShowModal() == wxID_OK;
                         });
  if (!sheet.Run()) return false;
  // Reached only when the wizard was finished, so a cancelled one does not write to the pages.
  model.ToPages(pages);
  return true;
}

bool TavimorDocument::RunCarData1Dialog(CarData1DialogValues& values) {
  BusyCursorPause pause(m_nWaitDepth);
  CToolCarData1DlgModel model;
  // m_bShinki goes into the model but is not copied back; after OK the caller gets the car data
  // alone.
  model.m_bShinki = values.m_bShinki;
  model.FromCarData(values.m_aCarData);
  // The callback lets the dialog offer the favourite shops, with kAll as the filter, and returns
  // the choice in picked.
  CToolCarData1Dlg dlg(wxTheApp->GetTopWindow(), model, [](wxWindow* parent, CSetteiShopData& picked) {
    return pickers::PickFavouriteShop(parent, COkiniiriShopDlgModel::kAll, picked);
  });
  if (dlg.ShowModal() != wxID_OK) return false;
  model.ToCarData(values.m_aCarData);
  return true;
}

// ToCarData is skipped on a cancel, so the model's edits are then dropped. RunCarData3Dialog
// follows the same steps with its own model.
bool TavimorDocument::RunCarData2Dialog(CarData2DialogValues& values) {
  BusyCursorPause pause(m_nWaitDepth);
  CToolCarData2Model model;
  model.FromCarData(values.m_aCarData);
  CToolCarData2 dlg(wxTheApp->GetTopWindow(), model);
  if (dlg.ShowModal() != wxID_OK) return false;
  model.ToCarData(values.m_aCarData);
  return true;
}

bool TavimorDocument::RunCarData3Dialog(CarData3DialogValues& values) {
  BusyCursorPause pause(m_nWaitDepth);
  CToolCarData3DlgModel model;
  model.FromCarData(values.m_aCarData);
  CToolCarData3Dlg dlg(wxTheApp->GetTopWindow(), model);
  if (dlg.ShowModal() != wxID_OK) return false;
  model.ToCarData(values.m_aCarData);
  return true;
}

// The result of ShowModal is ignored and the model is dropped at the end, so nothing is handed
// back to the book from here.
void TavimorDocument::RunCarListDialog() {
  BusyCursorPause pause(m_nWaitDepth);
  CToolCarListDlgModel model;
  model.m_nCarListMode = 1;
  CToolCarListDlg dlg(wxTheApp->GetTopWindow(), model);
  dlg.ShowModal();
}

// The :: in the call is needed to reach the free function. Without it the name would mean this
// member, which takes no argument.
void TavimorDocument::RunPartsListDialog() {
  BusyCursorPause pause(m_nWaitDepth);
  ::RunPartsListDialog(wxTheApp->GetTopWindow());
}

// FromValues and ToValues convert between the book's values and the dialog's model; the second
// runs only after OK.
bool TavimorDocument::RunToolOptionDialog(ToolOptionValues& values) {
  BusyCursorPause pause(m_nWaitDepth);
  CToolOptionNewDlgModel model;
  model.FromValues(values);
  CToolOptionNewDlg dlg(wxTheApp->GetTopWindow(), model);
  if (dlg.ShowModal() != wxID_OK) return false;
  model.ToValues(values);
  return true;
}

bool TavimorDocument::RunToolOptionSyuukeiDialog(ToolOptionSyuukeiValues& values) {
  BusyCursorPause pause(m_nWaitDepth);
  CToolOptionSyuukeiDlgModel model;
  model.FromValues(values);
  CToolOptionSyuukeiDlg dlg(wxTheApp->GetTopWindow(), model);
  if (dlg.ShowModal() != wxID_OK) return false;
  model.ToValues(values);
  return true;
}

void TavimorDocument::RunToolOptionMoneyDialog() {
  BusyCursorPause pause(m_nWaitDepth);
  CToolOptionMoneyDlgModel model;
  CToolOptionMoneyDlg dlg(wxTheApp->GetTopWindow(), model);
  dlg.ShowModal();
}

// The tab numbers are copied back however the dialog was closed, so the caller can open it again
// on the same tabs. If it is called with 0 and 1 and the model ends with 2 and 1, the caller's
// variables hold 2 and 1.
void TavimorDocument::RunSyuukeiMoneyDialog(int& nTabSyumoku, int& nTabSyuukei) {
  BusyCursorPause pause(m_nWaitDepth);
  CToolSyuukeiMoneyDlgModel model;
  model.m_nTabSyumoku = nTabSyumoku;
  model.m_nTabSyuukei = nTabSyuukei;
  CToolSyuukeiMoneyDlg dlg(wxTheApp->GetTopWindow(), model, m_doc->GetSyuukeiFileTitle());
  dlg.ShowModal();
  nTabSyumoku = model.m_nTabSyumoku;
  nTabSyuukei = model.m_nTabSyuukei;
}

// Returns its tab number after any kind of close, like RunSyuukeiMoneyDialog.
void TavimorDocument::RunSyuukeiSoukouDialog(int& nTab) {
  BusyCursorPause pause(m_nWaitDepth);
  CToolSyuukeiSoukouDlgModel model;
  model.m_nTab = nTab;
  CToolSyuukeiSoukouDlg dlg(wxTheApp->GetTopWindow(), model, m_doc->GetSyuukeiFileTitle());
  dlg.ShowModal();
  nTab = model.m_nTab;
}

// nMode is passed on to the model unchanged, and strCarName changes only after OK. The home-page
// options dialog also comes here, with mode 1.
bool TavimorDocument::RunCarNameDialog(int nMode, std::string& strCarName) {
  BusyCursorPause pause(m_nWaitDepth);
  CToolEditCarNameForBrawseFolderDlgModel model;
  model.m_iMode = nMode;
  model.m_strCarName = strCarName;
  CToolEditCarNameForBrawseFolderDlg dlg(wxTheApp->GetTopWindow(), model);
  if (dlg.ShowModal() != wxID_OK) return false;
  strCarName = model.m_strCarName;
  return true;
}

bool TavimorDocument::RunBrowseConfirmDialog(CDataByLogType1& settings) {
  BusyCursorPause pause(m_nWaitDepth);
  CBrowseFileOutKakuninDlgModel model;
  model.FromSettings(settings);
  CBrowseFileOutKakuninDlg dlg(wxTheApp->GetTopWindow(), model);
  // The answer is kept in a variable because the settings must still be copied back before
  // returning, unlike in the dialogs that return at once on a cancel.
  const bool bOutput = dlg.ShowModal() == wxID_OK;
  model.ToSettings(settings);  // the caller keeps what "設定" changed, also after a cancel
  return bOutput;
}

// The dialog works on the caller's own model, so there is nothing to copy back, and this method
// undoes nothing after a cancel.
bool TavimorDocument::RunBrowseOptionDialog(CToolBrowseOptionDlgModel& model) {
  BusyCursorPause pause(m_nWaitDepth);
  CToolBrowseOptionDlg dlg(wxTheApp->GetTopWindow(), model);
  return dlg.ShowModal() == wxID_OK;
}

// The start of the dialog is worked out from the book's present path, the suggested title and the
// path last used in the program.
std::string TavimorDocument::AskSaveFileName(const std::string& strSuggestedTitle) {
  BusyCursorPause pause(m_nWaitDepth);
  return AskCarFileName(
      FileDialogKind::saveAs, wxTheApp->GetTopWindow(),
      StartOfFileDialog(m_doc->GetPathName(), strSuggestedTitle, CTavimorApp::Get().LastUsedPath()));
}

int TavimorDocument::AskSaveChanges(const std::string& strTitle) {
  BusyCursorPause pause(m_nWaitDepth);
  // The book asked about is the one in front, whichever the closing of the program comes to.
  if (wxView* view = GetFirstView()) {
    if (auto* child = dynamic_cast<wxMDIChildFrame*>(view->GetFrame())) child->Activate();
    CTavimorApp::Get().UpdateMainCaption();
  }
  // The answer is returned as it is, and the caller decides what Yes, No and Cancel lead to.
  return platform::MessageBox(strTitle + " への変更を保存しますか?", platform::MB_YESNOCANCEL,
                              platform::MB_ICONQUESTION);
}

// Calls may be nested: after two calls the depth is 2 and two EndWaitCursor calls are needed. The
// wxBusyCursor objects in methods such as OnOpenDocument are not part of this count.
void TavimorDocument::BeginWaitCursor() {
  ++m_nWaitDepth;
  wxBeginBusyCursor();
}

void TavimorDocument::EndWaitCursor() {
  // An end without a begin is ignored. Passing it on would end a busy cursor that other code had
  // started.
  if (m_nWaitDepth == 0) return;
  --m_nWaitDepth;
  wxEndBusyCursor();
}

// The close is left to the event loop, so the command that asked for it can finish before its
// windows and document go away. The lambda captures nothing and looks up the main window when it
// runs, so it does not depend on this document still existing.
void TavimorDocument::QueueApplicationExit() {
  wxTheApp->CallAfter([] {
    if (wxWindow* top = wxTheApp->GetTopWindow()) top->Close();
  });
}

// ---- commands ----

void TavimorDocument::OnFileClose(wxCommandEvent&) { GetDocumentManager()->CloseDocument(this); }
void TavimorDocument::OnFileSave(wxCommandEvent&) { Save(); }
void TavimorDocument::OnFileSaveAs(wxCommandEvent&) { SaveAs(); }
void TavimorDocument::OnViewListWindow(wxCommandEvent&) { m_doc->OnViewListWindow(); }
void TavimorDocument::OnViewGraphWindow(wxCommandEvent&) { m_doc->OnViewGraphWindow(); }

// The type numbers are those of ShowDocumentWindow: 0 checks the list item, 1 the graph item. Both
// items stay enabled even without such a window, because ShowDocumentWindow can create it.
void TavimorDocument::OnUpdateViewListWindow(wxUpdateUIEvent& event) {
  event.Enable(true);
  event.Check(m_doc->m_nWindowTypeCurrent == 0);
}

void TavimorDocument::OnUpdateViewGraphWindow(wxUpdateUIEvent& event) {
  event.Enable(true);
  event.Check(m_doc->m_nWindowTypeCurrent == 1);
}

void TavimorDocument::OnLogNewTeiki(wxCommandEvent&) { m_doc->OnLogNewTeiki(); }
void TavimorDocument::OnLogNewSoukou(wxCommandEvent&) { m_doc->OnLogNewSoukou(); }
void TavimorDocument::OnLogNewKyuuyu(wxCommandEvent&) { m_doc->OnLogNewKyuuyu(); }
void TavimorDocument::OnToolCarData1(wxCommandEvent&) { m_doc->OnToolCarData1(); }
void TavimorDocument::OnToolCarData2(wxCommandEvent&) { m_doc->OnToolCarData2(); }
void TavimorDocument::OnToolCarData3(wxCommandEvent&) { m_doc->OnToolCarData3(); }
void TavimorDocument::OnToolOption(wxCommandEvent&) { m_doc->OnToolOption(); }
void TavimorDocument::OnToolCarList(wxCommandEvent&) { m_doc->OnToolCarList(); }
void TavimorDocument::OnToolPartsList(wxCommandEvent&) { m_doc->OnToolPartsList(); }
void TavimorDocument::OnToolOptionSyuukei(wxCommandEvent&) { m_doc->OnToolOptionSyuukei(); }
void TavimorDocument::OnToolOptionMoney(wxCommandEvent&) { m_doc->OnToolOptionMoney(); }
void TavimorDocument::OnToolSyuukeiMoney(wxCommandEvent&) { m_doc->OnToolSyuukeiMoney(); }
void TavimorDocument::OnToolSyuukeiSoukou(wxCommandEvent&) { m_doc->OnToolSyuukeiSoukou(); }

void TavimorDocument::OnLogRecalc(wxCommandEvent&) {
  // Ends with the method, however the recalculation is left.
  wxBusyCursor busy;
  m_doc->OnLogRecalc();
}

void TavimorDocument::OnHelpHomePage(wxCommandEvent&) { m_doc->OnHelpHomePage(); }
void TavimorDocument::OnToolBrowse(wxCommandEvent&) { m_doc->OnToolBrowse(); }
void TavimorDocument::OnToolBrowseOption(wxCommandEvent&) { m_doc->OnToolBrowseOption(); }
