/*
 * Describes the page dialog to MyWebRecordEditDlg as data: the resource to load, which control
 * edits which model field, the length limits and the final check. The constructor body is empty
 * because the base class gets all it needs from this table. The base keeps working on the caller's
 * model, so no page data is stored here.
 */
#include "myweb/gui/CMyWebPageDataEditDlg.h"

namespace {

constexpr const char* kIdPageFileName = "1319";
constexpr const char* kIdGazouSansyou2 = "1322";
constexpr const char* kIdGazouSansyou1 = "1362";
constexpr const char* kIdGazouOpen = "1462";
constexpr const char* kIdGazouFolder1 = "1464";
constexpr const char* kIdGazouFolder2 = "1466";
constexpr const char* kIdGazouFile = "1474";
constexpr const char* kIdPageReport = "1485";
constexpr const char* kIdPageTitle = "1491";
constexpr const char* kIdGazouTitle = "1492";
constexpr const char* kIdYuukou = "1493";
constexpr const char* kIdNewMark = "1494";
constexpr const char* kIdGazouAri = "1498";
constexpr const char* kIdJikanSyuukeiJogai = "1501";
constexpr const char* kIdHidukeHyoujiJogai = "1510";

}  // namespace

using M = CMyWebPageDataEditDlgModel;

// The entries are matched by position, so the picture names must stay in the order check, title,
// file, choice 1, choice 2, open, folder 1, folder 2. The text and check entries hold addresses of
// model fields and the lambda holds a reference, so the model must outlive the dialog.
CMyWebPageDataEditDlg::CMyWebPageDataEditDlg(wxWindow* parent, CMyWebPageDataEditDlgModel& model)
    : MyWebRecordEditDlg(parent, model,
                         {"199",
                          {{{kIdPageTitle, &model.m_strPageTitle, M::kTitleMax},
                            {kIdPageFileName, &model.m_strPageFileName, M::kFileNameMax},
                            {kIdPageReport, &model.m_strPageReport, M::kReportMax}}},
                          {{{kIdYuukou, &model.m_bYuukou},
                            {kIdNewMark, &model.m_bNewMark},
                            {kIdJikanSyuukeiJogai, &model.m_bJikanSyuukeiJogai},
                            {kIdHidukeHyoujiJogai, &model.m_bHidukeHyoujiJogai}}},
                          {kIdGazouAri, kIdGazouTitle, kIdGazouFile, kIdGazouSansyou1, kIdGazouSansyou2,
                           kIdGazouOpen, kIdGazouFolder1, kIdGazouFolder2},
                          M::kGazouTitleMax,
                          M::kGazouFileNameMax,
                          [&model] { return model.CheckInput(); }}) {}
