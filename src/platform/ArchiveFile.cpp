#include "platform/ArchiveFile.h"

#include <new>

#include "platform/FileFaults.h"
#include "platform/Files.h"

namespace platform {

ArchiveFileLoad LoadArchiveFile(const std::string& path, const ClassRegistry& registry,
                                const std::function<void(CArchive&)>& serialize) {
  std::string bytes;
  switch (ReadWholeFile(path, bytes)) {
    case ReadResult::missing: return ArchiveFileLoad::missing;
    case ReadResult::unreadable: TellUnreadableFile(path); return ArchiveFileLoad::failed;
    case ReadResult::refused: TellDamagedFile(path); return ArchiveFileLoad::failed;
    case ReadResult::ok: break;
  }
  bool damaged = false;
  try {
    CArchive before;
    serialize(before);
    CArchive ar(bytes, registry);
    serialize(ar);
    // Layouts that end with records of their own have taken them over by now: a file that runs on
    // is damaged all the same, and what was held comes back.
    if (ar.Remaining() != 0) {
      damaged = true;
      CArchive restore(before.Bytes(), registry);
      serialize(restore);
    }
  } catch (const ArchiveException&) {
    damaged = true;
  } catch (const std::bad_alloc&) {
    damaged = true;
  }
  if (!damaged) return ArchiveFileLoad::loaded;
  TellDamagedFile(path);
  return ArchiveFileLoad::failed;
}

}  // namespace platform
