#pragma once
// The browse-export settings of one car: how many entries of each kind the mobile pages show, which
// targets are written with which security level and sort order, and what is opened after a run.
// The document owns one and stores it inline in the .car file (no class tag).
#include <array>

#include "platform/Archive.h"
#include "platform/Types.h"

/// Security level of a browse target; above 1 the certificate leaves out the registration lines.
enum BrowseSecurityLevel : int {
  kBrowseSecurityNone = 0,    ///< "制限なし"
  kBrowseSecurityMedium = 1,  ///< "中"
  kBrowseSecurityHigh = 2,    ///< "高"
};

class CDataByLogType1 : public CObject {
  TAV_DECLARE_SERIAL(CDataByLogType1)

 public:
  /// Every field at its default.
  CDataByLogType1() = default;
  CDataByLogType1(const CDataByLogType1&) = default;
  CDataByLogType1& operator=(const CDataByLogType1&) = default;

  /// WORD 1, then every field but the last of m_iYobiA (258 bytes). Loading ignores the version word,
  /// sets that unstored field back to 100 and changes nothing when the data end early.
  void Serialize(CArchive& ar) override;

  /// The keitai1 limit for a LogElementType (0..8 or 50); any other type is an internal error.
  int GetBrowsweDefKeitaiMaxLogCount(WORD LogType1) const;

  // Most entries of each kind on a keitai1 page (0 shows none).
  int m_iKeitaiMaxLogCountSoukou = 10;
  int m_iKeitaiMaxLogCountKyuuyu = 10;
  int m_iKeitaiMaxLogCountTeikiOil = 2;
  int m_iKeitaiMaxLogCountTeikiAir = 2;
  int m_iKeitaiMaxLogCountTeikiWater = 2;
  int m_iKeitaiMaxLogCountTeikiRubber = 2;
  int m_iKeitaiMaxLogCountTeikiBulb = 2;
  int m_iKeitaiMaxLogCountTeikiFilter = 2;
  int m_iKeitaiMaxLogCountTeikiSolid = 2;
  int m_iKeitaiMaxLogCountTeikiSensya = 2;
  std::array<int, 11> m_iYobiA{100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100};
  // BrowseSecurityLevel of each target.
  int m_iSecurityLevelKeitai1 = kBrowseSecurityHigh;
  int m_iSecurityLevelPc1 = kBrowseSecurityHigh;
  int m_iSecurityLevelPc2 = kBrowseSecurityHigh;
  int m_iSecurityLevelWeb1 = kBrowseSecurityHigh;
  std::array<int, 10> m_iYobiB{2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
  // Output switches; only 1 counts as on. Web1 is stored and shown but selects nothing.
  BOOL m_bFileOutKeitai1 = 1;
  BOOL m_bFileOutPc1 = 1;
  BOOL m_bFileOutPc2 = 1;
  BOOL m_bFileOutWeb1 = 1;
  std::array<int, 10> m_iYobiC{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  // Sort order of the pages: 1 newest first, 0 oldest first.
  BOOL m_bKoujunKeitai1 = 1;
  int m_iYobiD = 0;
  BOOL m_bKoujunPc2 = 0;
  BOOL m_bKoujunWeb1 = 0;
  std::array<int, 10> m_iYobiE{};
  BOOL m_bOpenBrowser = 1;  ///< open "TavimorLogIndexAll.html" after a run
  BOOL m_bOpenFolder = 0;   ///< open the browse root folder after a run
};
