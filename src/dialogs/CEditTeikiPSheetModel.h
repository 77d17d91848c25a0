#pragma once
// The maintenance wizard without its windows: the five pages it may show, which four of them are shown
// now, and whose window exists (a page's initialisation runs when it is first shown after being
// added). The pages reach each other through the sheet, never through windows.
#include <functional>
#include <set>
#include <vector>

#include "dialogs/CEditSeibiPPageModel.h"
#include "dialogs/CEditTeikiAlarmPPageModel.h"
#include "dialogs/CEditTeikiMoneyPPageModel.h"
#include "dialogs/CEditTeikiOilPPageModel.h"
#include "dialogs/CEditTeikiPPageModel.h"

struct EditTeikiPages;

class CEditTeikiPSheetModel {
 public:
  enum class Page { event, oil, seibi, alarm, money };

  /// Holds the event page alone.
  CEditTeikiPSheetModel();
  CEditTeikiPSheetModel(const CEditTeikiPSheetModel&) = delete;
  CEditTeikiPSheetModel& operator=(const CEditTeikiPSheetModel&) = delete;

  /// The document's values into the pages' members, and back after the finish button.
  void FromPages(const EditTeikiPages& pages);
  void ToPages(EditTeikiPages& pages) const;

  void AddPageOil() { AddPage(Page::oil); }
  void AddPageSeibi() { AddPage(Page::seibi); }
  void AddPageAlarm() { AddPage(Page::alarm); }
  void AddPageMoney() { AddPage(Page::money); }
  void RemovePageOil() { RemovePage(Page::oil); }
  void RemovePageSeibi() { RemovePage(Page::seibi); }
  void RemovePageAlarm() { RemovePage(Page::alarm); }
  void RemovePageMoney() { RemovePage(Page::money); }

  /// The pages shown, in order.
  const std::vector<Page>& ShownPages() const { return m_shown; }
  /// Page 2 for the kind and flag page 1 shows now (before its Next has replaced the pages).
  Page Page2OfKind() const;
  /// The page after and before one shown; the page itself at either end.
  Page NextOf(Page page) const;
  Page PrevOf(Page page) const;
  /// The page becomes the shown one: its initialisation when its window is new, then its activation.
  void Activate(Page page);
  /// Whether the page has been initialised since it was last added.
  bool IsCreated(Page page) const { return m_created.contains(page); }

  /// Leaving a page forward or back: false when the page refuses and stays.
  bool OnWizardNext(Page page);
  bool OnWizardBack(Page page);

  /// A new maintenance spot from page 2 for the alarm page: taken at once while the alarm page is
  /// linked, otherwise its defaults are marked not loaded.
  void HandSpotToAlarmPage(const std::string& strSeibiKasyo);

  CEditTeikiPPageModel m_pageEvent;
  CEditTeikiOilPPageModel m_pageOil;
  CEditSeibiPPageModel m_pageSeibi;
  CEditTeikiAlarmPPageModel m_pageAlarm;
  CEditTeikiMoneyPPageModel m_pageMoney;

 private:
  void AddPage(Page page);
  void RemovePage(Page page);

  std::vector<Page> m_shown;
  std::set<Page> m_created;
};
