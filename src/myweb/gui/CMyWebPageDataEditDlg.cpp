#include "myweb/gui/CMyWebPageDataEditDlg.h"

using M = CMyWebPageDataEditDlgModel;

CMyWebPageDataEditDlg::CMyWebPageDataEditDlg(wxWindow* parent, CMyWebPageDataEditDlgModel& model)
    : MyWebRecordEditDlg(parent, model,
                         {"199",
                          {{{"1491", &model.m_strPageTitle, M::kTitleMax},
                            {"1319", &model.m_strPageFileName, M::kFileNameMax},
                            {"1485", &model.m_strPageReport, M::kReportMax}}},
                          {{{"1493", &model.m_bYuukou},
                            {"1494", &model.m_bNewMark},
                            {"1501", &model.m_bJikanSyuukeiJogai},
                            {"1510", &model.m_bHidukeHyoujiJogai}}},
                          {"1498", "1492", "1474", "1362", "1322", "1462", "1464", "1466"},
                          M::kGazouTitleMax,
                          M::kGazouFileNameMax,
                          [&model] { return model.CheckInput(); }}) {}
