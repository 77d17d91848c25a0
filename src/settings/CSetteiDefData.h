#pragma once
// The program-wide defaults record kept in "TavimorHtml.dat".
#include <string>

#include "platform/Archive.h"

class CSetteiDefData : public CObject {
  TAV_DECLARE_SERIAL(CSetteiDefData)

 public:
  CSetteiDefData();
  /// Every member except the tax rate back to its default.
  void SetDefault();
  /// WORD 1, then the members in file order.
  void Serialize(CArchive& ar) override;

  double m_dSyouhizeiritu = 5.0;  ///< consumption-tax rate in percent
  int m_iAutoOpenLastFile = 0;    ///< 1: reopen the recent files at start-up
  std::string m_strLastPictureFolder;
  std::string m_strLastPictureFile;
  int m_iYobiA[4] = {};
  int m_iAutoSaveOnClose = 0;  ///< not 0: save a modified document on close without asking
  int m_iYobiB[20] = {};
  std::string m_strYobi[10];
};
