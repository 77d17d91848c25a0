#pragma once
// What a book's path leads to at a save, against the file the book was read from or last saved to: one
// case for each way another program can have changed the way there, each asked about (or not) in its
// own words by the save.
#include <string>

#include "platform/Files.h"

enum class SavePathCase {
  sameFile,          ///< the file read, the way there spelt as it was
  sameFileOtherWay,  ///< the file read, its links made anew under another spelling or leading another way
  fileGone,          ///< the place the file read lay in, with no file there now (written anew)
  changedOnDisk,     ///< the place the file read lay in, holding another file or other bytes
  linkElsewhere,     ///< a link put in the book's place, or the path's own link aimed at another file
  linkToNoFile,      ///< the path's own link aimed at a name with no file
  folderElsewhere,   ///< a folder link on the way (before or beyond the path's own link) aimed at a
                     ///< folder holding a file of that name
  folderToNoFile,    ///< such a folder link aimed at a folder without that name
  folderGone,        ///< the folder of the path's own name is no longer there (moved or removed)
};

struct SavePathCheck {
  SavePathCase what = SavePathCase::sameFile;
  platform::KnownFile now;  ///< the file at the path as it is now
};

/// Where path leads now against known, the file the book read or saved through that path.
SavePathCheck CheckSavePath(const std::string& path, const platform::KnownFile& known);
