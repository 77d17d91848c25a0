#pragma once
// Entries for the numbering and alarm tests: periodic entries of a named maintenance spot with their
// alarm settings, and refuelling and driving entries with an odometer reading. The caller appends them
// in date order.
#include <memory>
#include <string>

#include "AppendEntry.h"
#include "document/CTavimorDoc.h"
#include "records/CKyuuyu.h"
#include "records/CSoukou.h"
#include "records/CTeikiOil.h"

namespace spotentries {

/// An oil change of the spot, with no alarm of its own unless the caller sets one.
inline CTeikiOil& AddOil(CTavimorDoc& doc, const COleDateTime& date, const std::string& spot,
                         const std::string& title = "", int nOdometer = 0) {
  CTeikiOil& e = AppendEntry<CTeikiOil>(doc, 2, 200, date, title, nOdometer);
  e.m_strAlarmItemName = spot;
  e.m_iAlarmSyubetu = 3;
  return e;
}

/// A partial refuelling (it closes no fuel-economy section).
inline CKyuuyu& AddKyuuyu(CTavimorDoc& doc, const COleDateTime& date, const std::string& title = "",
                          int nOdometer = 0) {
  return AppendEntry<CKyuuyu>(doc, 1, 202, date, title, nOdometer);
}

inline CSoukou& AddDrive(CTavimorDoc& doc, const COleDateTime& date, const std::string& title = "",
                         int nOdometer = 0) {
  return AppendEntry<CSoukou>(doc, 0, 204, date, title, nOdometer);
}

inline COleDateTime Day(int year, int month, int day) { return COleDateTime(year, month, day, 0, 0, 0); }

}  // namespace spotentries
