#pragma once
// The favourite-part dialog without its window: registers or edits a part's car, names, numbers,
// category, quantity and remarks.
#include <array>
#include <memory>
#include <string>

#include "dialogs/PartsDialogFields.h"

class CSetteiCarData;
class CSetteiPartsData;

class CToolEditOderPartsDlgModel : public PartsDialogFields {
 public:
  static constexpr int kBuhinMeiLimit = 50, kHinbanLimit = 50, kBuhinMakerLimit = 50,
                       kSankouJunseiBubanLimit = 50, kBikouLimit = 100;
  /// The category of a part registered anew.
  static const char kShinkiSyumoku[];

  CToolEditOderPartsDlgModel();
  ~CToolEditOderPartsDlgModel();

  /// The part's fields and a copy of its car into the members.
  void FromPartsData(const CSetteiPartsData& part);
  /// The members back into the part, its car included; state, prices and dates stay.
  void ToPartsData(CSetteiPartsData& part) const;

  /// "車両選択": the dialog keeps a copy of the chosen car, never the car list's record.
  void SelectCar(const CSetteiCarData& car);
  /// The seven read-only car fields of the frame "該当車両", in the order of their controls.
  std::array<std::string, 7> CarTexts() const;

  std::unique_ptr<CSetteiCarData> m_pSetteiCarData;  ///< owned copy
  int m_iPartsJoutai = 0;
};
