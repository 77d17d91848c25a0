#pragma once
// The totals records' stored bytes written down by hand, field by field in file order, each field with
// a value of its own so that two swapped fields show.
#include <cstdint>
#include <string>

#include "support/TestEnv.h"

namespace syuukeibytes {

using testenv::Bytes;

// Code page 932 bytes of the texts the fixtures use.
inline const char kReset[] = "\x83\x8a\x83\x5a\x83\x62\x83\x67";  // リセット
inline const char kTsuukin[] = "\x92\xca\x8b\xce";                // 通勤
inline const char kNenbetsu2006[] =
    "\x94\x4e\x95\xca\x8f\x57\x8c\x76\x81\x40\x32\x30\x30\x36\x94\x4e";            // 年別集計　2006年
inline const char kIchiran[] = "\x88\xea\x97\x97";                                 // 一覧
inline const char kSonota[] = "\x82\xbb\x82\xcc\x91\xbc\x82\xcc\x8e\xed\x96\xda";  // その他の種目
inline const char kByEvent[] =
    "\x83\x43\x83\x78\x83\x93\x83\x67\x83\x5e\x83\x43\x83\x67\x83\x8b\x95\xca";  // イベントタイトル別
inline const char kZenkikan[] = "\x91\x53\x8a\xfa\x8a\xd4";                      // 全期間
inline const char kGasoline[] = "\x83\x4b\x83\x5c\x83\x8a\x83\x93";              // ガソリン

// Days since 1899-12-30.
constexpr double k20060101 = 38718.0;
constexpr double k20060305 = 38781.0;
constexpr double k20060501 = 38838.0;
constexpr double k20060520 = 38857.0;
constexpr double k20061231 = 39082.0;
constexpr double k20240315 = 45366.0;

/// The header of an object of a class not yet seen: 0xFFFF, schema 1, the name.
inline Bytes& NewClass(Bytes& b, const char* name) {
  return b.u16(0xFFFF).u16(1).u16(static_cast<std::uint16_t>(std::string(name).size())).raw(name);
}

/// A condition: the year 2006 for the title 通勤, every other field a value of its own.
inline Bytes& Jouken(Bytes& b) {
  return b.u16(1)
      .u16(7)
      .u16(8)
      .i32(2)
      .str(kNenbetsu2006)
      .str("rsv")
      .i32(3)
      .i32(1)
      .str(kTsuukin)
      .str("OilA")
      .str("5W-30")
      .str("Regular")
      .str("Brand : Regular")
      .str("EOadd")
      .str("Fadd")
      .i32(-9)
      .date(k20060101)
      .date(k20061231);
}

/// A fuel-economy row with the condition above; seed changes the sums and the economy values.
inline Bytes& NenpiRow(Bytes& b, int seed) {
  Jouken(b)
      .u16(1)
      .date(0.5)
      .date(0.25, 1)
      .i32(11)
      .i32(3 + seed)
      .date(k20240315 + 0.75)
      .i32(1234 + seed)
      .f64(98.5)
      .i32(15000)
      .i32(21)
      .i32(22)
      .i32(23);
  for (int i = 0; i < 8; ++i) b.f64(i + 0.5 + seed);
  for (int i = 0; i < 8; ++i) b.f64(100 + i);
  for (int i = 0; i < 8; ++i) b.f64(200 + i);
  return b;
}

/// The ten period slots: slot k from 2006-01-01 + k to 2006-12-31 - k, named "Sk", used flag k % 3.
inline Bytes& Slots(Bytes& b) {
  for (int k = 0; k < 10; ++k)
    b.date(k20060101 + k).date(k20061231 - k).str("S" + std::to_string(k)).i32(k % 3);
  return b;
}

/// Ten slots at the default of a collection made on the given day.
inline Bytes& DefaultSlots(Bytes& b, double today) {
  for (int k = 0; k < 10; ++k) b.date(today).date(today).str("").i32(0);
  return b;
}

/// A money line row; seed changes the amounts and the ordinals.
inline Bytes& MoneyLineRow(Bytes& b, int seed) {
  b.u16(1).f64(1.5).f64(8.0).i32(2).i32(1080 + seed).i32(1180 + seed).i32(100).i32(1000).i32(667).i32(80);
  b.str("memo").str(kGasoline).str("P-1").str("item").str("shop").date(k20060305, 0);
  b.str(kTsuukin).date(k20060305 + 0.5).u16(1).u16(1).date(k20060101).date(k20060520).u16(0x1234).u16(0x5678);
  b.i32(4).i32(5).i32(6).i32(7).i32(12345).i32(2 + seed).i32(8).i32(3 + seed).i32(9);
  return b.str("sum").date(0.0).date(0.0).i32(1).date(k20240315 + 0.5).i32(0);
}

/// A grand-total row of the whole period for all titles: 3 lines, 1,080 yen in slot 1, names 一覧,
/// ガソリン, その他の種目.
inline Bytes& MoneyGrandRow(Bytes& b) {
  b.u16(1).date(k20060305).date(k20060520).date(0.0).date(0.0).i32(1).i32(0).i32(3).date(k20240315 + 0.5);
  b.str(kByEvent).str(kZenkikan).str(kTsuukin).i32(0);
  b.i32(1580).str(kIchiran).i32(1080).str(kGasoline).i32(500).str(kSonota);
  for (int k = 3; k < 32; ++k) b.i32(0).str("");
  return b;
}

/// The 32 category names of a money collection with one tab category, ガソリン.
inline Bytes& MoneyNames(Bytes& b) {
  b.str(kIchiran).str(kGasoline).str(kSonota);
  for (int k = 3; k < 32; ++k) b.str("");
  return b;
}

/// A driving row; seed changes the counts.
inline Bytes& SoukouRow(Bytes& b, int seed) {
  b.u16(1)
      .date(k20060501)
      .date(k20060520)
      .date(k20060501 + 0.25)
      .date(k20060520 + 0.75)
      .str("")
      .str(kZenkikan)
      .str(kTsuukin)
      .i32(1)
      .i32(1)
      .i32(0)
      .i32(2 + seed)
      .i32(60)
      .i32(30);
  b.i32(0).f64(3.5 / 24).i32(0).f64(1.75 / 24).f64(71.5).f64(35.75);
  for (int i = 0; i < 16; ++i) b.i32(100 + i);
  b.date(k20240315 + 0.5);
  return b.i32(48).i32(12).i32(0).i32(2).i32(0).i32(0).i32(0).i32(seed);
}

}  // namespace syuukeibytes
