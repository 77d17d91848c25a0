// The fuel-economy pass: running sums on every refuelling entry, the values of each full-tank section,
// the document's sums, best and worst, the fuel prices handed to the driving entries and the engine-oil
// snapshots. The pass works on the refuelling entries' own members, since the figures, the unit price
// and the statistics flag have no getter on the common entry interface.
#include <cstdint>
#include <limits>
#include <string>

#include "document/CTavimorDoc.h"
#include "document/LogWalkAhead.h"
#include "platform/Seams.h"
#include "records/CKyuuyu.h"
#include "records/CLog.h"
#include "records/NenpiFigures.h"
#include "settings/CSetteiCarData.h"

namespace {

// Walks the entries once in list order and turns the refuelling entries into sections that run
// from one full tank to the next. After the first full tank, each refuelling entry builds its
// running sums on the one before it; a full tank closes the section, stores its sums and figures
// and sets the running sums back to zero. The walk also carries the latest engine oil to
// refuelling entries and the latest section's prices to driving entries. The document's totals are
// cleared before the walk and turned into overall figures after it, unless a distance that does
// not increase ends the pass early.
const char kKyoriZeroText[] =
    "給油ﾃﾞｰﾀが異常です。\n\n前回満タン給油された時からの区間走行距離が０です。オドメータの入力値を確認してく"
    "ださい。";
const char kKyoriMinusText[] =
    "給油ﾃﾞｰﾀが異常です。\n\n前回満タン給油された時からの区間走行距離が負になっています。"
    "オドメータの入力値を確認してください。";
const char kBadUnitCheckText[] =
    "void CTavimorDoc::CheckLogNenpi(COleDateTime timeStandard) "
    "\n距離単位が不正です。開発者へ連絡してください。";
const char kBadUnitResetText[] =
    "void CTavimorDoc::ResetNenpiTotal() \n距離単位が不正です。開発者へ連絡してください。";

/// A sum of two stored ints, held within an int (a damaged file must not make it overflow).
int SumInt(long long a, long long b) {
  // The addition is done in long long, so two int-sized values cannot overflow here: 2147483647 +
  // 1 becomes 2147483648 and is returned as 2147483647.
  const long long s = a + b;
  if (s > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (s < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(s);
}

// A section without fuel gets the average 0 instead of a division by zero.
double Quotient(double a, double b) { return (a == 0.0 || b == 0.0) ? 0.0 : a / b; }

// The engine oil of the newest engine-oil change met so far.
struct EngineOil {
  // Until the first engine-oil change is met, GiveTo writes these empty texts and zeros, replacing
  // what the refuelling entry held from an earlier pass.
  std::string brand, api, gf, jaso, hinmei, nendo1, nendo2, tenkazai;
  int tenkazaiUmu = 0;
  float ryou = 0.0f;

  void TakeFrom(CLog& oil) {
    brand = oil.GetBrand();
    api = oil.GetOilGradeAPI();
    gf = oil.GetOilGradeGF();
    jaso = oil.GetOilGradeJASO();
    hinmei = oil.GetHinmei();
    nendo1 = oil.GetOilNendo1();
    nendo2 = oil.GetOilNendo2();
    tenkazai = oil.GetOilTenkazaiName();
    tenkazaiUmu = oil.GetOilTenkazaiUmu();
    ryou = oil.GetOilRyou();
  }

  void GiveTo(CKyuuyu& k) const {
    k.m_strEngineOilBrand = brand;
    k.m_strEngineOilGradeAPI = api;
    k.m_strEngineOilGradeGF = gf;
    k.m_strEngineOilGradeJASO = jaso;
    k.m_strEngineOilHinmei = hinmei;
    k.m_strEngineOilNendo1 = nendo1;
    k.m_strEngineOilNendo2 = nendo2;
    k.m_strEngineOilTenkazaiName = tenkazai;
    k.m_nEngineOilTenkazaiUmu = tenkazaiUmu;
    k.m_fEngineOilRyou = ryou;
  }
};

// The previous full tank's fuel texts and engine-oil snapshot become this entry's "previous" values.
void CopyPreviousFullTank(const CKyuuyu& prev, CKyuuyu& k) {
  // Reads the previous entry's own values, not its "previous" ones, so a full tank looks back
  // exactly one full tank.
  k.m_strNenryouSyuruiZenkaiMantan = prev.m_strNenryouSyurui;
  k.m_strNenryouBrandZenkaiMantan = prev.m_strNenryouBrand;
  k.m_strNenryouTenkazaiNameZenkaiMantan = prev.m_strNenryouTenkazaiName;
  k.m_strEngineOilBrandZenkaiMantan = prev.m_strEngineOilBrand;
  k.m_strEngineOilGradeAPIZenkaiMantan = prev.m_strEngineOilGradeAPI;
  k.m_strEngineOilGradeGFZenkaiMantan = prev.m_strEngineOilGradeGF;
  k.m_strEngineOilGradeJASOZenkaiMantan = prev.m_strEngineOilGradeJASO;
  k.m_strEngineOilHinmeiZenkaiMantan = prev.m_strEngineOilHinmei;
  k.m_strEngineOilNendo1ZenkaiMantan = prev.m_strEngineOilNendo1;
  k.m_strEngineOilNendo2ZenkaiMantan = prev.m_strEngineOilNendo2;
  k.m_strEngineOilTenkazaiNameZenkaiMantan = prev.m_strEngineOilTenkazaiName;
  k.m_nEngineOilTenkazaiUmuZenkaiMantan = prev.m_nEngineOilTenkazaiUmu;
  k.m_fEngineOilRyouZenkaiMantan = prev.m_fEngineOilRyou;
}

// Shared by the calculation and by ClearLogNenpiValues, which passes default figures, so storing
// and clearing cover the same fields.
void StoreFigures(CLog& k, const NenpiFigures& f) {
  k.SetNenpi1(f.m_dNenpi1);
  k.SetNenpi2(f.m_dNenpi2);
  k.SetNenpi5(f.m_dNenpi5);
  k.SetNenpi4(f.m_dNenpi4);
  k.SetNenpi3Zenkai(f.m_dNenpi3Zenkai);
  k.SetNenpi6Zenkai(f.m_dNenpi6Zenkai);
  k.SetNenpi7Zenkai(f.m_dNenpi7Zenkai);
  k.SetNenpi8Zenkai(f.m_dNenpi8Zenkai);
  k.SetNenpi3(f.m_dNenpi3);
  k.SetNenpi6(f.m_dNenpi6);
  k.SetNenpi7(f.m_dNenpi7);
  k.SetNenpi8(f.m_dNenpi8);
}

// Decides only whether a section counts in the document's totals, best and worst; the section's
// own values are stored either way.
bool IsStatisticsSection(const CKyuuyu& k) {
  return k.m_nMantan == 1 && k.m_nNenpiSansyutuJogai == 0 && k.m_nNenpiToukeiSansyutuJogai == 0;
}

}  // namespace

// Needs the list ordered from oldest to newest, because each distance is taken against the
// refuelling entry met just before. The document's sums are added up during the walk, so they must
// be cleared first or a second run would count every section twice.
void CTavimorDoc::CheckLogNenpi(const COleDateTime& timeStandard) {
  ClearNenpiTotal();
  // Stops at the first full tank: it has no earlier one to measure from, so it is kept out of the
  // figures and the statistics.
  for (const auto& pLog : m_LogList) {
    if (pLog->GetLogElementType() == 1 && pLog->GetMantan() == 1) {
      // Never cleared here: the flags may also be the user's own choice.
      pLog->SetNenpiSansyutuJogai(1);
      pLog->SetNenpiToukeiSansyutuJogai(1);
      break;
    }
  }

  const WORD wKyoriTanni = m_pSetteiCarData->m_wKyoriTanni;
  bool bUnitReported = false;
  int nMantanCount = 0;
  // pPrev is the last refuelling entry, full or partial, and pPrevMantan the last full tank. Both
  // are set at the end of the loop body, so they are non-null once the first full tank has been
  // passed.
  CKyuuyu* pPrev = nullptr;
  CKyuuyu* pPrevMantan = nullptr;
  EngineOil oil;
  // Taken from the last full tank that closed a section. Driving entries before the second full
  // tank therefore get 0, and a partial refuelling leaves the price as it is.
  int nTanka = 0;
  double dTankaHeikin = 0.0;

  for (const auto [pos, log] : logwalk::ForwardAt<logwalk::ReadFuelMembers>(m_LogList)) {
    const WORD type = log.GetLogElementType();
    if (type == 2) {
      if (log.GetOilSyurui() == 0) oil.TakeFrom(log);
      continue;
    }
    if (type == 0) {
      log.SetNenryouTanka(nTanka, dTankaHeikin);
      continue;
    }
    auto* pK = type == 1 ? logwalk::EntryAs<CKyuuyu>(log) : nullptr;
    if (!pK) continue;
    CKyuuyu& k = *pK;
    // Done before the full-tank tests, so partial refuellings and entries ahead of the first full
    // tank get the snapshot too. A later full tank copies it from here as its "previous" oil.
    oil.GiveTo(k);
    const bool bMantan = k.m_nMantan == 1;
    if (bMantan) ++nMantanCount;

    // True for one entry only. A partial refuelling after it also sees a count of 1 but has
    // bMantan false, and entries before it see 0 and enter neither branch.
    if (nMantanCount == 1 && bMantan) {
      // The first full tank starts the first section: the running sums start from zero here, and it
      // closes no section, so it holds no section values from an earlier run either.
      k.m_nSoukouKyoriRuikei = 0;
      k.m_dKyuuyuRyouRuikei = 0.0;
      k.m_nNenryouhiRuikei = 0;
      ClearLogNenpiValues(&k);
      k.m_nNenryouhiMantanKyuuyuKukan = 0;
      k.m_dNenryouTankaHeikinKonkaiKukan = 0.0;
    } else if (nMantanCount >= 1) {
      // Widened before subtracting so that extreme readings cannot overflow. Readings of 12000 and
      // then 12500 give 500; 12000 twice gives 0 and stops the pass.
      const long long d = static_cast<long long>(k.GetOdometer()) - pPrev->GetOdometer();
      if (d <= 0) {
        ClearLogNenpiValues(&k);
        platform::MessageBox(d == 0 ? kKyoriZeroText : kKyoriMinusText);
        // Confirming the editor runs a whole change sequence of its own; this pass ends here.
        EditKyuuyu(FALSE, pos);
        return;
      }
      k.m_nSoukouKyoriZenkaiKyuuyu = SumInt(d, 0);
      // The full tank before left this sum at 0. A partial refuelling after a distance of 200
      // makes it 200, and a full tank 250 further on makes it 450, the distance of the whole
      // section.
      k.m_nSoukouKyoriRuikei = SumInt(pPrev->m_nSoukouKyoriRuikei, d);
      k.m_dKyuuyuRyouRuikei = k.m_dKyuuyuRyouKasan + k.m_dKyuuyuRyou + pPrev->m_dKyuuyuRyouRuikei;
      k.m_nNenryouhiRuikei = SumInt(k.m_nNenryouAndTenkazaiKingaku, pPrev->m_nNenryouhiRuikei);
      // pPrevMantan is still the full tank that opened this section. If that was the first one,
      // its cost was set to 0 and the average comes out as 0.
      const double dTankaZenkai =
          Quotient(pPrevMantan->m_nNenryouhiMantanKyuuyuKukan, pPrevMantan->m_dKyuuyuRyouMantanKyuuyuKukan);
      k.m_dNenryouTankaHeikinZenkaiKukan = dTankaZenkai;

      if (!bMantan) {
        // A partial refuelling closes nothing and keeps only its running sums.
        ClearLogNenpiValues(&k);
      } else {
        const bool bToukei = IsStatisticsSection(k);
        // The sums are saved in locals before the members go to zero, since the totals and figures
        // below need them and the next entry starts from the zeros.
        const int nKyori = k.m_nSoukouKyoriRuikei;
        const double dRyou = k.m_dKyuuyuRyouRuikei;
        const int nHi = k.m_nNenryouhiRuikei;
        k.m_nSoukouKyoriMantanKyuuyuKukan = nKyori;
        k.m_dKyuuyuRyouMantanKyuuyuKukan = dRyou;
        k.m_nNenryouhiMantanKyuuyuKukan = nHi;
        k.m_nSoukouKyoriRuikei = 0;
        k.m_dKyuuyuRyouRuikei = 0.0;
        k.m_nNenryouhiRuikei = 0;
        if (bToukei) {
          m_nNenpiTotalSoukouKyori = SumInt(m_nNenpiTotalSoukouKyori, nKyori);
          m_dNenpiTotalKyuuyuRyou += dRyou;
          m_nNenpiTotalNenryouhi = SumInt(m_nNenpiTotalNenryouhi, nHi);
        }
        k.m_dNenryouTankaHeikinKonkaiKukan = Quotient(nHi, dRyou);

        // The report appears once per pass, however many sections follow, and the calculation goes
        // on.
        if (wKyoriTanni > 1 && !bUnitReported) {
          platform::MessageBox(kBadUnitCheckText);
          bUnitReported = true;
        }
        NenpiKukan kukan;
        kukan.nSoukouKyori = nKyori;
        kukan.dKyuuyuRyou = dRyou;
        kukan.nNenryouhi = nHi;
        kukan.dTankaHeikinZenkai = dTankaZenkai;
        kukan.wKyoriTanni = wKyoriTanni;
        kukan.nNenpiSansyutuJogai = k.m_nNenpiSansyutuJogai;
        const NenpiFigures f = CalcNenpiFigures(kukan);
        StoreFigures(k, f);

        if (bToukei) {
          // A stored 0.0 counts as not yet set for the lowest value. Starting from 0.0, sections
          // of 12, 15 and 10 take the best through 12, 15, 15 and the worst through 12, 12, 10.
          if (f.m_dNenpi1 >= m_dNenpiTotalSaikouNenpi) m_dNenpiTotalSaikouNenpi = f.m_dNenpi1;
          if (f.m_dNenpi1 <= m_dNenpiTotalSaiteiNenpi || m_dNenpiTotalSaiteiNenpi == 0.0)
            m_dNenpiTotalSaiteiNenpi = f.m_dNenpi1;
          if (f.m_dNenpi3Zenkai >= m_dNenpiTotalSaikouNenpiKingaku)
            m_dNenpiTotalSaikouNenpiKingaku = f.m_dNenpi3Zenkai;
          if (f.m_dNenpi3Zenkai <= m_dNenpiTotalSaiteiNenpiKingaku || m_dNenpiTotalSaiteiNenpiKingaku == 0.0)
            m_dNenpiTotalSaiteiNenpiKingaku = f.m_dNenpi3Zenkai;
          // The smaller value is the better one here, so the comparisons are reversed and it is
          // the best that needs the 0.0 test.
          if (f.m_dNenpi7Zenkai <= m_dNenpiTotalSaikouEnKm || m_dNenpiTotalSaikouEnKm == 0.0)
            m_dNenpiTotalSaikouEnKm = f.m_dNenpi7Zenkai;
          if (f.m_dNenpi7Zenkai >= m_dNenpiTotalSaiteiEnKm) m_dNenpiTotalSaiteiEnKm = f.m_dNenpi7Zenkai;
        }
        nTanka = k.m_nNenryouTankaKonkai;
        dTankaHeikin = k.m_dNenryouTankaHeikinKonkaiKukan;
        CopyPreviousFullTank(*pPrevMantan, k);
      }
    }
    if (bMantan) pPrevMantan = &k;
    pPrev = &k;
  }
  ResetNenpiTotal();
  UpdateAllViews();
}

void CTavimorDoc::ResetNenpiTotal() {
  // With no fuel summed there is nothing to divide by, so the overall figures are left untouched.
  if (m_dNenpiTotalKyuuyuRyou == 0.0) return;
  const WORD wKyoriTanni = m_pSetteiCarData->m_wKyoriTanni;
  if (wKyoriTanni != 0 && wKyoriTanni != 1) {
    platform::MessageBox(kBadUnitResetText);
    return;
  }
  // The whole statistics as one section: its Km/L and Km/100円, whatever the car's unit.
  NenpiKukan total;
  total.nSoukouKyori = m_nNenpiTotalSoukouKyori;
  total.dKyuuyuRyou = m_dNenpiTotalKyuuyuRyou;
  total.nNenryouhi = m_nNenpiTotalNenryouhi;
  total.wKyoriTanni = wKyoriTanni;
  const NenpiFigures f = CalcNenpiFigures(total);
  m_dNenpiTotalNenpi = f.m_dNenpi1;
  m_dNenpiTotalNenpiKingaku = f.m_dNenpi3Zenkai;
}

// Leaves the running sums alone: CheckLogNenpi calls this on partial refuellings, and the next
// entry still builds on their sums.
void CTavimorDoc::ClearLogNenpiValues(CLog* pLog) {
  pLog->SetSoukouKyoriMantanKyuuyuKukan(0);
  pLog->SetKyuuyuRyouMantanKyuuyuKukan(0.0);
  StoreFigures(*pLog, NenpiFigures{});
  pLog->SetNenryouSyuruiZenkaiMantan(std::string());
  pLog->SetNenryouBrandZenkaiMantan(std::string());
  pLog->SetNenryouTenkazaiNameZenkaiMantan(std::string());
  pLog->SetNenryouTankaHeikinZenkaiKukan(0.0);
}
