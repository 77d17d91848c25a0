// The conditions of the fuel-economy totals: the standard ones (per event title) and the detailed ones
// (every combination of title, driving pattern, air conditioner, fuel, additives and engine oil).
#include <array>

#include "document/CNenpiSyuukeiJouken.h"
#include "document/CSyuukeiData1.h"
#include "document/CTavimorDoc.h"
#include "document/SyuukeiKikan.h"
#include "settings/CSetteiOilFile.h"
#include "settings/CSetteiShopFile.h"
#include "settings/CSetteiTenkazaiFile.h"
#include "tables/ConstStrings.h"

namespace {

using nenpijouken::AnyEngineOilAdditive;
using nenpijouken::AnyFuelAdditive;
using nenpijouken::AnyFuelBrand;
using nenpijouken::AnyFuelKind;
using nenpijouken::AnyOilName;

// Builds the condition objects for which the fuel-economy totals are calculated. The standard
// builder makes one per event title and leaves the other criteria at their catch-all texts or
// fixed values. The detailed builder first collects candidates from the shop, oil and additive
// stores, then nests one loop per criterion, so the list grows with the product of all candidate
// counts. Both replace the previous list and end by telling m_pSyuukeiData1 which kind of rows
// comes next.
constexpr std::array<int, 5> kPatterns = {4, 3, 2, 1, 0};
// Walked from left to right. StandardJouken uses the first value of this array and of the one
// above, 2 and 4.
constexpr std::array<int, 3> kAirCon = {2, 1, 0};

std::unique_ptr<CNenpiSyuukeiJouken> StandardJouken(const std::string& strEventTitle) {
  auto c = std::make_unique<CNenpiSyuukeiJouken>();
  c->m_nSoukouPaternGenteiSyuukei = 4;
  c->m_nSoukouPaternAcOffGenteiSyuukei = 2;
  c->m_strEventTitleJouken = strEventTitle;
  c->m_strOilNameJouken = AnyOilName();
  c->m_strNenryouSyuruiJouken = AnyFuelKind();
  c->m_strNenryouBrandJouken = AnyFuelBrand();
  c->m_strEngineOilTenkazaiJouken = AnyEngineOilAdditive();
  c->m_strNenryouTenkazaiJouken = AnyFuelAdditive();
  return c;
}

/// A candidate list as the loops walk it: the catch-all first, then the stored items from the last
/// stored to the first.
template <class Record, class Keep, class Text>
std::vector<std::string> Candidates(const std::vector<std::unique_ptr<Record>>& stored, const char* catchAll,
                                    Keep keep, Text text) {
  // The catch-all is added without asking keep, so the result is never empty and an empty store
  // still lets the nested loops run. Stored items A, B, C give catch-all, C, B, A.
  std::vector<std::string> out{catchAll};
  for (auto it = stored.rbegin(); it != stored.rend(); ++it)
    if (keep(**it)) out.push_back(text(**it));
  return out;
}

}  // namespace

void CTavimorDoc::MakeNenpiSyuukeiJoukenList() {
  m_NenpiSyuukeiJoukenList.clear();
  m_NenpiSyuukeiJoukenList.push_back(StandardJouken(syuukei::kAllEventTitles));
  const std::vector<std::string> titles = syuukei::LoadSyuukeiEventTitles();
  // Walked backwards, so after the all-titles row the last loaded title comes first.
  for (auto it = titles.rbegin(); it != titles.rend(); ++it)
    m_NenpiSyuukeiJoukenList.push_back(StandardJouken(*it));
  // The rows about to be made are standard ones, so that is the file they are written to.
  m_pSyuukeiData1->SetSyuukeiSyousai(0);
}

void CTavimorDoc::MakeNenpiSyuukeiJoukenListSyousai() {
  MakeEventTitleList();
  // Put at the end because the title loop runs backwards, which makes it the first title handled.
  // It is only borrowed for the loops: the pop_back below removes it, so nothing in between may
  // add to or shorten this list.
  m_strListEventTitle.push_back(syuukei::kAllEventTitles);
  m_NenpiSyuukeiJoukenList.clear();

  // The stores are read here and released without being saved.
  std::vector<std::string> shopBrands, oils, oilAdditives, fuelAdditives;
  {
    CSetteiShopFile shopFile;
    // Index 0 is the catch-all, whose condition takes any brand.
    shopBrands = Candidates(
        shopFile.m_SetteiShopDataList, "",
        [](const CSetteiShopData& s) { return s.m_strShopSyubetu == g_strShopSyubetuName[0]; },
        [](const CSetteiShopData& s) { return s.m_strShopBrand; });
    // Only oils of type 0 become candidates; other stored types are passed over.
    CSetteiOilFile oilFile;
    oils = Candidates(
        oilFile.m_SetteiOilDataList, AnyOilName(), [](const CSetteiOilData& o) { return o.m_wOilType == 0; },
        [](const CSetteiOilData& o) { return o.m_strOilName; });
    // Joins brand and name with a full-width space. Both additive lists use it, so their texts
    // have the same form.
    const auto additiveText = [](const CSetteiTenkazaiData& t) {
      return t.m_strBrand + "　" + t.m_strTenkazaiName;
    };
    CSetteiTenkazaiFile oilTenkazaiFile;
    oilAdditives = Candidates(
        oilTenkazaiFile.m_SetteiTenkazaiDataList, AnyEngineOilAdditive(),
        [](const CSetteiTenkazaiData& t) { return t.m_strYouto == g_strTenkazaiYoutoName[0]; }, additiveText);
    // The additive store is read a second time, now keeping the items whose use matches index 12
    // instead of index 0.
    CSetteiTenkazaiFile fuelTenkazaiFile;
    fuelAdditives = Candidates(
        fuelTenkazaiFile.m_SetteiTenkazaiDataList, AnyFuelAdditive(),
        [](const CSetteiTenkazaiData& t) { return t.m_strYouto == g_strTenkazaiYoutoName[12]; },
        additiveText);
  }

  std::vector<std::string> fuelKinds{AnyFuelKind()};
  for (const char* kind : g_strNenryouSyuruiName) fuelKinds.emplace_back(kind);

  // One object is made per combination, so the exact count is known beforehand and the vector need
  // not grow in the loops. Two titles, five patterns and three air-conditioner values already give
  // 30, and four fuel kinds raise that to 120 before the remaining lists multiply it further.
  m_NenpiSyuukeiJoukenList.reserve(m_strListEventTitle.size() * kPatterns.size() * kAirCon.size() *
                                   fuelKinds.size() * shopBrands.size() * fuelAdditives.size() * oils.size() *
                                   oilAdditives.size());
  for (auto title = m_strListEventTitle.rbegin(); title != m_strListEventTitle.rend(); ++title) {
    for (int pattern : kPatterns) {
      for (int airCon : kAirCon) {
        for (const std::string& fuelKind : fuelKinds) {
          for (std::size_t shop = 0; shop < shopBrands.size(); ++shop) {
            // The catch-all is recognised by its index, not its text. A stored brand is joined
            // with the current fuel kind, so brand X and kind K give "X : K"; the text is built
            // here because it stays the same for all the inner loops.
            const std::string brand =
                shop == 0 ? std::string(AnyFuelBrand()) : shopBrands[shop] + " : " + fuelKind;
            for (const std::string& fuelAdditive : fuelAdditives) {
              for (const std::string& oil : oils) {
                for (const std::string& oilAdditive : oilAdditives) {
                  auto c = std::make_unique<CNenpiSyuukeiJouken>();
                  c->m_nSoukouPaternGenteiSyuukei = pattern;
                  c->m_nSoukouPaternAcOffGenteiSyuukei = airCon;
                  c->m_strEventTitleJouken = *title;
                  c->m_strNenryouSyuruiJouken = fuelKind;
                  c->m_strNenryouBrandJouken = brand;
                  c->m_strNenryouTenkazaiJouken = fuelAdditive;
                  c->m_strOilNameJouken = oil;
                  c->m_strEngineOilTenkazaiJouken = oilAdditive;
                  m_NenpiSyuukeiJoukenList.push_back(std::move(c));
                }
              }
            }
          }
        }
      }
    }
  }
  // Takes the borrowed all-titles entry off again, leaving only the titles that MakeEventTitleList
  // collected.
  m_strListEventTitle.pop_back();
  m_pSyuukeiData1->SetSyuukeiSyousai(1);
}
