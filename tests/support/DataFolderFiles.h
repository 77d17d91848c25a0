#pragma once
// Every file of the data folder, each loaded and saved through its own class: the stores, the three
// totals files and the two site-structure files. Shared by the data-folder fuzz target and the test of
// its seeds. The titled files are named after the profile's default title "NoName".
#include <array>
#include <string>

#include "document/CSyukeiData3Soukou.h"
#include "document/CSyuukeiData1.h"
#include "document/CSyuukeiData2Money.h"
#include "myweb/CMyWebGroupFile.h"
#include "platform/Profile.h"
#include "settings/CSetteiAlarmFile.h"
#include "settings/CSetteiCarFile.h"
#include "settings/CSetteiDefFile.h"
#include "settings/CSetteiEventFile.h"
#include "settings/CSetteiEventFile2ForOnlyEventTitle.h"
#include "settings/CSetteiItemFile.h"
#include "settings/CSetteiMoneySyumokuFile.h"
#include "settings/CSetteiOilFile.h"
#include "settings/CSetteiPartsFile.h"
#include "settings/CSetteiShopFile.h"
#include "settings/CSetteiTenkazaiFile.h"

namespace datafolder {

inline constexpr char kTitle[] = "NoName";

/// What one object made of a file: whether it loaded cleanly, and whether its save then wrote the file.
struct Outcome {
  bool loaded = false;
  bool saved = false;
};

struct FileKind {
  const char* name;  ///< the file name, after the title for the titled files
  bool titled;
  Outcome (*loadThenSave)();
};

template <class Store>
Outcome StoreLoadThenSave() {
  Store store;
  // The event stores are loaded by their users, the others by their constructors.
  if constexpr (std::is_same_v<Store, CSetteiEventFile> ||
                std::is_same_v<Store, CSetteiEventFile2ForOnlyEventTitle>)
    store.LoadSetteiFile();
  Outcome o;
  o.loaded = store.IsLoadedCleanly();
  o.saved = store.SaveSetteiFile();
  return o;
}

template <class Totals, bool (Totals::*load)(BOOL, std::string_view), bool (Totals::*save)(std::string_view)>
Outcome TotalsLoadThenSave() {
  Totals totals(0);
  Outcome o;
  o.loaded = (totals.*load)(0, kTitle);
  o.saved = (totals.*save)(kTitle);
  return o;
}

template <bool (CMyWebGroupFile::*load)(), bool (CMyWebGroupFile::*save)()>
Outcome GroupFileLoadThenSave() {
  CMyWebGroupFile file;
  Outcome o;
  o.loaded = (file.*load)();
  o.saved = (file.*save)();
  return o;
}

inline const std::array<FileKind, 16>& Kinds() {
  static const std::array<FileKind, 16> kinds{{
      {"TavimorHtml.dat", false, StoreLoadThenSave<CSetteiDefFile>},
      {"AlarmData.dat", false, StoreLoadThenSave<CSetteiAlarmFile>},
      {"MyEvent.dat", false, StoreLoadThenSave<CSetteiEventFile>},
      {"MyEvent2.dat", false, StoreLoadThenSave<CSetteiEventFile2ForOnlyEventTitle>},
      {"okiniiriItem.dat", false, StoreLoadThenSave<CSetteiItemFile>},
      {"okiniirioil.dat", false, StoreLoadThenSave<CSetteiOilFile>},
      {"okiniiriShop.dat", false, StoreLoadThenSave<CSetteiShopFile>},
      {"okiniiriTenkazai.dat", false, StoreLoadThenSave<CSetteiTenkazaiFile>},
      {"MoneySyumokuData.dat", false, StoreLoadThenSave<CSetteiMoneySyumokuFile>},
      {"Parts.pdt", false, StoreLoadThenSave<CSetteiPartsFile>},
      {"CarData.cdt", false, StoreLoadThenSave<CSetteiCarFile>},
      {"SyuukeiData1.dat", true,
       TotalsLoadThenSave<CSyuukeiData1, &CSyuukeiData1::LoadSyuukeiData1File,
                          &CSyuukeiData1::SaveSyuukeiData1File>},
      {"SyuukeiData2.dat", true,
       TotalsLoadThenSave<CSyuukeiData2Money, &CSyuukeiData2Money::LoadSyuukeiData2File,
                          &CSyuukeiData2Money::SaveSyuukeiData2File>},
      {"SyukeiData3Soukou.dat", true,
       TotalsLoadThenSave<CSyukeiData3Soukou, &CSyukeiData3Soukou::LoadSyukeiData3SoukouFile,
                          &CSyukeiData3Soukou::SaveSyukeiData3SoukouFile>},
      {"MyWebGroup.dat", true,
       GroupFileLoadThenSave<&CMyWebGroupFile::LoadMyWebGroupFile, &CMyWebGroupFile::SaveMyWebGroupFile>},
      {"MyWebGroupDefTmp.dat", true,
       GroupFileLoadThenSave<&CMyWebGroupFile::LoadMyWebGroupFileDefInDoc,
                             &CMyWebGroupFile::SaveMyWebGroupFileDefInDoc>},
  }};
  return kinds;
}

/// The kind an input of the fuzz target stands for: its first byte, modulo the number of kinds.
inline const FileKind& KindOf(unsigned char first) { return Kinds()[first % Kinds().size()]; }

/// Where the file of a kind lies in the profile's data folder.
inline std::string PathOf(const FileKind& kind) {
  return platform::Profile::Get().GetDataFolder() + (kind.titled ? kTitle : "") + kind.name;
}

}  // namespace datafolder
