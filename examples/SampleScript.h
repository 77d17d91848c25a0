#pragma once
// The sample car's two years as its owner enters them: each entry through its editor on the evening of
// the day it happened, the odometer and the fuel in the tank following the days and the trips.
#include <functional>
#include <string>
#include <vector>

#include "platform/DateTime.h"

class CMoneyLineData;
class CTavimorDoc;
struct CarData1DialogValues;

namespace sample {

class SampleHost;

/// The consumption tax of the sample's years, in percent.
inline constexpr double kTaxRate = 10.0;

class SampleScript {
 public:
  using ClockSetter = std::function<void(const COleDateTime&)>;
  SampleScript(CTavimorDoc& doc, SampleHost& host, ClockSetter setClock);

  /// The basic-data dialog's answer for the new book: the invented car.
  static bool EnterCar(CarData1DialogValues& values);
  /// Enters every entry, oldest first; false when an editor was not run as planned.
  bool EnterAll();
  /// The first day of the book and the evening the finished book is saved.
  static COleDateTime FirstDay();
  static COleDateTime SavedAt();

 private:
  /// In the order entries of one day are made: the workshop visits, the outing, then the refuelling.
  enum class Kind { Oil, Seibi, Sensya, Soukou, KyuuyuBubun, KyuuyuMantan };
  struct Planned {
    int nDay;  ///< days after FirstDay()
    Kind kind;
    int nIndex;  ///< which one of its kind (the table row for drives and maintenance)
  };

  std::vector<Planned> Plan() const;
  /// The days of the rows of the other-maintenance table.
  static std::vector<int> SeibiDays();
  /// The everyday driving since the previous entry: the odometer and the fuel burnt.
  void Commute(int nDay);
  /// A trip of nKm, burning fuel as well.
  void Trip(int nDay, int nKm);
  double Economy(int nDay) const;

  void EnterKyuuyu(const COleDateTime& day, int nIndex, bool bMantan);
  void EnterSoukou(const COleDateTime& day, int nIndex);
  void EnterOil(const COleDateTime& day, int nIndex);
  void EnterSeibi(const COleDateTime& day, int nIndex);
  void EnterSensya(const COleDateTime& day, int nIndex);

  CTavimorDoc& m_doc;
  SampleHost& m_host;
  ClockSetter m_setClock;
  int m_nOdometer = 8420;
  int m_nLastDay = 0;
  double m_dTankShortfall = 0.0;  ///< litres a full tank would take now
};

/// Days from SampleScript::FirstDay() to the date.
int DayIndex(int year, int month, int day);

/// A money line as the money-line editor computes it. Tax added to the price (mode 0, truncated):
CMoneyLineData TaxAddedLine(const char* syumoku, const std::string& hinmei, int nTanka, double dSuuryou,
                            const std::string& shop, const COleDateTime& day);
/// A total entered with the tax in it (mode 1, as the editor sets for tolls and parking):
CMoneyLineData TaxIncludedLine(const char* syumoku, const std::string& hinmei, int nKingaku,
                               const std::string& shop, const COleDateTime& day);

}  // namespace sample
