/*
 * Sets up, zooms, stores and reloads the settings of one graph type together with its twelve axes.
 * Construction creates the axes and then runs SetDefault, which resets the record and gives each
 * axis its kind. GetMesureLines fixes the axis order that lookup, storing and checking share, and
 * it has to agree with g_nMesureLineTypeOrder. A load goes into a copy, passes CheckLoaded and
 * only then replaces the record, so a refused file changes nothing. The graph type is given at
 * construction, and a load has to bring the same one.
 */
#include "graph/CGraphREF.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Seams.h"

TAV_IMPLEMENT_SERIAL(CGraphREF, 1)

namespace {

constexpr WORD kVersion = 1;
constexpr CSize kA4PortraitMm{210, 297};
constexpr int kPaperMax = 10000;  // 1 m in 0.1 mm: far above any paper, far below an overflow

/// The record's own stored members after its version word, in file order.
template <class Self, class F>
void ForEachStoredField(Self& r, F&& f) {
  // The graph type leads the record's own members, and CheckLoaded later compares it with the one
  // held. As in the axis list, the order of these calls is the file layout. The runtime members
  // and m_nWork are left out on purpose, so a load does not disturb them.
  f(r.m_nGraphType);
  for (auto& v : r.m_nReservedHead) f(v);
  f(r.m_strReserved);
  f(r.m_nBairituYoko);
  f(r.m_nBairituTate);
  f(r.m_nReserved5);
  f(r.m_sizePaper);
  f(r.m_rectPaper);
  f(r.m_sizeReserved);
  f(r.m_nReserved6);
  f(r.m_nGraphRefMode);
  f(r.m_strFontName);
  for (auto* c : {&r.m_colLogDate, &r.m_colOdometer, &r.m_colGaiyou, &r.m_colLogDateSelected,
                  &r.m_colReserved1, &r.m_colReserved2, &r.m_colHide})
    f(*c);
  for (auto* v : {&r.m_nFontSizeType,
                  &r.m_nFontHeightLogDate,
                  &r.m_nFontHeightOdometer,
                  &r.m_nFontHeightGaiyou,
                  &r.m_nFontHeightProtCaption,
                  &r.m_bLogTextHyouji,
                  &r.m_bProtHyouji,
                  &r.m_bLogColorHyouji,
                  &r.m_bHyoujiHeikinNenpi,
                  &r.m_bHyoujiSaiteiNenpi,
                  &r.m_bHyoujiSaikouNenpi,
                  &r.m_bHyoujiSoukouHeikin,
                  &r.m_nReserved7,
                  &r.m_nReserved8,
                  &r.m_bHyoujiSyamei,
                  &r.m_bHyoujiLogKikan,
                  &r.m_bHyoujiLogKensuu,
                  &r.m_bHyoujiGoukeiKingaku,
                  &r.m_bHyoujiKyounoHiduke,
                  &r.m_nReserved9,
                  &r.m_bHyoujiPageNo})
    f(*v);
  // The arrays are written element by element without a count, so their declared sizes are part of
  // the file layout. Changing one shifts everything read after it.
  for (auto& v : r.m_nReservedFlags) f(v);
  for (auto& v : r.m_nReservedInts) f(v);
  for (auto& s : r.m_strReservedTexts) f(s);
  f(r.m_nReserved10);
  for (auto& v : r.m_nReservedTail) f(v);
}

[[noreturn]] void Refuse(const std::string& why) { throw ArchiveException("graph settings: " + why); }

// What this system never writes and the page layout could not use: refused as a damaged file.
void CheckLoaded(const CGraphREF& in, int nGraphTypeHeld) {
  if (in.m_nGraphType != nGraphTypeHeld)
    Refuse("graph type " + std::to_string(in.m_nGraphType) + " in the place of " +
           std::to_string(nGraphTypeHeld));
  auto inScale = [](int v) { return v >= CGraphREF::kBairituMin && v <= CGraphREF::kBairituMax; };
  if (!inScale(in.m_nBairituYoko) || !inScale(in.m_nBairituTate)) Refuse("scale outside 5..20");
  // The range is 1 to 10000 on both sides; A4 portrait is 2100 by 2970.
  if (in.m_sizePaper.cx < 1 || in.m_sizePaper.cx > kPaperMax || in.m_sizePaper.cy < 1 ||
      in.m_sizePaper.cy > kPaperMax)
    Refuse("paper size out of range");
  const auto axes = in.GetMesureLines();
  for (std::size_t i = 0; i < axes.size(); ++i) {
    const CGraphMesureLineREF& a = *axes[i];
    // GetMesureLineREF finds an axis by its position, not by its stored kind. An axis in the wrong
    // place would be handed out as another kind, so the kind has to match its slot.
    if (a.m_nMesureLineType != g_nMesureLineTypeOrder[i])
      Refuse("axis kind " + std::to_string(a.m_nMesureLineType) + " in the place of kind " +
             std::to_string(g_nMesureLineTypeOrder[i]));
    if (a.m_nGraphType != nGraphTypeHeld) Refuse("axis of another graph type");
    // Both counts are interval numbers that a layout divides by, so zero and negative values are
    // refused.
    if (a.m_nMemoriCount < 1 || a.m_nMemoriSubCount < 1) Refuse("axis without tick intervals");
    // Only the log base axis has a row pitch; the defaults of the other kinds store 0 here, so
    // testing them too would refuse ordinary files.
    if (a.m_nMesureLineType == INT_MESURE_LINE_TYPE_H_LOGBASE && a.m_nLogPitch < 1)
      Refuse("row pitch below 1");
    // Refuses NaN and both infinities. Equal ends pass, which the log base and seibi axes need
    // because their defaults are -1 for all three values.
    if (!std::isfinite(a.m_dMin) || !std::isfinite(a.m_dMiddle) || !std::isfinite(a.m_dMax))
      Refuse("axis range is not a number");
  }
}

void ShowLimit(std::string_view text) {
  platform::MessageBox(text, platform::MB_OK, platform::MB_ICONINFORMATION);
}

}  // namespace

// Delegates to type 0 because the axis holders have no default constructor and need a graph type
// before the body can run.
CGraphREF::CGraphREF() : CGraphREF(0) {
  platform::FatalError(
      "CGraphREF::CGraphREF()　このｺﾝｽﾄﾗｸﾀは使えませんCGraphREF( int nGraphType )をお使いください");
}

// The axes take the parameter and not m_nGraphType, which is declared last and so is initialised
// after them. SetDefault runs in the body, when both are ready. A graph type out of range is
// reported from there by the first axis after the log base, which itself skips that check.
CGraphREF::CGraphREF(int nGraphType)
    : m_pMesureLineLogBase(nGraphType),
      m_pMesureLineSoukou(nGraphType),
      m_pMesureLineKyuuyu(nGraphType),
      m_pMesureLineNenpiEnKm(nGraphType),
      m_pMesureLineSeibi(nGraphType),
      m_pMesureLineSyoyouJikan(nGraphType),
      m_pMesureLineAlarmOdometer(nGraphType),
      m_pMesureLineAlarmEventDate(nGraphType),
      m_pMesureLineNenpi(nGraphType),
      m_pMesureLineNenryouTanka(nGraphType),
      m_pMesureLineKingaku(nGraphType),
      m_pMesureLineOdometer(nGraphType),
      m_nGraphType(nGraphType) {
  SetDefault();
}

void CGraphREF::SetDefault() {
  m_nReservedHead.fill(0);
  m_strReserved.clear();
  m_nBairituYoko = 10;
  m_nBairituTate = 10;
  m_nReserved5 = 1;
  // Converts millimetres to units of 0.1 mm: 210 by 297 becomes 2100 by 2970.
  m_sizePaper = CSize{kA4PortraitMm.cx * 10, kA4PortraitMm.cy * 10};
  // Derived from m_sizePaper, so it has to follow that line. The bottom edge is negative, giving
  // 0, 0, 2100, -2970, because y falls towards the foot of the page.
  m_rectPaper = CRect{0, 0, m_sizePaper.cx, -m_sizePaper.cy};
  m_sizeReserved = CSize{};
  m_nReserved6 = 1;
  m_nGraphRefMode = 0;
  m_strFontName = "ＭＳ ゴシック";
  m_colLogDate = RGB(0, 0, 0);
  m_colOdometer = RGB(0, 0, 255);
  m_colGaiyou = RGB(0, 81, 102);
  m_colLogDateSelected = RGB(255, 0, 0);
  m_colReserved1 = RGB(255, 0, 0);
  m_colReserved2 = RGB(255, 0, 0);
  m_colHide = RGB(255, 255, 255);
  m_nFontSizeType = 1;
  m_nFontHeightLogDate = m_nFontHeightOdometer = m_nFontHeightGaiyou = m_nFontHeightProtCaption = 36;
  m_bLogTextHyouji = 0;
  m_bProtHyouji = 1;
  m_bLogColorHyouji = 1;
  m_bHyoujiHeikinNenpi = m_bHyoujiSaiteiNenpi = m_bHyoujiSaikouNenpi = m_bHyoujiSoukouHeikin = 1;
  m_nReserved7 = m_nReserved8 = 0;
  m_bHyoujiSyamei = m_bHyoujiLogKikan = m_bHyoujiLogKensuu = m_bHyoujiGoukeiKingaku = m_bHyoujiKyounoHiduke =
      1;
  m_nReserved9 = 1;
  m_bHyoujiPageNo = 1;
  m_nReservedFlags.fill(1);
  m_nReservedInts.fill(0);
  for (auto& s : m_strReservedTexts) s.clear();
  m_nReserved10 = 0;
  m_nWork = 0;
  m_nReservedTail.fill(0);
  m_nSelectMesureLineType = 0;
  m_bSelectMesureLine = 0;
  // Pairs each axis member with its kind. The order differs from the file order without effect,
  // since each call changes only its own axis. The pairing does matter: a wrong kind would be
  // stored and then refused by CheckLoaded on the next load.
  const std::pair<CGraphMesureLineREF*, int> resetOrder[] = {
      {m_pMesureLineLogBase.get(), INT_MESURE_LINE_TYPE_H_LOGBASE},
      {m_pMesureLineNenpiEnKm.get(), INT_MESURE_LINE_TYPE_V_NENPIENKM},
      {m_pMesureLineSoukou.get(), INT_MESURE_LINE_TYPE_V_SOUKOU},
      {m_pMesureLineKyuuyu.get(), INT_MESURE_LINE_TYPE_V_KYUUYU},
      {m_pMesureLineSeibi.get(), INT_MESURE_LINE_TYPE_V_SEIBI},
      {m_pMesureLineSyoyouJikan.get(), INT_MESURE_LINE_TYPE_V_SYOYOUJIKAN},
      {m_pMesureLineAlarmOdometer.get(), INT_MESURE_LINE_TYPE_V_ALARMODOMETER},
      {m_pMesureLineAlarmEventDate.get(), INT_MESURE_LINE_TYPE_V_ALARMEVENTDATE},
      {m_pMesureLineNenpi.get(), INT_MESURE_LINE_TYPE_V_NENPI},
      {m_pMesureLineNenryouTanka.get(), INT_MESURE_LINE_TYPE_V_NENRYOUTANKA},
      {m_pMesureLineKingaku.get(), INT_MESURE_LINE_TYPE_V_KINGAKU},
      {m_pMesureLineOdometer.get(), INT_MESURE_LINE_TYPE_V_ODOMETER},
  };
  // Passing the record's own graph type keeps the axes in step with it, which CheckLoaded demands.
  for (const auto& [axis, kind] : resetOrder) axis->SetMesureLineRefDataMain(m_nGraphType, kind);
  ClearProtSlots();
}

void CGraphREF::ClearProtSlots() { m_ptLastProt.fill(CPoint{}); }

// Moves both scales together or neither: both limits are tested before the first increment, so a
// refused step cannot change their ratio. With 12 and 20 the vertical message appears and both
// stay.
int CGraphREF::ZoomIn() {
  if (m_nBairituYoko >= kBairituMax) {
    ShowLimit(m_nBairituTate >= kBairituMax ? "最大倍率です" : "横軸方向最大倍率です");
    return 0;
  }
  if (m_nBairituTate >= kBairituMax) {
    // The horizontal scale is known to be below its limit here, so the message for both directions
    // is not needed.
    ShowLimit("縦軸方向最大倍率です");
    return 0;
  }
  ++m_nBairituYoko;
  ++m_nBairituTate;
  // Tells whether another joint step would succeed: 18 and 18 become 19 and 19 and give 1, while
  // 10 and 19 become 11 and 20 and give 0.
  return m_nBairituYoko < kBairituMax && m_nBairituTate < kBairituMax;
}

// The counterpart of ZoomIn at the lower limit. From 10 and 10 it takes five steps to reach 5 and
// 5; the fifth gives 0 and a sixth only shows the message.
int CGraphREF::ZoomOut() {
  if (m_nBairituYoko <= kBairituMin) {
    ShowLimit(m_nBairituTate <= kBairituMin ? "最小倍率です" : "横軸方向最小倍率です");
    return 0;
  }
  if (m_nBairituTate <= kBairituMin) {
    ShowLimit("縦軸方向最小倍率です");
    return 0;
  }
  --m_nBairituYoko;
  --m_nBairituTate;
  return m_nBairituYoko > kBairituMin && m_nBairituTate > kBairituMin;
}

int CGraphREF::ZoomInH() {
  // Only the horizontal scale can block this step. The vertical one merely selects the wording,
  // the general message when both are at the limit.
  if (m_nBairituYoko >= kBairituMax) {
    ShowLimit(m_nBairituTate >= kBairituMax ? "最大倍率です" : "横軸方向最大倍率です");
    return 0;
  }
  ++m_nBairituYoko;
  return m_nBairituYoko < kBairituMax && m_nBairituTate < kBairituMax;
}

int CGraphREF::ZoomOutH() {
  if (m_nBairituYoko <= kBairituMin) {
    ShowLimit(m_nBairituTate <= kBairituMin ? "最小倍率です" : "横軸方向最小倍率です");
    return 0;
  }
  --m_nBairituYoko;
  return m_nBairituYoko > kBairituMin && m_nBairituTate > kBairituMin;
}

int CGraphREF::ZoomInV() {
  // Mirrors ZoomInH with the scales exchanged: a horizontal scale already at 20 does not stop the
  // vertical step.
  if (m_nBairituTate >= kBairituMax) {
    ShowLimit(m_nBairituYoko >= kBairituMax ? "最大倍率です" : "縦軸方向最大倍率です");
    return 0;
  }
  ++m_nBairituTate;
  return m_nBairituYoko < kBairituMax && m_nBairituTate < kBairituMax;
}

int CGraphREF::ZoomOutV() {
  if (m_nBairituTate <= kBairituMin) {
    ShowLimit(m_nBairituYoko <= kBairituMin ? "最小倍率です" : "縦軸方向最小倍率です");
    return 0;
  }
  --m_nBairituTate;
  return m_nBairituYoko > kBairituMin && m_nBairituTate > kBairituMin;
}

int CGraphREF::ZoomReset() {
  // 10 tenths is a scale of 1.0, the same value SetDefault sets. It lies inside 5..20, so a step
  // either way is possible afterwards.
  m_nBairituYoko = 10;
  m_nBairituTate = 10;
  return 1;
}

// Walks the axes and g_nMesureLineTypeOrder side by side and compares the kind of the slot. A kind
// not in that order, such as INT_MESURE_LINE_TYPE_V_EVENTDATE, gives nullptr, so callers have to
// test the result. The pointer stays owned by this record.
CGraphMesureLineREF* CGraphREF::GetMesureLineREF(int nMesureLineType) const {
  const auto axes = GetMesureLines();
  for (std::size_t i = 0; i < axes.size(); ++i)
    if (g_nMesureLineTypeOrder[i] == nMesureLineType) return axes[i];
  return nullptr;
}

// This order is also the order in the file, so changing it needs the same change in
// g_nMesureLineTypeOrder and makes existing files unreadable. Assigning to the record copies into
// the axes, so the pointers stay valid as long as the record lives.
std::array<CGraphMesureLineREF*, INT_MESURE_LINE_COUNT> CGraphREF::GetMesureLines() const {
  return {m_pMesureLineLogBase.get(),       m_pMesureLineSoukou.get(),         m_pMesureLineKyuuyu.get(),
          m_pMesureLineNenpiEnKm.get(),     m_pMesureLineSeibi.get(),          m_pMesureLineSyoyouJikan.get(),
          m_pMesureLineAlarmOdometer.get(), m_pMesureLineAlarmEventDate.get(), m_pMesureLineNenpi.get(),
          m_pMesureLineNenryouTanka.get(),  m_pMesureLineKingaku.get(),        m_pMesureLineOdometer.get()};
}

void CGraphREF::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    // The axes come first, each with its own version word, and the record's version word follows
    // them. The reading branch has to keep this sequence.
    for (CGraphMesureLineREF* axis : GetMesureLines()) axis->Serialize(ar);
    ar << kVersion;
    ForEachStoredField(std::as_const(*this), [&ar](const auto& v) { ar << v; });
    return;
  }
  // Read into a copy and take it only when it is whole and fits this record; the copy carries this
  // record's runtime members, so they come back unchanged.
  CGraphREF in(*this);
  // These are the copy's own axes, so an exception halfway through leaves the axes of this record
  // as they were.
  for (CGraphMesureLineREF* axis : in.GetMesureLines()) axis->Serialize(ar);
  WORD version = 0;  // read and not examined
  ar >> version;
  ForEachStoredField(in, [&ar](auto& v) { ar >> v; });
  // Throws before the assignment when the data does not fit. The record is then unchanged, but the
  // archive has already moved past these settings.
  CheckLoaded(in, m_nGraphType);
  *this = in;
}
