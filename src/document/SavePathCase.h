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
  folderGone,        ///< the folder of the path's own name, or one its links lead into, is no longer
                     ///< there (moved or removed)
};

/// Whether the file read can still take the book where the path cannot (a folder or link case).
enum class FileReadNow {
  there,       ///< in the folder it was read in
  gone,        ///< no file at its name in that folder
  folderGone,  ///< that folder no longer at its real path (moved, removed, or another put in its place)
};

struct SavePathCheck {
  SavePathCase what = SavePathCase::sameFile;
  platform::KnownFile now;                    ///< the file at the path as it is now
  FileReadNow fileRead = FileReadNow::there;  ///< the file read, as it is now
};

/// Whether the case saves into the file read rather than at the path (the path leads elsewhere or to no
/// file, so nothing there is the book's).
bool SavesIntoFileRead(SavePathCase what);

/// Where path leads now against known, the file the book read or saved through that path.
SavePathCheck CheckSavePath(const std::string& path, const platform::KnownFile& known);

/// The folder a folderGone case names as moved: the real folder that held the path's own name, else the
/// one the file read lay in, else the folder the path's links spell (a folder link aimed at nothing). Never
/// a link in front of the folder that went.
std::string MovedFolder(const std::string& path, const SavePathCheck& check,
                        const platform::KnownFile& known);
