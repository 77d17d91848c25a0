#pragma once
// A maintenance wizard without windows over a private data folder: the pages filled as the document
// fills them, "MyEvent.dat" and "AlarmData.dat" written by hand, and the pages shown in turn.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "dialogs/CEditTeikiPSheetModel.h"
#include "document/EditTeikiPages.h"
#include "settings/CSetteiAlarmFile.h"
#include "settings/CSetteiEventFile.h"
#include "support/TestEnv.h"

class TeikiWizardTest : public ::testing::Test {
 public:
  using Page = CEditTeikiPSheetModel::Page;

  /// The pages of an entry as the document fills them: kind and flag, new or existing, its date and
  /// reading; an existing entry is the newest of its spot unless told.
  static EditTeikiPages Entry(int nTeikiType, int nFlg, bool bShinki, const COleDateTime& day, int nOdometer,
                              bool bSaisin = true) {
    EditTeikiPages pages;
    EditTeikiEventPage& ev = pages.m_aEventPage;
    ev.m_bShinki = bShinki ? 1 : 0;
    ev.m_nTeikiType = nTeikiType;
    ev.m_nTeikiSeibiFlg = nFlg;
    ev.m_timeHiduke = day;
    ev.m_nOdometer = nOdometer;
    pages.m_aAlarmPage.m_bSaisinLog = bSaisin ? 1 : 0;
    if (!bShinki) pages.m_aSeibiPage.m_nSeibiKasyoSyubetu = nFlg == 1 ? 20 : nTeikiType;
    return pages;
  }

 protected:
  /// A wizard over the pages with page 1 shown.
  void Open(const EditTeikiPages& pages) {
    sheet = std::make_unique<CEditTeikiPSheetModel>();
    sheet->FromPages(pages);
    sheet->Activate(Page::event);
  }
  /// Next from the page shown; the next page is shown when the page lets go.
  bool Next(Page from) {
    if (!sheet->OnWizardNext(from)) return false;
    sheet->Activate(sheet->NextOf(from));
    return true;
  }
  bool Back(Page from) {
    if (!sheet->OnWizardBack(from)) return false;
    sheet->Activate(sheet->PrevOf(from));
    return true;
  }
  /// "MyEvent.dat" with these events (date, reading, title) in this order.
  static void Events(const std::vector<std::tuple<COleDateTime, int, std::string>>& events) {
    CSetteiEventFile file;
    for (const auto& [day, odometer, title] : events) {
      auto ev = std::make_unique<CSetteiEventData>();
      ev->m_dtEventDate = day;
      ev->m_iOdometer = odometer;
      ev->m_strEventTitle = title;
      file.m_SetteiEventDataList.push_back(std::move(ev));
    }
    file.SaveSetteiFile();
  }
  /// The stored spot of that name (a copy), or none.
  static std::unique_ptr<CSetteiAlarmData> StoredSpot(const std::string& name) {
    CSetteiAlarmFile file;
    const CSetteiAlarmData* spot = file.FindByName(name);
    return spot ? std::make_unique<CSetteiAlarmData>(*spot) : nullptr;
  }
  CEditTeikiAlarmPPageModel& Alarm() { return sheet->m_pageAlarm; }
  CEditTeikiPPageModel& Event() { return sheet->m_pageEvent; }

  testenv::TempHome home;
  testenv::MessageRecorder messages;
  testenv::FixedClock clock{COleDateTime(2024, 12, 10, 9, 30, 0)};
  std::unique_ptr<CEditTeikiPSheetModel> sheet;
};
