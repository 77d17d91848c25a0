/*
 * Resets a section and moves it to and from an archive. Storing and loading are two hand-written
 * halves of one format, and nothing in it marks where a field begins, so both halves must name the
 * same fields in the same order.
 */
#include "myweb/CMyWebPageSectionData.h"

#include "myweb/SpanArchive.h"

TAV_IMPLEMENT_SERIAL(CMyWebPageSectionData, 1)

void CMyWebPageSectionData::Init() { *this = CMyWebPageSectionData(); }

void CMyWebPageSectionData::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    // Loading reads this WORD only to get past it, so a changed number alone does not make older
    // data load differently.
    ar << static_cast<WORD>(1);
    ar << m_strSectionTitle << m_strGazouTitle << m_strGazouFileName << m_strSectionReport;
    ar << m_bYuukou << m_bNewMark << m_bGazouAri;
    WriteDateTimeSpan(ar, m_spanSyoyouJikan);
    ar << m_bJikanSyuukeiJogai << m_nYobi2;
    // The link count of 5 is not stored. Another kLinkCount would shift the reading of every field
    // after the links in existing data.
    for (int i = 0; i < kLinkCount; ++i) ar << m_strLinkURL[i] << m_strLinkTitle[i] << m_bLinkYuukou[i];
    ar << m_nLinkCount << m_nCountInPage << m_nCountInGroup << m_nCountInLog << m_nCountAll;
    ar << m_strLogEventTitle << m_dtLogEventDate << m_lLogOdometer << m_wYobi << m_nLogCountALL;
    ar << m_dtKousinNichiji;
    // The target page's fields come near the end here although the class declares them first; the
    // stream order counts, not the declaration order.
    ar << m_strGroupTitleInPageSection << m_strGroupFileNameInPageSection << m_strWebPageTitleInPageSection
       << m_strWebPageFileNameInPageSection;
    ar << m_nPageNoInPageSection << m_nPageNoInGroupInPageSection << m_nGroupNoInPageSection << m_nYobi1;
  } else {
    WORD version = 0;
    ar >> version;
    ar >> m_strSectionTitle >> m_strGazouTitle >> m_strGazouFileName >> m_strSectionReport;
    ar >> m_bYuukou >> m_bNewMark >> m_bGazouAri;
    ReadDateTimeSpan(ar, m_spanSyoyouJikan);
    ar >> m_bJikanSyuukeiJogai >> m_nYobi2;
    for (int i = 0; i < kLinkCount; ++i) ar >> m_strLinkURL[i] >> m_strLinkTitle[i] >> m_bLinkYuukou[i];
    ar >> m_nLinkCount >> m_nCountInPage >> m_nCountInGroup >> m_nCountInLog >> m_nCountAll;
    ar >> m_strLogEventTitle >> m_dtLogEventDate >> m_lLogOdometer >> m_wYobi >> m_nLogCountALL;
    ar >> m_dtKousinNichiji;
    ar >> m_strGroupTitleInPageSection >> m_strGroupFileNameInPageSection >> m_strWebPageTitleInPageSection >>
        m_strWebPageFileNameInPageSection;
    ar >> m_nPageNoInPageSection >> m_nPageNoInGroupInPageSection >> m_nGroupNoInPageSection >> m_nYobi1;
  }
}
