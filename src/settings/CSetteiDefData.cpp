/*
 * Holds the program defaults and moves them to and from an archive, with one field sequence for
 * both directions.
 */
#include "settings/CSetteiDefData.h"

#include "platform/Files.h"
#include "settings/SetteiFileBase.h"

TAV_IMPLEMENT_SERIAL(CSetteiDefData, 1)

CSetteiDefData::CSetteiDefData() { SetDefault(); }

// Leaves m_dSyouhizeiritu alone; a new record has 5.0 from its initializer.
void CSetteiDefData::SetDefault() {
  m_iAutoOpenLastFile = 0;
  m_strLastPictureFolder = platform::GetProgramFolder();
  m_strLastPictureFile.clear();
  for (int& v : m_iYobiA) v = 0;
  m_iAutoSaveOnClose = 0;
  for (int& v : m_iYobiB) v = 0;
  for (std::string& s : m_strYobi) s.clear();
}

void CSetteiDefData::Serialize(CArchive& ar) {
  WORD version = 1;
  // The order of these calls is the file layout, so moving one makes existing files unreadable.
  settei::Xfer(ar, version);
  settei::Xfer(ar, m_dSyouhizeiritu);
  settei::Xfer(ar, m_iAutoOpenLastFile);
  settei::Xfer(ar, m_strLastPictureFolder);
  settei::Xfer(ar, m_strLastPictureFile);
  for (int& v : m_iYobiA) settei::Xfer(ar, v);
  settei::Xfer(ar, m_iAutoSaveOnClose);
  for (int& v : m_iYobiB) settei::Xfer(ar, v);
  for (std::string& s : m_strYobi) settei::Xfer(ar, s);
}
