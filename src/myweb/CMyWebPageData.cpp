/*
 * Copies, resets and archives one page record. The archive holds bare values in a fixed order, so
 * the storing and loading halves of Serialize must list the same fields in the same sequence. A
 * new field has to be added to operator= and to both halves, because Init also works through
 * operator=.
 */
#include "myweb/CMyWebPageData.h"

#include "myweb/SpanArchive.h"

TAV_IMPLEMENT_SERIAL(CMyWebPageData, 1)

CMyWebPageData& CMyWebPageData::operator=(const CMyWebPageData& src) {
  if (this == &src) return *this;
  m_strPageTitle = src.m_strPageTitle;
  m_strPageFileName = src.m_strPageFileName;
  m_strYobi1 = src.m_strYobi1;
  m_strYobi2 = src.m_strYobi2;
  m_strYobi3 = src.m_strYobi3;
  m_strYobi4 = src.m_strYobi4;
  m_strGazouTitle = src.m_strGazouTitle;
  m_strGazouFileName = src.m_strGazouFileName;
  m_strPageComment = src.m_strPageComment;
  m_strPageReport = src.m_strPageReport;
  m_bYuukou = src.m_bYuukou;
  m_bNewMark = src.m_bNewMark;
  m_bGazouAri = src.m_bGazouAri;
  m_nPageNo = src.m_nPageNo;
  m_nPageNoInGroup = src.m_nPageNoInGroup;
  m_nGroupNo = src.m_nGroupNo;
  m_dtKikanStart = src.m_dtKikanStart;
  m_dtKikanEnd = src.m_dtKikanEnd;
  m_spanGoukeiJikan = src.m_spanGoukeiJikan;
  m_bJikanSyuukeiJogai = src.m_bJikanSyuukeiJogai;
  m_bHidukeHyoujiJogai = src.m_bHidukeHyoujiJogai;
  m_nYobi = src.m_nYobi;
  m_strOyaGroupTitle = src.m_strOyaGroupTitle;
  m_strOyaGroupFileName = src.m_strOyaGroupFileName;
  return *this;
}

// Assigns a default page through operator=, which skips the section list; that is why the sections
// survive a reset.
void CMyWebPageData::Init() {
  *this = CMyWebPageData();
  m_dtKousinNichiji = COleDateTime();  // the copy above leaves it as it was
}

void CMyWebPageData::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteObjectList(m_MyWebPageSectionDataList);
    ar << static_cast<WORD>(1);
    ar << m_strPageTitle << m_strPageFileName << m_strYobi1 << m_strYobi2 << m_strYobi3 << m_strYobi4
       << m_strGazouTitle << m_strGazouFileName << m_strPageComment << m_strPageReport;
    ar << m_bYuukou << m_bNewMark << m_bGazouAri << m_nPageNo << m_nPageNoInGroup << m_nGroupNo;
    ar << m_dtKikanStart << m_dtKikanEnd;
    WriteDateTimeSpan(ar, m_spanGoukeiJikan);
    ar << m_bJikanSyuukeiJogai << m_bHidukeHyoujiJogai;
    // No count is stored, so the array's size is part of the format: with another size, every
    // later field would be read from the wrong place.
    for (int v : m_nYobi) ar << v;
    ar << m_strOyaGroupTitle << m_strOyaGroupFileName;
    // Stored although operator= leaves it out: a reloaded page keeps its update time, a copied one
    // does not take it over.
    ar << m_dtKousinNichiji;
  } else {
    // Reads straight into this page. CMyWebGroupFile::Serialize gathers the new groups in a local
    // list and puts them in place only after its last read.
    m_MyWebPageSectionDataList = ar.ReadObjectList<CMyWebPageSectionData>();
    WORD version = 0;
    // The value is not used, but it must be taken out so that the texts after it line up.
    ar >> version;
    ar >> m_strPageTitle >> m_strPageFileName >> m_strYobi1 >> m_strYobi2 >> m_strYobi3 >> m_strYobi4 >>
        m_strGazouTitle >> m_strGazouFileName >> m_strPageComment >> m_strPageReport;
    ar >> m_bYuukou >> m_bNewMark >> m_bGazouAri >> m_nPageNo >> m_nPageNoInGroup >> m_nGroupNo;
    ar >> m_dtKikanStart >> m_dtKikanEnd;
    ReadDateTimeSpan(ar, m_spanGoukeiJikan);
    ar >> m_bJikanSyuukeiJogai >> m_bHidukeHyoujiJogai;
    for (int& v : m_nYobi) ar >> v;
    ar >> m_strOyaGroupTitle >> m_strOyaGroupFileName;
    ar >> m_dtKousinNichiji;
  }
}
