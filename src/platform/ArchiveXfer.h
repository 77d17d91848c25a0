#pragma once
// Field lists written once and run in the archive's direction, so storing and loading cannot drift apart.
#include "platform/Archive.h"

namespace archive {

/// One field, written or read as the archive's direction says.
template <class T>
void Xfer(CArchive& ar, T& value) {
  if (ar.IsStoring())
    ar << value;
  else
    ar >> value;
}

/// Runs fields(x) once, x writing every field it is given when storing and reading them in the same
/// order when loading. The direction is settled once per list, not once per field.
template <class Fields>
void XferFields(CArchive& ar, Fields&& fields) {
  if (ar.IsStoring())
    fields([&ar](auto&... values) { ((ar << values), ...); });
  else
    fields([&ar](auto&... values) { ((ar >> values), ...); });
}

}  // namespace archive
