/*
 * Copies, saves and loads one group of the home page and looks after its list of pages. The group
 * owns its pages; saving writes them ahead of its own fields, and loading replaces them. A new
 * field has to be added to the assignment and to both halves of Serialize.
 */
#include "myweb/CMyWebGroupData.h"

#include "myweb/SpanArchive.h"

TAV_IMPLEMENT_SERIAL(CMyWebGroupData, 1)

CMyWebGroupData& CMyWebGroupData::operator=(const CMyWebGroupData& src) {
  if (this == &src) return *this;
  // m_MyWebPageDataList is not copied: the target keeps its own pages and takes over the other
  // fields.
  m_dtKousinNichiji = src.m_dtKousinNichiji;
  m_nSelectPageIndex = src.m_nSelectPageIndex;
  m_nNextPageNo = src.m_nNextPageNo;
  m_strGroupTitle = src.m_strGroupTitle;
  m_strGroupFileName = src.m_strGroupFileName;
  m_strYobi1 = src.m_strYobi1;
  m_strYobi2 = src.m_strYobi2;
  m_strYobi3 = src.m_strYobi3;
  m_strYobi4 = src.m_strYobi4;
  m_strGazouTitle = src.m_strGazouTitle;
  m_strGazouFileName = src.m_strGazouFileName;
  m_strComment = src.m_strComment;
  m_bYuukou = src.m_bYuukou;
  m_bNewMark = src.m_bNewMark;
  m_bGazouAri = src.m_bGazouAri;
  m_nPageCountNo = src.m_nPageCountNo;
  m_nGroupNo = src.m_nGroupNo;
  m_dtKikanStart = src.m_dtKikanStart;
  m_dtKikanEnd = src.m_dtKikanEnd;
  m_spanGoukeiJikan = src.m_spanGoukeiJikan;
  m_bJikanSyuukeiJogai = src.m_bJikanSyuukeiJogai;
  m_bHidukeHyoujiJogai = src.m_bHidukeHyoujiJogai;
  m_nYobi = src.m_nYobi;
  return *this;
}

// Resets through the assignment above, so the page list survives.
void CMyWebGroupData::Init() { *this = CMyWebGroupData(); }

void CMyWebGroupData::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    // The fields carry no names in the archive, so reading must follow this exact order, with the
    // page list before the version number.
    ar.WriteObjectList(m_MyWebPageDataList);
    ar << static_cast<WORD>(1);
    ar << m_nNextPageNo;
    ar << m_strGroupTitle << m_strGroupFileName << m_strYobi1 << m_strYobi2 << m_strYobi3 << m_strYobi4
       << m_strGazouTitle << m_strGazouFileName << m_strComment;
    ar << m_bYuukou << m_bNewMark << m_bGazouAri << m_nPageCountNo << m_nGroupNo;
    ar << m_dtKikanStart << m_dtKikanEnd;
    WriteDateTimeSpan(ar, m_spanGoukeiJikan);
    ar << m_bJikanSyuukeiJogai << m_bHidukeHyoujiJogai;
    // The length of m_nYobi is not stored; changing it would shift the values read after it.
    for (int v : m_nYobi) ar << v;
    ar << m_nSelectPageIndex;
    ar << m_dtKousinNichiji;
  } else {
    m_MyWebPageDataList = ar.ReadObjectList<CMyWebPageData>();
    WORD version = 0;
    // Must be read even though no branch depends on it, or the following fields would be out of
    // step.
    ar >> version;
    ar >> m_nNextPageNo;
    ar >> m_strGroupTitle >> m_strGroupFileName >> m_strYobi1 >> m_strYobi2 >> m_strYobi3 >> m_strYobi4 >>
        m_strGazouTitle >> m_strGazouFileName >> m_strComment;
    ar >> m_bYuukou >> m_bNewMark >> m_bGazouAri >> m_nPageCountNo >> m_nGroupNo;
    ar >> m_dtKikanStart >> m_dtKikanEnd;
    ReadDateTimeSpan(ar, m_spanGoukeiJikan);
    ar >> m_bJikanSyuukeiJogai >> m_bHidukeHyoujiJogai;
    for (int& v : m_nYobi) ar >> v;
    ar >> m_nSelectPageIndex;
    ar >> m_dtKousinNichiji;
  }
}

// pExcept is the page being edited, which may keep its own title; with nullptr the whole list is
// compared.
bool CMyWebGroupData::IsPageTitleUsed(std::string_view strTitle, const CMyWebPageData* pExcept) const {
  for (const auto& page : m_MyWebPageDataList)
    if (page.get() != pExcept && page->m_strPageTitle == strTitle) return true;
  return false;
}

// Searches this group alone, whereas PlanOutput compares file names across groups.
bool CMyWebGroupData::IsPageFileNameUsed(std::string_view strFileName, const CMyWebPageData* pExcept) const {
  for (const auto& page : m_MyWebPageDataList)
    if (page.get() != pExcept && page->m_strPageFileName == strFileName) return true;
  return false;
}

// Takes ownership and stamps the page with the current time. pPage must not be null, and the page
// counters of the group are left to the caller.
void CMyWebGroupData::AddPage(std::unique_ptr<CMyWebPageData> pPage) {
  pPage->m_dtKousinNichiji = COleDateTime::GetCurrentTime();
  m_MyWebPageDataList.push_back(std::move(pPage));
}

void RegisterMyWebClasses(ClassRegistry& registry) {
  registry.Add(CMyWebPageSectionData::StaticClassInfo());
  registry.Add(CMyWebPageData::StaticClassInfo());
  registry.Add(CMyWebGroupData::StaticClassInfo());
}
