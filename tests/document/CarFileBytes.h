#pragma once
// The document part of a .car file built by hand, row by row, from the file's table of values: every
// row at a new document's default unless the test sets it in HandDoc.
#include <array>
#include <cstdint>
#include <string>

#include "support/TestEnv.h"

namespace carfile {

using testenv::Bytes;

constexpr double kEmptyDate = -657434.0;  // 100-01-01 00:00:00

/// The values a test may set; everything else is a new document's default.
struct HandDoc {
  std::uint16_t version = 1;
  std::uint16_t tabCurFocus = 0;
  int graphTypeCurrent = 0;
  int alarmListRows = 5;
  std::array<int, 4> tabSlot0{};  // the first tab's top rows and scroll places: alarm list, entry list
  std::array<int, 3> browseLimits{100, 100, 100};  // driving graph, economy graph, table
  int economyTotalsTab = 0;
  int moneyLineTab = 0;
  std::array<int, 2> moneyTotalsTabs{};  // kinds, totals
  int drivingTotalsTab = 0;
  std::int32_t oldestLogStatus = 0;  // status of the oldest-entry date
  std::array<int, 3> reserved21{1, 1, 1};
  std::array<int, 4> reserved24{};
  std::array<int, 2> reserved29{};
  int reserved32 = 0;
  std::array<int, 4> rect39{};
  std::array<int, 4> rect40{};
  std::array<int, 4> rect42{};
  std::array<int, 5> reserved52{};
  std::array<int, 8> reserved58{};
  std::string carDescription;  // code page 932 bytes
  int reserved60 = 0;
  int reserved61First = 0;
  int row62FirstInt = 0;
  double row62FirstDouble = 0.0;
  std::string row62FirstText;   // code page 932 bytes
  std::string reserved63First;  // code page 932 bytes
  int reserved65 = 0;
  // The three status texts (code page 932 bytes); empty in a new document until its first recalculation.
  std::string kingakuText;
  std::string nenpiText;
  std::string soukouText;
};

/// The status texts of a record book without entries, as every recalculation of one writes them.
inline HandDoc EmptyBookTexts(HandDoc d = {}) {
  d.kingakuText = "\x8d\x87\x8c\x76\x8b\xe0\x8a\x7a : 0 \x89\x7e";  // 合計金額 : 0 円
  // 燃費:平均--.--Km/L 悪--.--Km/L 好--.--Km/L
  d.nenpiText = "\x94\x52\x94\xef:\x95\xbd\x8b\xcf--.--Km/L \x88\xab--.--Km/L \x8d\x44--.--Km/L";
  d.soukouText = "\x95\xbd\x8b\xcf\x91\x96\x8d\x73\x8b\x97\x97\xa3 : 0Km";  // 平均走行距離 : 0Km
  return d;
}

inline void Rect(Bytes& b, const std::array<int, 4>& r) {
  for (int v : r) b.i32(v);
}

/// Rows 1 to 55.
inline void RowsTo55(Bytes& b, const HandDoc& d = {}) {
  b.u16(d.version);
  b.u16(d.tabCurFocus);
  b.i32(0).i32(0).i32(0).i32(0);  // the four alarm counts
  b.i32(0);                       // acknowledged alarms shown
  b.i32(d.alarmListRows);         // alarm-list rows
  b.u16(2);                       // element type of the next maintenance entry
  b.i32(10);                      // default driving distance
  for (int v : d.tabSlot0) b.i32(v);
  for (int k = 1; k < 20; ++k) b.i32(0).i32(0).i32(0).i32(0);
  b.i32(16).i32(24);
  b.str("DefaultCarNameForBrawse").str("DefaultCarNameForMyWeb");
  b.i32(d.browseLimits[0]).i32(d.browseLimits[1]).i32(1).i32(d.browseLimits[2]);  // SVG before the table
  b.i32(0);  // detailed fuel-economy totals
  for (int v : d.reserved21) b.i32(v);
  b.i32(0).i32(d.economyTotalsTab);  // totals dirty, economy totals tab
  for (int v : d.reserved24) b.i32(v);
  b.i32(0).i32(0).i32(d.moneyLineTab).i32(0);  // the two tool windows: switches, tab, state
  for (int v : d.reserved29) b.i32(v);
  b.i32(0).i32(0).i32(d.reserved32).i32(1).i32(1).i32(0);  // home-page options with the reserved int
  Rect(b, {0, 0, 0, 0});                                   // money-line window
  b.i32(d.moneyTotalsTabs[0]).i32(d.moneyTotalsTabs[1]);   // money totals tabs
  Rect(b, d.rect39);
  Rect(b, d.rect40);
  b.i32(d.drivingTotalsTab);  // driving totals tab
  Rect(b, d.rect42);
  Rect(b, {0, 0, 0, 0});
  Rect(b, {0, 0, 0, 0});
  b.date(kEmptyDate, d.oldestLogStatus).date(kEmptyDate);
  b.i32(0);  // entry count
  for (int i = 0; i < 10; ++i) b.f64(0.0);
  b.i32(0).i32(0);  // fuel money, distance
  b.i32(0);         // graph mode
  for (int v : d.reserved52) b.i32(v);
  b.i32(0);  // left-button flag
  b.i32(d.graphTypeCurrent);
  for (int k = 0; k < 20; ++k) b.i32(1).i32(1);
}

/// Row 56 at its defaults: ints 7 to 12, 3, 1, 2, 6, 5 are 1, ints 13 to 19 are 0, four empty texts.
inline void DefaultOptionBlock(Bytes& b) {
  for (int i = 0; i < 11; ++i) b.i32(1);
  for (int i = 0; i < 7; ++i) b.i32(0);
  for (int i = 0; i < 4; ++i) b.str("");
}

/// Rows 57 to 65.
inline void Rows57To65(Bytes& b, const HandDoc& d = {}) {
  for (int i = 0; i < 4; ++i) b.f64(0.0);
  b.i32(0).i32(0).i32(0).f64(0.0).i32(0);
  b.str("").str("").str("").str(d.kingakuText).str("").str(d.nenpiText).str(d.soukouText);
  for (int v : d.reserved58) b.i32(v);
  b.str(d.carDescription);
  b.i32(d.reserved60);
  b.i32(d.reserved61First);
  for (int i = 1; i < 50; ++i) b.i32(0);
  b.i32(d.row62FirstInt).i32(0).f64(d.row62FirstDouble).i32(0).str(d.row62FirstText);
  for (int i = 1; i < 100; ++i) b.i32(0).i32(0).f64(0.0).i32(0).str("");
  b.str(d.reserved63First);
  for (int i = 1; i < 30; ++i) b.str("");
  b.i32(0).i32(d.reserved65);
}

/// Rows 1 to 65.
inline std::string DocumentRows(const HandDoc& d = {}) {
  Bytes b;
  RowsTo55(b, d);
  DefaultOptionBlock(b);
  Rows57To65(b, d);
  return b.data();
}

}  // namespace carfile
