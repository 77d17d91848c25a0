#include "document/SavePathCase.h"

namespace {

// Whether the path's own name is the name the book's file had: a link there now was put in its place.
bool NamesTheBooksPlace(const std::string& path, const platform::KnownFile& known) {
  std::string real;
  platform::FolderId folder;
  return platform::LocateName(path, real, folder) && real == known.place.leadsTo &&
         folder == known.place.folder;
}

// The folder part of a path, as spelt ("./" for a bare name).
std::string FolderPart(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

FileReadNow FileReadAsItIs(const platform::PathPlace& then) {
  if (!platform::IsStillThere(then)) return FileReadNow::folderGone;
  return platform::IdentityOf(then.leadsTo) ? FileReadNow::there : FileReadNow::gone;
}

}  // namespace

SavePathCheck CheckSavePath(const std::string& path, const platform::KnownFile& known) {
  SavePathCheck check;
  check.now = platform::CurrentFileAt(path);
  const platform::PathPlace& now = check.now.place;
  const platform::PathPlace& then = known.place;
  const bool bFile = check.now.identity.has_value();
  const auto fileOrNot = [&](SavePathCase file, SavePathCase none) { return bFile ? file : none; };
  if (platform::StillHolds(path, known)) {
    const bool bAsSpelt = now.IsSamePlaceAs(then) && now.linkedAs == then.linkedAs;
    check.what = bAsSpelt ? SavePathCase::sameFile : SavePathCase::sameFileOtherWay;
  } else if (platform::LeadsToKnownFile(path, known)) {
    check.what = fileOrNot(SavePathCase::changedOnDisk, SavePathCase::fileGone);
  } else if (now.bLink && NamesTheBooksPlace(path, known)) {
    check.what = SavePathCase::linkElsewhere;
  } else if (!now.bLink && now.nameFolder == then.nameFolder) {
    // A file, or nothing, where the link the book was read through was. A plain path's folder replaced or
    // gone is no such place: it falls in the folder cases below, as a link's folder does.
    check.what = fileOrNot(SavePathCase::changedOnDisk, SavePathCase::fileGone);
  } else if (now.nameFolder == platform::FolderId{}) {
    check.what = SavePathCase::folderGone;
  } else if (now.bLink && now.nameFolder == then.nameFolder && now.linkedAs != then.linkedAs) {
    check.what = fileOrNot(SavePathCase::linkElsewhere, SavePathCase::linkToNoFile);
  } else if (now.leadsTo.empty()) {
    check.what = SavePathCase::folderGone;
  } else {
    // The path's own link spells what it did, or its folder is another one: a folder link leads elsewhere.
    check.what = fileOrNot(SavePathCase::folderElsewhere, SavePathCase::folderToNoFile);
  }
  if (SavesIntoFileRead(check.what)) check.fileRead = FileReadAsItIs(then);
  return check;
}

bool SavesIntoFileRead(SavePathCase what) {
  switch (what) {
    case SavePathCase::folderElsewhere:
    case SavePathCase::linkToNoFile:
    case SavePathCase::folderToNoFile:
    case SavePathCase::folderGone: return true;
    default: return false;
  }
}

std::string MovedFolder(const std::string& path, const SavePathCheck& check,
                        const platform::KnownFile& known) {
  if (check.now.place.nameFolder == platform::FolderId{})
    return FolderPart(known.place.realName.empty() ? path : known.place.realName);
  if (check.fileRead == FileReadNow::folderGone) return FolderPart(known.place.leadsTo);
  return FolderPart(check.now.place.linkedAs);
}
