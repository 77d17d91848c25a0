#pragma once
// One event: the title, event date and odometer reading of a log entry.
#include <string>

#include "platform/Archive.h"
#include "platform/DateTime.h"

class CSetteiEventData : public CObject {
  TAV_DECLARE_SERIAL(CSetteiEventData)

 public:
  CSetteiEventData() = default;
  /// Written field by field by the event stores; nothing of its own.
  void Serialize(CArchive&) override {}

  std::string m_strEventTitle;
  COleDateTime m_dtEventDate = COleDateTime::EmptyDate();
  int m_iOdometer = 0;
};
