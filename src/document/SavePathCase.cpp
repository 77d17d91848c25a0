#include "document/SavePathCase.h"

#include <filesystem>
#include <system_error>

namespace {

// Whether the path's own name is the name the book's file had: a link there now was put in its place.
bool NamesTheBooksPlace(const std::string& path, const platform::KnownFile& known) {
  std::string real;
  platform::FolderId folder;
  return platform::LocateName(path, real, folder) && real == known.place.leadsTo &&
         folder == known.place.folder;
}

// Whether the path spelt the way to the book's file without a link: its folders being replaced or gone
// then leaves nothing of the book's elsewhere to ask about.
bool WasPlain(const std::string& path, const platform::PathPlace& place) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  return !ec && !place.bLink && absolute.lexically_normal().string() == place.leadsTo;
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
  } else if (!now.bLink && (WasPlain(path, then) || now.nameFolder == then.nameFolder)) {
    // A file, or nothing, at the book's own path or where the link it was read through was.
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
  return check;
}
