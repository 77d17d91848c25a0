#pragma once
// Builds large, realistic record books for the benchmark and the tests: one car's driving, refuelling
// (full tanks and partial fills), oil, other maintenance and car-wash entries over about twenty years,
// with money lines in every built-in category, about forty event titles and about fifty maintenance
// spots, and a small home-page site whose pages the entries' page sections go to. However many entries
// the book holds, the car covers about 140,000 km over the twenty years, as a real car does: a book of
// more than a thousand entries has shorter distances between them. The same options always give the same
// book: it draws from its own seeded generator, never from the platform's random seam or the clock.
#include <array>
#include <random>
#include <string>

#include "platform/DateTime.h"
#include "platform/Types.h"

class CLogData;
class CTavimorDoc;

namespace recordbook {

struct GeneratorOptions {
  int nEntries = 1000;
  unsigned int nSeed = 20050401;
  int nFirstYear = 2005;
  int nYears = 20;
  WORD wKyoriTanni = 0;  ///< the car's distance unit: 0 km, 1 mile (readings and distances are in it)
  /// The editors store the date alone, so a user's book has no time of day and its editors take every
  /// entry back unchanged. With true, some entries' dates carry one, as books from elsewhere may.
  bool bTimesOfDay = false;
};

/// A maintenance spot the generator draws periodic entries from.
struct Spot {
  const char* name;
  int nElementType;  ///< 2 oil, 3 to 8 other maintenance, 50 car wash
  int nCategory;     ///< the wizard's category: 0 oil, 1 to 6 other, 7 car wash
  int nOilSyurui;    ///< oil kind for oil spots
  int nAlarmSyubetu;
  int nAlarmKyori;  ///< km between replacements
  int nAlarmTsuki;  ///< months between replacements
};

inline constexpr int kEventTitleCount = 40;
inline constexpr int kSpotCount = 50;

/// The event titles entries carry (an entry may also carry the empty title).
const std::array<const char*, kEventTitleCount>& EventTitles();
/// The maintenance spots periodic entries are drawn from.
const std::array<Spot, kSpotCount>& Spots();

/// A book of nEntries with the default options, recalculated as every change is: what most benchmarks
/// and large-book tests start from.
void FillRecalculated(CTavimorDoc& doc, int nEntries);

class RecordBookGenerator {
 public:
  explicit RecordBookGenerator(const GeneratorOptions& options);

  /// Gives the document the car's data, user periods in each totals collection and the entries, oldest
  /// first, appended to its (normally empty) log list; nothing is recalculated.
  void Fill(CTavimorDoc& doc);
  /// Fill, the recalculation every change runs, then the document's own save to the path.
  bool WriteCarFile(CTavimorDoc& doc, const std::string& strPathName);

 private:
  enum class Kind { Soukou, Kyuuyu, Oil, Seibi, Sensya };

  Kind DrawKind();
  std::string DrawTitle(Kind kind);
  const Spot& DrawSpot(Kind kind);
  void MakeSoukou(CLogData& r, const COleDateTime& dt);
  void MakeKyuuyu(CLogData& r, const COleDateTime& dt);
  void MakeTeiki(CLogData& r, const COleDateTime& dt, const Spot& spot);
  void AddSoukouMoney(CLogData& r, const COleDateTime& dt);
  void AddTeikiMoney(CLogData& r, const COleDateTime& dt, const Spot& spot);
  void AddLine(CLogData& r, const std::string& syumoku, const std::string& hinmei, int nTanka,
               double dSuuryou, const COleDateTime& dt);
  std::string Category(const char* usual);
  /// The on-board meter's unit for the car's distance unit.
  const char* NenpikeiTanni() const { return m_options.wKyoriTanni == 1 ? "Mile/L" : "Km/L"; }
  int FuelPrice(const COleDateTime& dt);
  int Uniform(int lo, int hi);
  /// A distance drawn as for a book of a thousand entries, shortened for a larger book (at least 1 when
  /// lo is).
  int Kyori(int lo, int hi);
  bool Chance(double p);

  GeneratorOptions m_options;
  double m_dKyoriScale;  ///< 1 up to a thousand entries, less for more
  std::mt19937 m_rng;
  int m_nOdometer = 1200;
  int m_nLastKyuuyuOdometer = 0;
  int m_nTitleCovered = 0;
  int m_nSpotCovered = 0;
  int m_nSyumokuCovered = 0;
};

/// Gives the document a home-page site of 2 groups of 3 pages (the one Fill gives every book), and the
/// entries' page sections its pages in turn.
void AddSmallMyWebSite(CTavimorDoc& doc);

/// Gives the document a home-page site of 10 groups of 10 pages in place of the one it has, and every
/// fifth entry (the first, the sixth, ...) one page section targeting the pages in turn. Draws nothing at
/// random: the same book always gets the same site.
void AddMyWebSite(CTavimorDoc& doc);

}  // namespace recordbook
