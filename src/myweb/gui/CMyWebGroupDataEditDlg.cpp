#include "myweb/gui/CMyWebGroupDataEditDlg.h"

using M = CMyWebGroupDataEditDlgModel;

CMyWebGroupDataEditDlg::CMyWebGroupDataEditDlg(wxWindow* parent, CMyWebGroupDataEditDlgModel& model)
    : MyWebRecordEditDlg(parent, model,
                         {"198",
                          {{{"1481", &model.m_strGroupTitle, M::kTitleMax},
                            {"1319", &model.m_strGroupFileName, M::kFileNameMax},
                            {"1485", &model.m_strComment, M::kCommentMax}}},
                          {{{"1483", &model.m_bYuukou},
                            {"1484", &model.m_bNewMark},
                            {"1500", &model.m_bJikanSyuukeiJogai},
                            {"1509", &model.m_bHidukeHyoujiJogai}}},
                          {"1496", "1482", "1474", "1362", "1322", "1495", "1462", "1464"},
                          M::kGazouTitleMax,
                          M::kGazouFileNameMax,
                          [&model] { return model.CheckInput(); }}) {}
