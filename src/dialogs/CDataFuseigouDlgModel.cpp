/*
 * Turns an event that contradicts an entry's date and odometer reading into the texts the conflict
 * dialog shows.
 */
#include "dialogs/CDataFuseigouDlgModel.h"

#include "dialogs/EditorEvents.h"
#include "settings/CSetteiEventFile.h"

void CDataFuseigouDlgModel::SetEvent(const CSetteiEventData& ev, const std::string& strKyoriTanni) {
  m_strHiduke = EventDayText(ev.m_dtEventDate);
  m_nOdometer = ev.m_iOdometer;
  m_strEventTitle = ev.m_strEventTitle;
  m_strKyoriTanni = strKyoriTanni;
}

std::optional<CDataFuseigouDlgModel> CDataFuseigouDlgModel::Check(CSetteiEventFile& events,
                                                                  const COleDateTime& dt, int nOdometer,
                                                                  const std::string& strKyoriTanni) {
  const CSetteiEventData* ev = events.FindOutOfOrderEvent(dt, nOdometer);
  // A null event means that the date and reading fit, so callers can treat an empty result as
  // permission to go on.
  if (!ev) return std::nullopt;
  CDataFuseigouDlgModel conflict;
  conflict.SetEvent(*ev, strKyoriTanni);
  return conflict;
}
