#pragma once
// The graph settings' stored bytes written down by hand: the axis defaults by kind, and builders of
// one axis and of a record's own part, field by field in file order.
#include <array>
#include <set>
#include <string>

#include "platform/Types.h"
#include "support/TestEnv.h"

namespace graphbytes {

// Code page 932 bytes of the fixed texts.
inline const std::string kFontCp932 =
    "\x82\x6c\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4e";  // ＭＳ ゴシック
inline const std::string kFontUtf8 = "ＭＳ ゴシック";

/// The defaults of one axis kind on every graph type.
struct AxisRow {
  int kind;
  COLORREF line, memori, name, text;
  double min, middle, max;
  int labelMode, memoriCount, logPitch, offsetCy;
  std::string nameCp932, nameUtf8, tanniCp932, tanniUtf8;
  std::set<int> shownOn;  // graph types; the log base axis is never shown by its defaults
};

inline const COLORREF kDark = RGB(0, 0, 51);
inline const COLORREF kAlarm = RGB(255, 51, 102);

/// In member (and file) order.
inline const std::array<AxisRow, 12> kAxisRows = {{
    {100,
     RGB(0, 0, 0),
     RGB(0, 0, 0),
     kDark,
     kDark,
     -1,
     -1,
     -1,
     0,
     40,
     60,
     0,
     "\x83\x8d\x83\x4f\x83\x78\x81\x5b\x83\x58",
     "ログベース",
     "",
     "",
     {}},
    {2,
     RGB(104, 153, 204),
     RGB(104, 153, 204),
     RGB(104, 153, 204),
     kDark,
     0,
     500,
     1000,
     1,
     10,
     0,
     0,
     "\x91\x96\x8d\x73",
     "走行",
     "",
     "",
     {0, 1}},
    {3,
     RGB(204, 0, 51),
     RGB(204, 0, 51),
     RGB(204, 0, 51),
     kDark,
     0,
     50,
     100,
     1,
     10,
     0,
     0,
     "\x8b\x8b\x96\xfb",
     "給油",
     "\xd8\xaf\xc0\xb0",
     "ﾘｯﾀｰ",
     {0, 2}},
    {11,
     RGB(102, 51, 204),
     RGB(102, 51, 204),
     RGB(102, 51, 204),
     kDark,
     0,
     250,
     500,
     1,
     10,
     0,
     100,
     "\x94\x52\x94\xef\x89\x7e\x2f\x4b\x6d",
     "燃費円/Km",
     "\x89\x7e\x2f\x4b\x6d",
     "円/Km",
     {2}},
    {10,
     RGB(153, 0, 102),
     RGB(0, 255, 0),
     RGB(153, 0, 102),
     kDark,
     -1,
     -1,
     -1,
     0,
     10,
     0,
     0,
     "\x90\xae\x94\xf5",
     "整備",
     "",
     "",
     {5}},
    {9,
     RGB(102, 153, 204),
     RGB(0, 255, 0),
     RGB(102, 153, 204),
     kDark,
     0,
     5,
     10,
     1,
     10,
     0,
     100,
     "\x8f\x8a\x97\x76\x8e\x9e\x8a\xd4",
     "所要時間",
     "\x8e\x9e\x8a\xd4",
     "時間",
     {1, 3, 4, 5}},
    {6,
     RGB(0, 153, 102),
     kAlarm,
     kAlarm,
     kAlarm,
     0,
     50000,
     100000,
     1,
     10,
     0,
     0,
     "\xb1\xd7\xb0\xd1\xb5\xc4\xde\xd2\xb0\xc0\x2d",
     "ｱﾗｰﾑｵﾄﾞﾒｰﾀ-",
     "",
     "",
     {3, 4, 5, 6}},
    {7,
     RGB(204, 204, 153),
     kAlarm,
     kAlarm,
     kAlarm,
     -500,
     0,
     500,
     1,
     10,
     0,
     0,
     "\xb1\xd7\xb0\xd1\x20\x20\x20\x93\xfa\x95\x74",
     "ｱﾗｰﾑ   日付",
     "\x93\xfa",
     "日",
     {3, 4, 5, 6}},
    {4,
     RGB(255, 102, 0),
     RGB(255, 102, 0),
     RGB(255, 102, 0),
     kDark,
     0,
     10,
     20,
     2,
     10,
     0,
     0,
     "\x94\x52\x94\xef",
     "燃費",
     "\x4b\x6d\x2f\xd8\xaf\xc0\xb0",
     "Km/ﾘｯﾀｰ",
     {0, 2}},
    {5,
     RGB(0, 220, 0),
     RGB(0, 220, 0),
     RGB(0, 220, 0),
     kDark,
     0,
     100,
     200,
     1,
     10,
     0,
     0,
     "\x94\x52\x97\xbf\x92\x50\x89\xbf",
     "燃料単価",
     "\x89\x7e",
     "円",
     {0, 2}},
    {1,
     RGB(204, 204, 0),
     RGB(204, 204, 0),
     RGB(204, 204, 0),
     kDark,
     0,
     50000,
     100000,
     1,
     10,
     0,
     150,
     "\x8b\xe0\x8a\x7a",
     "金額",
     "\x89\x7e",
     "円",
     {0, 1, 2, 3, 4, 5, 6}},
    {8,
     RGB(0, 153, 102),
     RGB(0, 153, 102),
     RGB(0, 153, 102),
     kDark,
     0,
     5000,
     10000,
     1,
     10,
     0,
     100,
     "\xb5\xc4\xde\xd2\xb0\xc0\xb0",
     "ｵﾄﾞﾒｰﾀｰ",
     "",
     "",
     {0, 1, 2, 3, 4, 5, 6}},
}};

/// Every stored field of one axis, texts as code page 932 bytes.
struct AxisFields {
  std::array<DWORD, 4> colours{};  // line, ticks, tick text, name
  std::array<double, 3> values{};  // min, middle, max
  int labelMode = 0, reserved1 = 0;
  std::string tanni, name;
  int offsetCx = 0, offsetCy = 0;
  // length, sub length, reserved2, count, sub count, width, sub width, line width, pitch, direction,
  // name height, reserved3, label height
  std::array<int, 13> ints{};
  std::string font;
  int shown = 0, graphType = 0, kind = 0, reserved4 = 0;
};

/// The defaults of a kind on a graph type.
inline AxisFields DefaultAxis(const AxisRow& r, int graphType) {
  AxisFields a;
  a.colours = {r.line, r.memori, r.text, r.name};
  a.values = {r.min, r.middle, r.max};
  a.labelMode = r.labelMode;
  a.reserved1 = 3;
  a.tanni = r.tanniCp932;
  a.name = r.nameCp932;
  a.offsetCy = r.offsetCy;
  a.ints = {20, 10, 0, r.memoriCount, 50, 1, 1, 2, r.logPitch, 0, 30, 25, 25};
  a.font = kFontCp932;
  a.shown = r.shownOn.count(graphType) ? 1 : 0;
  a.graphType = graphType;
  a.kind = r.kind;
  return a;
}

inline void Append(testenv::Bytes& b, const AxisFields& a) {
  b.u16(1);
  for (DWORD c : a.colours) b.u32(c);
  for (double v : a.values) b.f64(v);
  b.i32(a.labelMode).i32(a.reserved1).str(a.tanni).str(a.name).i32(a.offsetCx).i32(a.offsetCy);
  for (int v : a.ints) b.i32(v);
  b.str(a.font).i32(a.shown).i32(a.graphType).i32(a.kind).i32(a.reserved4);
}

/// Every stored field of a record's own part (after its twelve axes).
struct RecordFields {
  int graphType = 0;
  std::array<int, 4> head{};
  std::string reserved;
  int yoko = 10, tate = 10, reserved5 = 1;
  int paperCx = 2100, paperCy = 2970;
  std::array<int, 4> rectPaper{0, 0, 2100, -2970};
  int sizeReservedCx = 0, sizeReservedCy = 0;
  int reserved6 = 1, graphRefMode = 0;
  std::string font = kFontCp932;
  // m_colLogDate .. m_colHide, then m_nFontSizeType .. m_nReservedInts
  std::array<int, 48> ints{};
  std::array<std::string, 10> texts;
  int reserved10 = 0;
  std::array<int, 14> tail{};
};

/// The defaults of the record's own part.
inline RecordFields DefaultRecord(int graphType) {
  RecordFields r;
  r.graphType = graphType;
  const int colours[7] = {0x000000, 0xFF0000, 0x665100, 0x0000FF, 0x0000FF, 0x0000FF, 0xFFFFFF};
  int i = 0;
  for (int c : colours) r.ints[i++] = c;
  for (int v : {1, 36, 36, 36, 36, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1}) r.ints[i++] = v;
  for (int k = 0; k < 10; ++k) r.ints[i++] = 1;  // reserved flags; the reserved ints stay 0
  return r;
}

inline void Append(testenv::Bytes& b, const RecordFields& r) {
  b.u16(1).i32(r.graphType);
  for (int v : r.head) b.i32(v);
  b.str(r.reserved).i32(r.yoko).i32(r.tate).i32(r.reserved5).i32(r.paperCx).i32(r.paperCy);
  for (int v : r.rectPaper) b.i32(v);
  b.i32(r.sizeReservedCx).i32(r.sizeReservedCy).i32(r.reserved6).i32(r.graphRefMode).str(r.font);
  for (int v : r.ints) b.i32(v);
  for (const auto& s : r.texts) b.str(s);
  b.i32(r.reserved10);
  for (int v : r.tail) b.i32(v);
}

/// A whole record: the twelve axes in member order, then its own part.
inline std::string RecordBytes(const std::array<AxisFields, 12>& axes, const RecordFields& own) {
  testenv::Bytes b;
  for (const AxisFields& a : axes) Append(b, a);
  Append(b, own);
  return b.data();
}

inline std::array<AxisFields, 12> DefaultAxes(int graphType) {
  std::array<AxisFields, 12> axes;
  for (std::size_t i = 0; i < axes.size(); ++i) axes[i] = DefaultAxis(kAxisRows[i], graphType);
  return axes;
}

}  // namespace graphbytes
