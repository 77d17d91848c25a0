/*
 * Fills, edits and stores the settings of one graph axis. A table with a row per axis kind
 * supplies the values that differ between kinds, and SetMesureLineRefDataMain copies a row plus
 * the shared constants into the record. Editing goes through a separate data block, from which
 * only an accepted result comes back. Reading and writing walk one shared member list, so both
 * directions keep the same order. The graph type has to be in range, because it selects both the
 * shown flag and the type's display name.
 */
#include "graph/CGraphMesureLineREF.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/Seams.h"

TAV_IMPLEMENT_SERIAL(CGraphMesureLineREF, 0)

namespace {

constexpr WORD kVersion = 1;
// Bits 0 to 6 set, one for each graph type.
constexpr unsigned kAllGraphTypes = 0x7F;
// Bit 31 lies outside the graph type bits, so it cannot be mistaken for a real mask. A new log
// base axis therefore keeps m_bHyouji at 0, and a reset keeps whatever value was loaded or set
// before.
constexpr unsigned kShownUntouched = 0x80000000u;  // the log base setter leaves m_bHyouji alone

// Builds a shownOn mask at compile time: On({0, 2}) gives 1 | 4 = 5, and On({3, 4, 5, 6}) gives
// 0x78.
constexpr unsigned On(std::initializer_list<int> graphTypes) {
  unsigned mask = 0;
  for (int g : graphTypes) mask |= 1u << g;
  return mask;
}

// What one per-kind setter sets beyond the values every kind shares.
struct KindDefaults {
  int kind;
  const char* setter;  // named in the internal-error text
  // The name colour comes before the text colour here, while the record declares m_colMemoriText
  // before m_colMesureLineName. Swapping them in a row compiles and exchanges the two colours.
  COLORREF line, memori, name, text;
  double min, middle, max;
  int labelMode, memoriCount, logPitch, offsetCy;
  const char* lineName;
  const char* tanni;
  unsigned shownOn;  // bit g: shown on graph type g
};

constexpr COLORREF kText = RGB(0, 0, 51);
constexpr COLORREF kAlarm = RGB(255, 51, 102);

// FindKind searches by the kind field, so the row order is free, but a kind without a row ends in
// the internal error. The setter strings reach only the error text and need not resemble the
// kind's name.
const KindDefaults kKinds[] = {
    {INT_MESURE_LINE_TYPE_H_LOGBASE, "SetMesureLineVRefDataHLogBase", RGB(0, 0, 0), RGB(0, 0, 0), kText,
     kText, -1, -1, -1, 0, 40, 60, 0, "ログベース", "", kShownUntouched},
    {INT_MESURE_LINE_TYPE_V_KINGAKU, "SetMesureLineVRefDataHKingaku", RGB(204, 204, 0), RGB(204, 204, 0),
     RGB(204, 204, 0), kText, 0, 50000, 100000, 1, 10, 0, 150, "金額", "円", kAllGraphTypes},
    {INT_MESURE_LINE_TYPE_V_SOUKOU, "SetMesureLineVRefDataHSoukou", RGB(104, 153, 204), RGB(104, 153, 204),
     RGB(104, 153, 204), kText, 0, 500, 1000, 1, 10, 0, 0, "走行", "", On({0, 1})},
    {INT_MESURE_LINE_TYPE_V_KYUUYU, "SetMesureLineVRefDataHKyuuyu", RGB(204, 0, 51), RGB(204, 0, 51),
     RGB(204, 0, 51), kText, 0, 50, 100, 1, 10, 0, 0, "給油", "ﾘｯﾀｰ", On({0, 2})},
    {INT_MESURE_LINE_TYPE_V_NENPI, "SetMesureLineVRefDataHNenpi", RGB(255, 102, 0), RGB(255, 102, 0),
     RGB(255, 102, 0), kText, 0, 10, 20, 2, 10, 0, 0, "燃費", "Km/ﾘｯﾀｰ", On({0, 2})},
    {INT_MESURE_LINE_TYPE_V_NENRYOUTANKA, "SetMesureLineVRefDataHNenryouTanka", RGB(0, 220, 0),
     RGB(0, 220, 0), RGB(0, 220, 0), kText, 0, 100, 200, 1, 10, 0, 0, "燃料単価", "円", On({0, 2})},
    {INT_MESURE_LINE_TYPE_V_ALARMODOMETER, "SetMesureLineVRefDataHAlarmOdometer", RGB(0, 153, 102), kAlarm,
     kAlarm, kAlarm, 0, 50000, 100000, 1, 10, 0, 0, "ｱﾗｰﾑｵﾄﾞﾒｰﾀ-", "", On({3, 4, 5, 6})},
    {INT_MESURE_LINE_TYPE_V_ALARMEVENTDATE, "SetMesureLineVRefDataHAlarmEventDate", RGB(204, 204, 153),
     kAlarm, kAlarm, kAlarm, -500, 0, 500, 1, 10, 0, 0, "ｱﾗｰﾑ   日付", "日", On({3, 4, 5, 6})},
    {INT_MESURE_LINE_TYPE_V_ODOMETER, "SetMesureLineVRefDataHOdometer", RGB(0, 153, 102), RGB(0, 153, 102),
     RGB(0, 153, 102), kText, 0, 5000, 10000, 1, 10, 0, 100, "ｵﾄﾞﾒｰﾀｰ", "", kAllGraphTypes},
    {INT_MESURE_LINE_TYPE_V_SYOYOUJIKAN, "SetMesureLineVRefDataHSyoyouJikan", RGB(102, 153, 204),
     RGB(0, 255, 0), RGB(102, 153, 204), kText, 0, 5, 10, 1, 10, 0, 100, "所要時間", "時間",
     On({1, 3, 4, 5})},
    {INT_MESURE_LINE_TYPE_V_SEIBI, "SetMesureLineVRefDataHSeibi", RGB(153, 0, 102), RGB(0, 255, 0),
     RGB(153, 0, 102), kText, -1, -1, -1, 0, 10, 0, 0, "整備", "", On({5})},
    {INT_MESURE_LINE_TYPE_V_NENPIENKM, "SetMesureLineVRefDatanHTeiki", RGB(102, 51, 204), RGB(102, 51, 204),
     RGB(102, 51, 204), kText, 0, 250, 500, 1, 10, 0, 100, "燃費円/Km", "円/Km", On({2})},
};

const KindDefaults* FindKind(int kind) {
  for (const KindDefaults& k : kKinds)
    if (k.kind == kind) return &k;
  return nullptr;
}

/// The stored members after the version word, in file order (colours as DWORDs).
template <class Self, class F>
void ForEachStoredField(Self& a, F&& f) {
  f(a.m_colMesureLine);
  f(a.m_colMemori);
  f(a.m_colMemoriText);
  f(a.m_colMesureLineName);
  f(a.m_dMin);
  f(a.m_dMiddle);
  f(a.m_dMax);
  f(a.m_nMemoriTextHyoujiFlg);
  f(a.m_nReserved1);
  f(a.m_strTanni);
  f(a.m_strMesureLineName);
  f(a.m_sizeOffset);
  // The braced list needs pointers of a single type, so only int members can join it; a member of
  // another type needs its own call.
  for (auto* v :
       {&a.m_nMemoriLength, &a.m_nMemoriSubLength, &a.m_nReserved2, &a.m_nMemoriCount, &a.m_nMemoriSubCount,
        &a.m_nMemoriWidth, &a.m_nMemoriSubWidth, &a.m_nMesureLineWidth, &a.m_nLogPitch, &a.m_nMemoriDirection,
        &a.m_nFontHeightName, &a.m_nReserved3, &a.m_nFontHeightMemori})
    f(*v);
  f(a.m_strFontName);
  f(a.m_bHyouji);
  f(a.m_nGraphType);
  f(a.m_nMesureLineType);
  f(a.m_nReserved4);
}

bool IsGraphType(int nGraphType) { return nGraphType >= 0 && nGraphType < INT_GRAPH_TYPE_COUNT; }

}  // namespace

CGraphMesureLineREF::CGraphMesureLineREF() {
  platform::FatalError(
      "CGraphMesureLineREF::CGraphMesureLineREF()　このｺﾝｽﾄﾗｸﾀは使えませんCGraphMesureLineREF( int "
      "nGraphType "
      ")をお使いください");
}

CGraphMesureLineREF::CGraphMesureLineREF(int nGraphType) : m_nGraphType(nGraphType) {}

// Looks up the row for the kind, checks the graph type, then overwrites the stored members, so
// edits made in the dialog are lost. CGraphREF::SetDefault calls this for each of its axes.
void CGraphMesureLineREF::SetMesureLineRefDataMain(int nGraphType, int nMesureLineType) {
  // Returns before anything is assigned, so the axis keeps its former kind and values.
  if (nMesureLineType == INT_MESURE_LINE_TYPE_V_EVENTDATE) {
    platform::MessageBox("INT_MESURE_LINE_TYPE_V_EVENTDATE はまだコーディング中");
    return;
  }
  const KindDefaults* k = FindKind(nMesureLineType);
  // The lines below use k without another test, so they rely on this call not returning.
  if (!k) platform::FatalError("Bad  code nMesureLineType :  CGraphMesureLineREF::SetMesureLineRefDataMain");

  m_nGraphType = nGraphType;
  m_nMesureLineType = k->kind;
  m_nReserved4 = 0;
  // A negative graph type is as wrong as one above 6: both would index past the shown-flag table.
  if (k->shownOn != kShownUntouched && !IsGraphType(nGraphType))
    platform::FatalError(std::string("Bad  code m_nGraphTypeCurrent :  CGraphMesureLineREF::") + k->setter);

  m_colMesureLine = k->line;
  m_colMemori = k->memori;
  m_colMemoriText = k->text;
  m_colMesureLineName = k->name;
  m_dMin = k->min;
  m_dMiddle = k->middle;
  m_dMax = k->max;
  m_nMemoriTextHyoujiFlg = k->labelMode;
  m_nReserved1 = 3;
  m_strTanni = k->tanni;
  m_strMesureLineName = k->lineName;
  // The table gives only the vertical part and cx is 0 for each kind. The 150 of the kingaku axis
  // is 15 mm in units of 0.1 mm.
  m_sizeOffset = CSize{0, k->offsetCy};
  m_nMemoriLength = 20;
  m_nMemoriSubLength = 10;
  m_nReserved2 = 0;
  m_nMemoriCount = k->memoriCount;
  m_nMemoriSubCount = 50;
  m_nMemoriWidth = 1;
  m_nMemoriSubWidth = 1;
  m_nMesureLineWidth = 2;
  m_nLogPitch = k->logPitch;
  m_nMemoriDirection = 0;
  m_nFontHeightName = 30;
  m_nReserved3 = 25;
  m_nFontHeightMemori = 25;
  m_strFontName = "ＭＳ ゴシック";
  // Moves the bit of this graph type down to bit 0. With On({0, 2}) = 5, graph type 2 gives 5 >> 2
  // = 1, shown, and graph type 1 gives (5 >> 1) & 1 = 0, hidden. The range check above has to come
  // first, since a negative shift count is undefined.
  if (k->shownOn != kShownUntouched) m_bHyouji = (k->shownOn >> nGraphType) & 1u;
}

std::string CGraphMesureLineREF::GetGraphTypeName() const {
  if (!IsGraphType(m_nGraphType))
    platform::FatalError("Bad  code m_nGraphTypeCurrent :  CGraphMesureLineREF::GetGraphTypeName()");
  return g_strGraphTypeName[static_cast<std::size_t>(m_nGraphType)];
}

// The dialog works on its own data block, so cancelling needs no undo. GetGraphTypeName runs while
// the block is filled, which means a bad graph type is reported before the dialog opens.
void CGraphMesureLineREF::EditMesureLine(const MesureLineDialogRunner& runDialog) {
  MesureLineDialogData dlg;
  dlg.m_dMin = m_dMin;
  dlg.m_dMax = m_dMax;
  dlg.m_nMemoriTextHyoujiFlg = m_nMemoriTextHyoujiFlg;
  dlg.m_strTanni = m_strTanni;
  // Caption and name are joined for display only. Copying this text back would add the caption to
  // the stored name again on each edit.
  dlg.m_strMesureLineName = "グラフ軸名　：　" + m_strMesureLineName;
  dlg.m_strGraphTypeName = "グラフ種類　：　" + GetGraphTypeName();
  if (!runDialog(dlg)) return;
  // Only these three values return; the unit, the name and m_dMiddle keep what they had.
  m_dMin = dlg.m_dMin;
  m_dMax = dlg.m_dMax;
  m_nMemoriTextHyoujiFlg = dlg.m_nMemoriTextHyoujiFlg;
}

void CGraphMesureLineREF::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << kVersion;
    ForEachStoredField(std::as_const(*this), [&ar](const auto& v) { ar << v; });
    return;
  }
  // Read into a copy so that a short file leaves this axis as it was.
  CGraphMesureLineREF in(*this);
  // The word still has to be consumed, or the colours after it would be read two bytes early. A
  // changed layout would need a branch on this value.
  WORD version = 0;  // read and not examined
  ar >> version;
  ForEachStoredField(in, [&ar](auto& v) { ar >> v; });
  *this = in;
}
