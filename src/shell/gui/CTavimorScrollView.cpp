#include "shell/gui/CTavimorScrollView.h"

#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/print.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <memory>
#include <string>

#include "document/CTavimorDoc.h"
#include "graph/CGraph.h"
#include "graph/CGraphMesureLineREF.h"
#include "graph/CGraphREF.h"
#include "graph/CMesureLine.h"
#include "shell/CommandIds.h"
#include "shell/GraphCommands.h"
#include "shell/GraphOptions.h"
#include "shell/GraphPageTexts.h"
#include "shell/GraphPagesAhead.h"
#include "shell/ListViewTexts.h"
#include "shell/gui/CChildFrame.h"
#include "shell/gui/CGraphicWindowGraphOptionDlg.h"
#include "shell/gui/CMainFrame.h"
#include "shell/gui/CMesureLineSetteiHDlg.h"
#include "shell/gui/CTavimorApp.h"
#include "shell/gui/DocumentWindowParts.h"
#include "shell/gui/GraphCanvas.h"
#include "shell/gui/GraphPrintout.h"
#include "shell/gui/GraphTextStores.h"
#include "shell/gui/PreviewPlace.h"
#include "shell/gui/TavimorDocument.h"
#include "shell/gui/WxPainter.h"
#include "widgets/gui/ThemeKeptAttributes.h"

wxIMPLEMENT_DYNAMIC_CLASS(CTavimorScrollView, wxView);

#define GRAPH_COMMAND(id)                                \
  EVT_MENU(WxId(id), CTavimorScrollView::OnGraphCommand) \
  EVT_UPDATE_UI(WxId(id), CTavimorScrollView::OnUpdateGraphCommand)

// The formatter takes these macros, which end without a semicolon, for one long statement.
// clang-format off
wxBEGIN_EVENT_TABLE(CTavimorScrollView, wxView)
  GRAPH_COMMAND(ID_GRAPH_TYPE_ICHIRAN) GRAPH_COMMAND(ID_GRAPH_TYPE_SOUKOU) GRAPH_COMMAND(ID_GRAPH_TYPE_KYUUYU)
  GRAPH_COMMAND(ID_GRAPH_TYPE_SENSYA) GRAPH_COMMAND(ID_GRAPH_TYPE_OIL) GRAPH_COMMAND(ID_GRAPH_TYPE_SEIBI)
  GRAPH_COMMAND(ID_GRAPH_TYPE_ALARM) GRAPH_COMMAND(ID_GRAPH_SHOW_PROT) GRAPH_COMMAND(ID_GRAPH_SHOW_LOGTEXT)
  GRAPH_COMMAND(ID_GRAPH_ZOOM_IN) GRAPH_COMMAND(ID_GRAPH_ZOOM_OUT) GRAPH_COMMAND(ID_GRAPH_ZOOM_IN_H)
  GRAPH_COMMAND(ID_GRAPH_ZOOM_OUT_H) GRAPH_COMMAND(ID_GRAPH_ZOOM_IN_V) GRAPH_COMMAND(ID_GRAPH_ZOOM_OUT_V)
  GRAPH_COMMAND(ID_GRAPH_ZOOM_RESET) GRAPH_COMMAND(ID_GRAPH_PAGE_NEXT) GRAPH_COMMAND(ID_GRAPH_PAGE_PREV)
  GRAPH_COMMAND(ID_GRAPH_PAGE_LAST) GRAPH_COMMAND(ID_GRAPH_PAGE_FIRST) GRAPH_COMMAND(ID_GRAPH_DOC_MODE_0)
  GRAPH_COMMAND(ID_GRAPH_DOC_MODE_2) GRAPH_COMMAND(ID_GRAPH_REF_MODE_0) GRAPH_COMMAND(ID_GRAPH_REF_MODE_1)
  GRAPH_COMMAND(ID_GRAPH_REF_MODE_2)
  EVT_MENU(WxId(ID_GRAPH_OPTION), CTavimorScrollView::OnGraphOption)
  EVT_MENU(WxId(ID_GRAPH_TAB_OPTION), CTavimorScrollView::OnGraphOption)
  EVT_MENU(WxId(ID_GRAPH_AXIS_SETTING), CTavimorScrollView::OnAxisSetting)
  EVT_MENU(WxId(ID_GRAPH_AXIS_RESET), CTavimorScrollView::OnAxisReset)
  EVT_MENU(WxId(ID_FILE_PRINT), CTavimorScrollView::OnFilePrint)
  EVT_MENU(WxId(ID_FILE_PRINT_DIRECT), CTavimorScrollView::OnFilePrint)
  EVT_MENU(WxId(ID_FILE_PRINT_PREVIEW), CTavimorScrollView::OnFilePrintPreview)
  EVT_UPDATE_UI(WxId(ID_GRAPH_OPTION), CTavimorScrollView::OnUpdateAlwaysEnabled)
  EVT_UPDATE_UI(WxId(ID_GRAPH_TAB_OPTION), CTavimorScrollView::OnUpdateAlwaysEnabled)
  EVT_UPDATE_UI(WxId(ID_GRAPH_AXIS_SETTING), CTavimorScrollView::OnUpdateAlwaysEnabled)
  EVT_UPDATE_UI(WxId(ID_GRAPH_AXIS_RESET), CTavimorScrollView::OnUpdateAlwaysEnabled)
wxEND_EVENT_TABLE()
// clang-format on

bool CTavimorScrollView::OnCreate(wxDocument* doc, long flags) {
  if (!wxView::OnCreate(doc, flags)) return false;
  auto* frame = new CChildFrame(doc, this, CTavimorApp::Get().MainFrame(), "101");
  // Painted under the graph with each of its paints (a hover's among them).
  auto* panel = new ThemeKeptWindow<wxPanel>(frame);
  m_canvas = new GraphCanvas(panel, this);
  m_statusBar = CreateDocumentStatusBar(panel);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_canvas, 1, wxEXPAND);
  sizer->Add(m_statusBar, 0, wxEXPAND);
  panel->SetSizer(sizer);
  auto* frameSizer = new wxBoxSizer(wxVERTICAL);
  frameSizer->Add(panel, 1, wxEXPAND);
  frame->SetSizer(frameSizer);
  frame->LayOutAtOnce();
  SetFrame(frame);
  SetScrollSizes();
  frame->Show();
  return true;
}

TavimorDocument* CTavimorScrollView::Document() const {
  return dynamic_cast<TavimorDocument*>(GetDocument());
}

wxScrolledCanvas* CTavimorScrollView::Canvas() const { return m_canvas; }

double CTavimorScrollView::Scale() const { return WxPainter::ScreenScale(*m_canvas); }

GraphPageKey CTavimorScrollView::PageKey() const {
  TavimorDocument* document = Document();
  GraphPageKey key;
  if (document) key = BookPageKey(document->Doc(), COleDateTime::GetCurrentTime());
  const ScreenTextKey screen = GraphTextStores::ScreenOf(*m_canvas);
  key.dScale = screen.dScale;
  key.dResolution = screen.dResolution;
  key.strFont = screen.strFont;
  key.strTextScreen = screen.strTextScreen;
  return key;
}

void CTavimorScrollView::FollowScreen() const {
  GraphTextStores::Get().Follow(GraphTextStores::ScreenOf(*m_canvas));
}

double CTavimorScrollView::ShownScale() const { return m_dShownScale > 0 ? m_dShownScale : Scale(); }

CPoint CTavimorScrollView::ToPage(wxPoint client) const {
  const wxPoint p = m_canvas->CalcUnscrolledPosition(client);
  const double scale = ShownScale();
  return {static_cast<int>(p.x / scale), -static_cast<int>(p.y / scale)};
}

wxPoint CTavimorScrollView::ToClient(CPoint page) const {
  const double scale = ShownScale();
  return m_canvas->CalcScrolledPosition(
      wxPoint(static_cast<int>(page.x * scale), static_cast<int>(-page.y * scale)));
}

void CTavimorScrollView::SetScrollSizes() {
  TavimorDocument* document = Document();
  if (!m_canvas || !document) return;
  const CSize size = document->Doc().m_pGraph->m_sizeScroll;
  const double scale = Scale();
  m_canvas->SetScrollRate(16, 16);
  m_canvas->SetVirtualSize(static_cast<int>(size.cx * scale) + 1, static_cast<int>(size.cy * scale) + 1);
}

void CTavimorScrollView::OnDraw(wxDC* dc) { DrawWithin(*dc, {}); }

void CTavimorScrollView::DrawWithin(wxDC& dc, std::vector<wxRect> within) {
  TavimorDocument* document = Document();
  if (!document) return;
  m_dShownScale = Scale();
  WxPainter painter(dc, m_dShownScale);
  painter.CullTo(std::move(within));
  PaintGraphPage(document->Doc(), painter, m_hover, COleDateTime::GetCurrentTime(), m_layout);
}

void CTavimorScrollView::DrawWithoutHoveredEntries(wxDC& dc) {
  TavimorDocument* document = Document();
  if (!document) return;
  m_dShownScale = Scale();
  WxPainter painter(dc, m_dShownScale);
  GraphHoverState axis = AxisHighlightOf(m_hover);
  PaintGraphPage(document->Doc(), painter, axis, COleDateTime::GetCurrentTime(), m_layout);
}

wxRegion CTavimorScrollView::HoveredEntriesRegion() const {
  wxRegion region;
  TavimorDocument* document = Document();
  if (!document) return region;
  for (const CRect& rect : HoveredEntryRects(document->Doc(), m_hover)) region.Union(ClientRectOf(rect));
  return region;
}

wxRegion CTavimorScrollView::AxisHighlightRegion() const {
  wxRegion region;
  if (TavimorDocument* document = Document())
    for (const CRect& rect : AxisHighlightRects(document->Doc())) region.Union(ClientRectOf(rect));
  return region;
}

bool CTavimorScrollView::DrawAhead() {
  TavimorDocument* document = Document();
  if (!document) return false;
  CTavimorDoc& doc = document->Doc();
  // Only while the page shown keeps its pagination: a page drawn ahead is a turn of it.
  if (!m_layout.CurrentEntries(doc)) return false;
  const int page = m_canvas->PageAheadWanted(CurrentGraphPage(doc), CurrentGraphPageCount(doc), m_hover);
  if (page == 0) return false;
  FollowScreen();
  return m_canvas->DrawAhead(page, m_hover, [&](wxDC& dc) {
    WxPainter painter(dc, Scale());
    return PaintGraphPageAhead(doc, painter, m_hover, COleDateTime::GetCurrentTime(), m_layout, page);
  });
}

void CTavimorScrollView::RefreshStatus() {
  TavimorDocument* document = Document();
  if (!m_statusBar || !document) return;
  FillStatusPanes(m_statusBar, GraphViewPaneTexts(document->Doc()));
  // Setting the styles repaints the bar: only when the scales come to differ or to agree.
  const int scaleStyle = GraphScalesDiffer(document->Doc()) ? wxSB_SUNKEN : wxSB_NORMAL;
  if (scaleStyle == m_nScaleStyle) return;
  m_nScaleStyle = scaleStyle;
  int styles[kStatusPaneCount] = {wxSB_NORMAL, wxSB_NORMAL, wxSB_NORMAL,
                                  wxSB_NORMAL, wxSB_NORMAL, wxSB_NORMAL};
  styles[4] = scaleStyle;
  m_statusBar->SetStatusStyles(kStatusPaneCount, styles);
}

void CTavimorScrollView::OnUpdate(wxView*, wxObject*) {
  // An entry edited or deleted elsewhere may be one the pointer still names.
  m_hover.Clear();
  if (TavimorDocument* document = Document()) {
    document->Doc().m_pGraphREFCurrent->m_bSelectMesureLine = 0;
    document->Doc().m_pGraphREFCurrent->m_nSelectMesureLineType = 0;
  }
  SetScrollSizes();
  if (m_canvas) m_canvas->Refresh();
  m_bHoverAgain = true;
  // Laid out now, the page count is in the status panes before the paint: set within the paint, a pane
  // draws the whole window there and then (wx updates a status bar at once), and the toolbar's page
  // buttons came a frame after the page. The paint finds the layout done.
  if (TavimorDocument* document = Document()) m_layout.Layout(document->Doc(), m_hover.m_pProtLabelShown);
  RefreshStatus();
}

bool CTavimorScrollView::OnClose(bool deleteWindow) { return CloseDocumentWindow(*this, deleteWindow); }

void CTavimorScrollView::OnChangeFilename() { UpdateDocumentWindowCaption(*this, g_strGraphWindowText); }

void CTavimorScrollView::OnActivateView(bool activate, wxView*, wxView*) {
  if (!activate) return;
  if (TavimorDocument* document = Document()) document->Doc().WriteTitleToProfile();
  CTavimorApp::Get().ActiveViewChanged(*this);
}

wxPrintout* CTavimorScrollView::OnCreatePrintout() {
  TavimorDocument* document = Document();
  return document ? new GraphPrintout(document->Doc()) : nullptr;
}

wxRect CTavimorScrollView::ClientRectOf(const CRect& page) const {
  const wxPoint a = ToClient({page.left, page.top});
  const wxPoint b = ToClient({page.right, page.bottom});
  wxRect r(wxPoint(std::min(a.x, b.x), std::min(a.y, b.y)), wxPoint(std::max(a.x, b.x), std::max(a.y, b.y)));
  return r.Inflate(static_cast<int>(ShownScale()) + 1);
}

void CTavimorScrollView::Invalidate(const std::vector<GraphInvalidation>& rects) {
  for (const GraphInvalidation& inv : rects) m_canvas->RefreshRect(ClientRectOf(inv.rect), inv.bErase);
}

void CTavimorScrollView::MouseMove(wxPoint client) {
  TavimorDocument* document = Document();
  if (!document) return;
  // Only the entries of the page shown have labels and markers to hit.
  Invalidate(TrackMouseHover(document->Doc(), m_hover, ToPage(client), false,
                             m_layout.CurrentEntries(document->Doc())));
}

void CTavimorScrollView::LeftDown(wxPoint client) {
  TavimorDocument* document = Document();
  if (!document || document->Doc().m_nGraphLButtonFlag != 0) return;
  const GraphClick click = SelectGraphTabOrAxis(document->Doc(), m_hover, ToPage(client));
  if (click.bRepaintAll) m_canvas->Refresh();
  if (click.nGraphType >= 0) {
    wxCommandEvent run(wxEVT_MENU, WxId(GraphTypeCommand(click.nGraphType)));
    OnGraphCommand(run);
  }
}

void CTavimorScrollView::RightDown(wxPoint client) {
  TavimorDocument* document = Document();
  if (!document) return;
  const GraphClick click =
      RightClickGraph(document->Doc(), m_hover, ToPage(client), m_layout.CurrentEntries(document->Doc()));
  Invalidate(click.invalidations);
  if (click.bAxisMenu) TrackPopup(0, client);
  if (click.nGraphType >= 0) {
    wxCommandEvent run(wxEVT_MENU, WxId(GraphTypeCommand(click.nGraphType)));
    OnGraphCommand(run);
    TrackPopup(1, client);
  }
}

void CTavimorScrollView::HoverAgainIfDue() {
  if (!m_bHoverAgain || !m_canvas) return;
  m_bHoverAgain = false;
  const wxPoint client = m_canvas->ScreenToClient(wxGetMousePosition());
  const wxMouseState mouse = wxGetMouseState();
  // Only where a move would hover: a pointer off the window, or a held button or key, hovers nothing.
  const bool hovers = wxRect(m_canvas->GetClientSize()).Contains(client) &&
                      !mouse.ButtonIsDown(wxMOUSE_BTN_ANY) && !mouse.ShiftDown() && !mouse.ControlDown();
  MouseMove(hovers ? client : wxPoint(-1000000, -1000000));
}

void CTavimorScrollView::LeftDoubleClick(wxPoint client) {
  TavimorDocument* document = Document();
  if (!document) return;
  // The entry under the pointer now, on the page shown now: a turn or a scroll since the last move of the
  // pointer put another entry there. A page turned to and not yet painted is laid out by its paint first.
  if (!m_layout.CurrentEntries(document->Doc())) m_canvas->Update();
  if (!m_layout.CurrentEntries(document->Doc())) return;
  MouseMove(client);
  if (m_hover.m_posLogHoverDate == CTavimorDoc::npos) return;
  const CTavimorDoc::LogPos pos = m_hover.m_posLogHoverDate;
  m_hover.m_posLogHoverDate = CTavimorDoc::npos;
  m_hover.m_pLogHoverDate = nullptr;
  document->Doc().EditLog2(FALSE, pos);
}

wxMenu* CTavimorScrollView::LoadGraphPopup(int nSubmenu) {
  return wxXmlResource::Get()->LoadMenu(nSubmenu == 0 ? wxS("210_0") : wxS("210_1"));
}

std::function<void(int, wxMenu&)>& CTavimorScrollView::PopupSeamForTest() {
  static std::function<void(int, wxMenu&)> seam;
  return seam;
}

void CTavimorScrollView::TrackPopup(int nSubmenu, wxPoint client) {
  std::unique_ptr<wxMenu> menu(LoadGraphPopup(nSubmenu));
  if (!menu) return;
  if (PopupSeamForTest()) {
    PopupSeamForTest()(nSubmenu, *menu);
    return;
  }
  // The chosen command goes through the window's own routing.
  m_canvas->PopupMenu(menu.get(), client);
}

void CTavimorScrollView::OnGraphCommand(wxCommandEvent& event) {
  TavimorDocument* document = Document();
  if (!document) return;
  CTavimorDoc& doc = document->Doc();
  const int nCommand = CommandOf(event.GetId());
  const int type = doc.m_nGraphTypeCurrent, from = CurrentGraphPage(doc);
  const unsigned after = RunGraphCommand(doc, nCommand);
  // A page turn lays out only the page left and the page shown; anything else, the whole book.
  const bool turn = IsGraphPageCommand(nCommand) && type == doc.m_nGraphTypeCurrent;
  if (after & kGraphAfterScroll) SetScrollSizes();
  if (after & kGraphAfterRepaint) {
    // What was under the pointer has moved or left the page: the page is shown without it, and the
    // pointer hovers again once the page is laid out.
    ForgetHoveredEntries(m_hover);
    m_bHoverAgain = true;
  }
  if (turn && (after & kGraphAfterRepaint)) {
    m_canvas->TurnPage(from, CurrentGraphPage(doc), m_hover, [&](wxDC& dc) {
      FollowScreen();
      m_dShownScale = Scale();
      WxPainter painter(dc, m_dShownScale);
      MeasureGraphPage(doc, painter, m_hover, COleDateTime::GetCurrentTime(), m_layout);
    });
  } else if (after & kGraphAfterRepaint) {
    m_canvas->Refresh();
  }
  // The toolbar's page buttons follow the page shown, drawn with it: the status panes' new texts draw the
  // window at once (the page among it). wx would ask for the buttons' state when idle, which after a turn
  // comes once the page ahead is drawn, a frame or two after the page.
  if (CMainFrame* frame = CTavimorApp::Get().MainFrame()) frame->UpdateToolbarButtons();
  RefreshStatus();
}

void CTavimorScrollView::OnUpdateGraphCommand(wxUpdateUIEvent& event) {
  TavimorDocument* document = Document();
  if (!document) return;
  const GraphCommandState state = GraphCommandStateOf(document->Doc(), CommandOf(event.GetId()));
  event.Enable(state.bEnabled);
  if (state.nCheck >= 0 && event.IsCheckable()) event.Check(state.nCheck == 1);
}

void CTavimorScrollView::OnUpdateAlwaysEnabled(wxUpdateUIEvent& event) { event.Enable(true); }

void CTavimorScrollView::OnGraphOption(wxCommandEvent&) {
  TavimorDocument* document = Document();
  if (!document) return;
  GraphOptionValues values = GraphOptionsOf(document->Doc());
  CGraphicWindowGraphOptionDlg dialog(nullptr, values);
  if (dialog.ShowModal() != wxID_OK) return;
  ApplyGraphOptions(document->Doc(), dialog.Values());
  ForgetHoveredEntries(m_hover);
  m_bHoverAgain = true;
  m_canvas->Refresh();
  RefreshStatus();
}

void CTavimorScrollView::OnAxisSetting(wxCommandEvent&) {
  TavimorDocument* document = Document();
  if (!document || !m_hover.m_pMesureLineSelect) return;
  m_hover.m_pMesureLineSelect->m_pMesureLineREF->EditMesureLine(
      [this](MesureLineDialogData& data) { return RunMesureLineDialog(m_canvas, data); });
  ApplyGraphAxisChanged(document->Doc());
  m_canvas->Refresh();
}

void CTavimorScrollView::OnAxisReset(wxCommandEvent&) {
  TavimorDocument* document = Document();
  if (!document || !m_hover.m_pMesureLineSelect) return;
  ResetGraphAxis(document->Doc(), *m_hover.m_pMesureLineSelect);
  m_canvas->Refresh();
}

void CTavimorScrollView::OnFilePrint(wxCommandEvent&) {
  wxPrintDialogData data(CTavimorApp::PageSetupData().GetPrintData());
  wxPrinter printer(&data);
  std::unique_ptr<wxPrintout> printout(OnCreatePrintout());
  if (printout && printer.Print(m_canvas, printout.get(), true))
    CTavimorApp::PageSetupData().SetPrintData(printer.GetPrintDialogData().GetPrintData());
}

void CTavimorScrollView::OnFilePrintPreview(wxCommandEvent&) {
  wxPrintDialogData data(CTavimorApp::PageSetupData().GetPrintData());
  auto* preview = new wxPrintPreview(OnCreatePrintout(), OnCreatePrintout(), &data);
  if (!preview->IsOk()) {
    delete preview;
    return;
  }
  auto* frame = new wxPreviewFrame(preview, CTavimorApp::Get().MainFrame(), wxS("印刷ﾌﾟﾚﾋﾞｭｰ"),
                                   wxDefaultPosition, wxSize(900, 1000));
  frame->Initialize();
  PlacePreview(*frame);
  CTavimorApp::Get().HoldOpensWhileShown(*frame);
  frame->Show();
  // Esc and Alt+C work at once: the preview disables every other window, but the window manager does
  // not always activate a window the program opens by itself, and the keys then went nowhere.
  frame->Raise();
  frame->SetFocus();
}
