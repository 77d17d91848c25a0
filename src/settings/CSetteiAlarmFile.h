#pragma once
// The store of the maintenance spots, "AlarmData.dat", in the order the spot dialog shows them (most
// recently used first); a missing file is answered with the 54 default spots.
#include <memory>
#include <string>
#include <vector>

#include "settings/CSetteiAlarmData.h"
#include "settings/SetteiFileBase.h"

class CSetteiAlarmFile : public CSetteiFileBase {
 public:
  /// Loads the file; a missing one gets the default spots and is written.
  CSetteiAlarmFile();
  /// WORD 1, the count, then each spot's fields (months before years).
  void Serialize(CArchive& ar) override;

  /// The first spot from the head whose name equals strName byte for byte; null when none.
  CSetteiAlarmData* FindByName(const std::string& strName);
  /// Every spot's use counter to 0; not saved.
  void ResetUseCount();
  /// The use counter of the spot named like pData, then that counter plus 1 (pData is dropped); or, for
  /// a new name, pData appended with counter 1, the store saved, and 0.
  int AddIfMissing(std::unique_ptr<CSetteiAlarmData> pData);
  /// Appends the 54 default spots, both dates now.
  void MakeDefaultList();

  // What the spot dialogs do with the list.
  /// The spots whose category text equals strTeikiSyumoku, in list order.
  std::vector<CSetteiAlarmData*> GetSpotsOfCategory(const std::string& strTeikiSyumoku) const;
  /// A new spot with the defaults, this category, name and unit, at the head; saves.
  CSetteiAlarmData* AddNewSpot(const std::string& strName, const std::string& strTanni, int iTeikiSyubetu);
  /// Renames a spot (update time now, category, name, unit), moves it to the head; saves.
  void EditSpot(CSetteiAlarmData* pData, const std::string& strName, const std::string& strTanni,
                int iTeikiSyubetu);
  /// Deletes the given spots; saves once.
  void DeleteSpots(const std::vector<CSetteiAlarmData*>& spots);
  /// A spot chosen with OK: to the head; saves.
  void ChooseSpot(CSetteiAlarmData* pData);

  std::vector<std::unique_ptr<CSetteiAlarmData>> m_SetteiAlarmDataList;

 protected:
  void OnMissingFile() override { MakeDefaultList(); }
};
