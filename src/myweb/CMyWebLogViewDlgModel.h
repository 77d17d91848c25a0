#pragma once
// The page-section list window without its window: the requests it passes to its owner, which of its
// buttons may be used, and the header texts of the entry it shows.
#include <cstddef>
#include <string>

#include "platform/DateTime.h"

/// What the window asks of its owner (the list window); the owner's handler switches on these numbers.
enum MyWebLogViewRequest : int {
  kMyWebSectionTuika = 1,    ///< "追加"
  kMyWebSectionHensyu = 2,   ///< "編集"
  kMyWebSectionSakujo = 3,   ///< "削除"
  kMyWebSectionUe = 4,       ///< "上へ"
  kMyWebSectionShita = 5,    ///< "下へ"
  kMyWebNotifyClick = 11,    ///< a click in the list
  kMyWebNotifyKeyUp = 12,    ///< the up-arrow key in the list
  kMyWebNotifyKeyDown = 13,  ///< the down-arrow key in the list
  kMyWebNotifyMoved = 14,    ///< the window moved or changed its size
};

class CMyWebLogViewDlgModel {
 public:
  struct ButtonStates {
    bool bTuika = true;
    bool bHensyu = false;
    bool bSakujo = false;
    bool bUe = false;
    bool bShita = false;
  };
  /// "編集" and "削除" with a selected row, "上へ" unless it is the first, "下へ" unless it is the last.
  static ButtonStates EnableButtons(int nSelectedRow, int nRowCount);

  /// The five header texts of an entry: kind, date, odometer with its unit, title, summary. A template, so
  /// that this folder, which the entries themselves include, needs no entry header.
  template <class Log>
  void SetLog(Log& log) {
    SetHeader(log.m_wLogElementType, log.m_dtEventDate,
              std::to_string(log.GetOdometer()) + log.GetStrKyoriTanni(), log.GetEventTitle(),
              log.GetStrGaiyou());
  }
  void SetHeader(std::size_t kind, const COleDateTime& date, std::string odometer, std::string title,
                 std::string gaiyou);

  std::string m_strLogDate;
  std::string m_strLogTitle;
  std::string m_strLogGaiyou;
  std::string m_strLogKind;
  std::string m_strLogOdometer;
};
