#pragma once
// The car basic-data dialog without its window: the members the dialog shows, the item states, the
// manufacture date of the ORGA number and the checks at OK.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/DateTime.h"

class CSetteiCarData;
class CSetteiShopData;

class CToolCarData1DlgModel {
 public:
  /// Byte limits of the text fields.
  static constexpr int kAisyouLimit = 28, kMakerLimit = 20, kCarNameLimit = 20, kGradeLimit = 20,
                       kOrgaNoLimit = 20, kBikouLimit = 40;
  /// One text member on its control: the byte limit (0 for none) and whether only digits are typed.
  struct TextField {
    int nControl;
    std::string CToolCarData1DlgModel::*member;
    int nLimit;
    bool bDigits;
  };
  static const std::array<TextField, 12> kTextFields;
  /// The entries of the distance unit, transmission and steering-side lists.
  static const std::array<const char*, 2> kKyoriTanniNames;
  static const std::array<const char*, 4> kTransmissionNames;
  static const std::array<const char*, 3> kHandleNames;

  CToolCarData1DlgModel();

  /// The car's fields and its purchase shop into the members.
  void FromCarData(const CSetteiCarData& car);
  /// The members back into the car; the car's shop keeps its own registration time.
  void ToCarData(CSetteiCarData& car) const;
  /// The purchase shop becomes a copy of this shop (registration time included).
  void SelectShop(const CSetteiShopData& shop);

  /// The manufacture date text of a Citroen's ORGA number, else the empty text.
  void SetSeizouNengappi();
  /// The ORGA number as digits (full-width ones too); nothing for an empty text or any other character.
  static std::optional<long> StrToIntOrgaNo(std::string_view text);

  /// The meter unit and its label are shown only with a meter.
  bool IsNenpikeiTanniShown() const { return m_bNenpikei == 1; }
  /// The starred items (meter, unit, engine type, distance unit) and note 1479 only while the file is new.
  bool AreShinkiItemsEnabled() const { return m_bShinki != 0; }

  enum class OkResult { close, stayOnNenpikeiTanni, stay };
  /// OK after the fields were read: clears the unit without a meter, refuses a meter without a unit
  /// and, for a new file, asks before the starred items are fixed.
  OkResult OnOK();

  int m_bShinki = 0;
  std::string m_strAisyou, m_strMaker, m_strCarName, m_strGrade, m_strNenshiki;
  int m_bNenpikei = 0;
  std::string m_strNenpikeiTanni, m_strGendoukiSyurui;
  int m_nKyoriTanni = 0;
  int m_bHaioku = 0;
  std::string m_strBodyColor, m_strTransmission, m_strHandle, m_strOrgaNo, m_strBikou;
  std::string m_strShopName, m_strShopJuusyo, m_strShopTel, m_strShopFax, m_strShopKeiretu;
  int m_bShopSelf = 0;
  std::string m_strShopYuubinBangou, m_strShopURL, m_strShopMail, m_strShopSyubetu, m_strShopBikou;
  int m_nShopNo = 0;
  COleDateTime m_timeShopTouroku;
  std::string m_strSeizouNengappi;
};
