/*
 * Keeps the list of shown pages and the set of initialised ones, and passes activation, Next and
 * Back to the page model concerned. FromPages fills the page members, the pages work on them, and
 * ToPages hands them back. Removing a page affects only the list and the set, so its values
 * survive and ToPages still writes them.
 */
#include "dialogs/CEditTeikiPSheetModel.h"

#include <algorithm>

#include "document/EditTeikiPages.h"

// The pages receive the sheet while it is being built. m_shown and m_created are declared after
// them, so a page constructor must not call into the sheet.
CEditTeikiPSheetModel::CEditTeikiPSheetModel()
    : m_pageEvent(*this), m_pageOil(*this), m_pageSeibi(*this), m_pageAlarm(*this), m_pageMoney(*this) {
  AddPage(Page::event);
}

// Each cast assigns only the value base of a page model, so whatever the derived model adds keeps
// its state.
void CEditTeikiPSheetModel::FromPages(const EditTeikiPages& pages) {
  static_cast<EditTeikiEventPage&>(m_pageEvent) = pages.m_aEventPage;
  static_cast<EditTeikiOilPage&>(m_pageOil) = pages.m_aOilPage;
  static_cast<EditSeibiPage&>(m_pageSeibi) = pages.m_aSeibiPage;
  static_cast<EditTeikiAlarmPage&>(m_pageAlarm) = pages.m_aAlarmPage;
  static_cast<EditTeikiMoneyPage&>(m_pageMoney) = pages.m_aMoneyPage;
}

void CEditTeikiPSheetModel::ToPages(EditTeikiPages& pages) const {
  pages.m_aEventPage = m_pageEvent;
  pages.m_aOilPage = m_pageOil;
  pages.m_aSeibiPage = m_pageSeibi;
  pages.m_aAlarmPage = m_pageAlarm;
  pages.m_aMoneyPage = m_pageMoney;
}

// The order of adding is the order of the wizard; a page already shown keeps its place.
void CEditTeikiPSheetModel::AddPage(Page page) {
  if (std::find(m_shown.begin(), m_shown.end(), page) == m_shown.end()) m_shown.push_back(page);
}

void CEditTeikiPSheetModel::RemovePage(Page page) {
  std::erase(m_shown, page);
  m_created.erase(page);  // its window goes; the members stay
}

CEditTeikiPSheetModel::Page CEditTeikiPSheetModel::Page2OfKind() const {
  return m_pageEvent.m_nTeikiSeibiFlg == 0 && m_pageEvent.m_nTeikiType == 0 ? Page::oil : Page::seibi;
}

// With event, oil and alarm shown, oil gives alarm and alarm gives itself. A page not shown also
// gives itself.
CEditTeikiPSheetModel::Page CEditTeikiPSheetModel::NextOf(Page page) const {
  const auto it = std::find(m_shown.begin(), m_shown.end(), page);
  return it == m_shown.end() || it + 1 == m_shown.end() ? page : *(it + 1);
}

CEditTeikiPSheetModel::Page CEditTeikiPSheetModel::PrevOf(Page page) const {
  const auto it = std::find(m_shown.begin(), m_shown.end(), page);
  return it == m_shown.end() || it == m_shown.begin() ? page : *(it - 1);
}

void CEditTeikiPSheetModel::Activate(Page page) {
  // insert reports true only for a page not yet in the set, so initialisation runs once until
  // RemovePage erases the entry.
  const bool fresh = m_created.insert(page).second;
  switch (page) {
    case Page::event:
      if (fresh) m_pageEvent.OnInitDialog();
      break;
    case Page::oil:
      if (fresh) m_pageOil.OnInitDialog();
      break;
    case Page::seibi:
      if (fresh) m_pageSeibi.OnInitDialog();
      break;
    case Page::alarm:
      if (fresh) m_pageAlarm.OnInitDialog();
      // Runs at every activation, and after OnInitDialog when the page is new.
      m_pageAlarm.OnSetActive();
      break;
    case Page::money:
      if (fresh) m_pageMoney.OnInitDialog();
      break;
  }
}

bool CEditTeikiPSheetModel::OnWizardNext(Page page) {
  switch (page) {
    case Page::event: return m_pageEvent.OnWizardNext();
    case Page::oil: return m_pageOil.OnWizardNext();
    case Page::seibi: return m_pageSeibi.OnWizardNext();
    case Page::alarm: return m_pageAlarm.OnWizardNext();
    case Page::money: return true;
  }
  return true;
}

bool CEditTeikiPSheetModel::OnWizardBack(Page page) {
  if (page == Page::alarm) return m_pageAlarm.OnWizardBack();
  return true;
}

void CEditTeikiPSheetModel::HandSpotToAlarmPage(const std::string& strSeibiKasyo) {
  // Stored in both cases, and before Recompute runs.
  m_pageAlarm.m_strSeibiKasyo = strSeibiKasyo;
  if (m_pageEvent.m_bAlarmPPageLinked == 1)
    m_pageAlarm.Recompute(true);
  else
    m_pageEvent.m_bAlarmSetteiLoaded = 0;
}
