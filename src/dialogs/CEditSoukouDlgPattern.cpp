// The driving patterns of the section: which distances are shown and typed, the preset split and the
// split after a typed distance.
#include "dialogs/CEditSoukouDlgModel.h"
#include "platform/Seams.h"

namespace {

const char kKouZero[] =
    "高燃費走行距離が０になってしまいます。\n\n値を修正するか、高燃費走行のチェックをはずしてください。";
// Serves the three combinations in which the uneconomical distance is the remainder.
const char kAkuZero[] =
    "低燃費走行距離が０になってしまいます。\n\n値を修正するか、低燃費走行のチェックをはずしてください。";

}  // namespace

bool CEditSoukouDlgModel::IsPatternShown(int nPattern) const {
  const int ticks[] = {m_bHeikinSoukou, m_bKouNenpiSoukou, m_bAkuNenpiSoukou};
  // The range test comes first and guards the array access, so any other index is simply not
  // shown.
  return nPattern >= 0 && nPattern < 3 && ticks[nPattern] == 1;
}

// A pattern can be typed only while a later one is ticked to absorb the rest. With average and
// uneconomical ticked, 0 is editable and 2 is not; a single ticked pattern is the whole section
// and cannot be typed.
bool CEditSoukouDlgModel::IsPatternEditable(int nPattern) const {
  if (!IsPatternShown(nPattern)) return false;
  for (int later = nPattern + 1; later < 3; ++later)
    if (IsPatternShown(later)) return true;
  return false;
}

void CEditSoukouDlgModel::SetPatterns(int heikin, int kou, int aku) {
  m_nHeikinSoukouKyori = heikin;
  m_nKouNenpiSoukouKyori = kou;
  m_nAkuNenpiSoukouKyori = aku;
}

// Gives each ticked pattern 1 and the last ticked one the remainder, so 100 over three becomes 1,
// 1 and 98. The loop repeats only when nothing was ticked, and ticking the average guarantees that
// the next pass ends.
void CEditSoukouDlgModel::SetSoukouPatternDefault() {
  for (;;) {
    const int d = m_nKukanSoukouKyori = m_nOdometerNyuuko - m_nOdometerSyukko;
    // Every ticked pattern needs at least 1. A section of 2 with three ticks falls back to the
    // average alone, which then takes 2.
    if (d < TickedCount()) {
      platform::MessageBox(
          "当該区間走行距離が短いため、各走行パターンに割り振りができません。\n\nチェックを解除します。");
      m_bHeikinSoukou = 1;
      m_bKouNenpiSoukou = 0;
      m_bAkuNenpiSoukou = 0;
    }
    // Read after the fallback above, which may have changed the ticks.
    const bool a = m_bHeikinSoukou == 1, e = m_bKouNenpiSoukou == 1, u = m_bAkuNenpiSoukou == 1;
    if (a && e && u)
      SetPatterns(1, 1, d - 2);
    else if (a && e)
      SetPatterns(1, d - 1, 0);
    else if (a && u)
      SetPatterns(1, 0, d - 1);
    else if (e && u)
      SetPatterns(0, 1, d - 1);
    else if (a)
      SetPatterns(d, 0, 0);
    else if (e)
      SetPatterns(0, d, 0);
    else if (u)
      SetPatterns(0, 0, d);
    else {
      platform::MessageBox("走行パターンのチェックボックスは最低１箇所チェックが必要です。");
      m_bHeikinSoukou = 1;
      continue;
    }
    return;
  }
}

void CEditSoukouDlgModel::SetSoukouPatternKyori() {
  const int d = m_nKukanSoukouKyori = m_nOdometerNyuuko - m_nOdometerSyukko;
  const bool a = m_bHeikinSoukou == 1, e = m_bKouNenpiSoukou == 1, u = m_bAkuNenpiSoukou == 1;
  const char* message = nullptr;
  if (a && e && u) {
    // With 100, typed 30 and 20 leave 50. Typed 60 and 40 leave 0 and typed 60 and 50 leave -10;
    // both return to the preset, with different messages.
    const int r = d - m_nHeikinSoukouKyori - m_nKouNenpiSoukouKyori;
    if (r > 0) {
      m_nAkuNenpiSoukouKyori = r;
    } else {
      SetPatterns(1, 1, d - 2);
      message = r == 0 ? kAkuZero
                       : "３走行パターンの合計が当該区間走行を超えています。正しい値を入力してください。";
    }
  } else if (a && e) {
    const int r = d - m_nHeikinSoukouKyori;
    if (r > 0) {
      SetPatterns(m_nHeikinSoukouKyori, r, 0);
    } else {
      SetPatterns(1, d - 1, 0);
      message =
          r == 0 ? kKouZero : "平均的走行パターンの距離が当該区間走行を超えています。値を修正してください。";
    }
  } else if (a && u) {
    const int r = d - m_nHeikinSoukouKyori;
    if (r > 0) {
      SetPatterns(m_nHeikinSoukouKyori, 0, r);
    } else {
      SetPatterns(1, 0, d - 1);
      message = r == 0 ? kAkuZero : "平均的走行パターンが当該区間走行を超えています。値を修正してください。";
    }
  } else if (e && u) {
    const int r = d - m_nKouNenpiSoukouKyori;
    if (r > 0) {
      SetPatterns(0, m_nKouNenpiSoukouKyori, r);
    } else {
      SetPatterns(0, 1, d - 1);
      message = r == 0 ? kAkuZero : "高燃費走行パターンが当該区間走行を超えています。値を修正してください。";
    }
  } else if (a) {
    // With one tick there is nothing to share, so the pattern takes the section whatever was
    // typed.
    SetPatterns(d, 0, 0);
  } else if (e) {
    SetPatterns(0, d, 0);
  } else if (u) {
    SetPatterns(0, 0, d);
  } else {
    // Unlike the preset, this ticks nothing itself and leaves the three distances unchanged.
    platform::MessageBox("エラー：CCEditSoukouDlg::SetSoukouPatternKyori(void) ﾁｪｯｸは最低１箇所必要です。");
    return;
  }
  // Shown last, so the members already hold the replacement split while the message is up.
  if (message) platform::MessageBox(message);
}
