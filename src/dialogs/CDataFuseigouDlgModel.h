#pragma once
// The data-conflict dialog without its window: the event that contradicts an editor's date and
// odometer reading, and the lookup that finds it.
#include <optional>
#include <string>

#include "platform/DateTime.h"

class CSetteiEventFile;
class CSetteiEventData;

class CDataFuseigouDlgModel {
 public:
  /// The event's day ("%Y/%m/%d"), number and title, and the editor's unit text.
  void SetEvent(const CSetteiEventData& ev, const std::string& strKyoriTanni);

  /// The conflict of date dt and reading nOdometer with the events, ready to show; none when the
  /// events agree with them.
  static std::optional<CDataFuseigouDlgModel> Check(CSetteiEventFile& events, const COleDateTime& dt,
                                                    int nOdometer, const std::string& strKyoriTanni);

  std::string m_strHiduke;
  std::string m_strEventTitle;
  int m_nOdometer = 0;
  std::string m_strKyoriTanni;
};
