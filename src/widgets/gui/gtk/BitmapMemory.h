#pragma once
// A bitmap's pixels given memory ahead of the drawing that fills them. The system maps a new large
// bitmap's memory a 4 KiB page at a time, as the first drawing touches it: a new graph page at scale 2
// (20 MB) made some 5,000 page faults, 60 ms of its first paint on a virtual machine, where one request for
// the whole range took 1 ms.
class wxBitmap;

namespace gtk_parts {

/// Has the system back device rows [firstRow, endRow) of the bitmap's pixels with memory now, in one
/// request. Does nothing where the system cannot (Linux before 5.14) or the pixels are not in this
/// process's memory (a bitmap on the X server).
void BackRowsWithMemory(const wxBitmap& bitmap, int firstRow, int endRow);

}  // namespace gtk_parts
