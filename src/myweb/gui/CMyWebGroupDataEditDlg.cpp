/*
 * Ties the controls of the group edit dialog to the fields of its model. All the work is left to
 * MyWebRecordEditDlg, which receives a table of control names, field addresses, length limits and
 * the input check; the code here only fills that table.
 */
#include "myweb/gui/CMyWebGroupDataEditDlg.h"

namespace {

constexpr const char* kIdGroupFileName = "1319";
constexpr const char* kIdGazouSansyou2 = "1322";
constexpr const char* kIdGazouSansyou1 = "1362";
constexpr const char* kIdGazouFolder1 = "1462";
constexpr const char* kIdGazouFolder2 = "1464";
constexpr const char* kIdGazouFile = "1474";
constexpr const char* kIdGroupTitle = "1481";
constexpr const char* kIdGazouTitle = "1482";
constexpr const char* kIdYuukou = "1483";
constexpr const char* kIdNewMark = "1484";
constexpr const char* kIdComment = "1485";
constexpr const char* kIdGazouOpen = "1495";
constexpr const char* kIdGazouAri = "1496";
constexpr const char* kIdJikanSyuukeiJogai = "1500";
constexpr const char* kIdHidukeHyoujiJogai = "1509";

}  // namespace

using M = CMyWebGroupDataEditDlgModel;

// The table holds addresses of the model's fields and the check holds a reference to the model, so
// the model must outlive the dialog. The entries are matched by position: the eight picture
// controls in particular must stay in the order the base expects, because they are all plain
// strings and the compiler would not notice a swap.
CMyWebGroupDataEditDlg::CMyWebGroupDataEditDlg(wxWindow* parent, CMyWebGroupDataEditDlgModel& model)
    : MyWebRecordEditDlg(parent, model,
                         {"198",
                          {{{kIdGroupTitle, &model.m_strGroupTitle, M::kTitleMax},
                            {kIdGroupFileName, &model.m_strGroupFileName, M::kFileNameMax},
                            {kIdComment, &model.m_strComment, M::kCommentMax}}},
                          {{{kIdYuukou, &model.m_bYuukou},
                            {kIdNewMark, &model.m_bNewMark},
                            {kIdJikanSyuukeiJogai, &model.m_bJikanSyuukeiJogai},
                            {kIdHidukeHyoujiJogai, &model.m_bHidukeHyoujiJogai}}},
                          {kIdGazouAri, kIdGazouTitle, kIdGazouFile, kIdGazouSansyou1, kIdGazouSansyou2,
                           kIdGazouOpen, kIdGazouFolder1, kIdGazouFolder2},
                          M::kGazouTitleMax,
                          M::kGazouFileNameMax,
                          [&model] { return model.CheckInput(); }}) {}
