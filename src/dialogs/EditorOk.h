#pragma once
// How an entry editor's OK ends: it closes, it shows the data-conflict dialog and stays, or it
// refused a field (after its message) and stays with the focus there.
#include <optional>

#include "dialogs/CDataFuseigouDlgModel.h"

struct EditorOk {
  enum class Kind { close, conflict, refused };
  Kind kind = Kind::close;
  int focusId = 0;  ///< the control that takes the focus after a refusal (0: none)
  std::optional<CDataFuseigouDlgModel> conflict;

  static EditorOk Close() { return {}; }
  static EditorOk Refused(int id) { return {Kind::refused, id, std::nullopt}; }
  static EditorOk Conflict(CDataFuseigouDlgModel c) { return {Kind::conflict, 0, std::move(c)}; }
};
