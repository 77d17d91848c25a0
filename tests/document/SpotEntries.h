#pragma once
// Entries for the numbering and alarm tests: periodic entries of a named maintenance spot with their
// alarm settings, and refuelling and driving entries with an odometer reading. The caller appends them
// in date order.
#include <memory>
#include <string>

#include "document/CTavimorDoc.h"
#include "records/CKyuuyu.h"
#include "records/CSoukou.h"
#include "records/CTeikiOil.h"

namespace spotentries {

/// An oil change of the spot, with no alarm of its own unless the caller sets one.
inline CTeikiOil& AddOil(CTavimorDoc& doc, const COleDateTime& date, const std::string& spot,
                         const std::string& title = "", int nOdometer = 0) {
  auto e = std::make_unique<CTeikiOil>();
  e->m_wLogElementType = 2;
  e->m_wLogSyubetu = 200;
  e->m_dtEventDate = date;
  e->m_strEventTitle = title;
  e->m_nOdometer = nOdometer;
  e->m_strAlarmItemName = spot;
  e->m_iAlarmSyubetu = 3;
  auto& ref = *e;
  doc.m_LogList.push_back(std::move(e));
  return ref;
}

/// A partial refuelling (it closes no fuel-economy section).
inline CKyuuyu& AddKyuuyu(CTavimorDoc& doc, const COleDateTime& date, const std::string& title = "",
                          int nOdometer = 0) {
  auto e = std::make_unique<CKyuuyu>();
  e->m_wLogElementType = 1;
  e->m_wLogSyubetu = 202;
  e->m_dtEventDate = date;
  e->m_strEventTitle = title;
  e->m_nOdometer = nOdometer;
  auto& ref = *e;
  doc.m_LogList.push_back(std::move(e));
  return ref;
}

inline CSoukou& AddDrive(CTavimorDoc& doc, const COleDateTime& date, const std::string& title = "",
                         int nOdometer = 0) {
  auto e = std::make_unique<CSoukou>();
  e->m_wLogElementType = 0;
  e->m_wLogSyubetu = 204;
  e->m_dtEventDate = date;
  e->m_strEventTitle = title;
  e->m_nOdometer = nOdometer;
  auto& ref = *e;
  doc.m_LogList.push_back(std::move(e));
  return ref;
}

inline COleDateTime Day(int year, int month, int day) { return COleDateTime(year, month, day, 0, 0, 0); }

}  // namespace spotentries
