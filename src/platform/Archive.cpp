#include "platform/Archive.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "platform/Cp932.h"
#include "platform/FileStream.h"

namespace {

// Tags of the framework's object records.
constexpr WORD kNullTag = 0x0000;
constexpr WORD kNewClassTag = 0xFFFF;
constexpr WORD kClassTag = 0x8000;
constexpr WORD kBigObjectTag = 0x7FFF;
constexpr DWORD kBigClassTag = 0x80000000;
// The framework's own limit of the map; it also keeps class indexes clear of kBigClassTag.
constexpr std::uint32_t kMaxMapCount = 0x3FFFFFFE;
// The framework reads class names into a 64-character buffer.
constexpr WORD kMaxClassNameLength = 63;
// Texts kept converted: short ones only (the repeated names, not the memos), and a bounded number of
// them, so that a file of distinct texts costs no more than the plain conversion.
constexpr std::size_t kMaxConvertedTextBytes = 64;
constexpr std::size_t kMaxConvertedTexts = 8192;
constexpr std::size_t kFirstConvertedSlots = 256;

// Little-endian bytes, so the files are the same on any host (CArchive::WriteLittleEndian writes
// them). A little-endian host copies them as they are: every field of every record passes here, and
// the compiler keeps the shift loop a loop.
template <class U>
U FromLittleEndian(const unsigned char* b) {
  U v = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&v, b, sizeof v);
  } else {
    for (std::size_t i = 0; i < sizeof(U); ++i) v = static_cast<U>(v | (static_cast<U>(b[i]) << (8 * i)));
  }
  return v;
}

}  // namespace

// ---- class registry ----

ClassRegistry& ClassRegistry::Global() {
  static ClassRegistry registry;
  return registry;
}

void ClassRegistry::Add(const ClassInfo& info) { m_byName.emplace(info.name, &info); }

const ClassInfo* ClassRegistry::Find(std::string_view name) const {
  auto it = m_byName.find(std::string(name));
  return it == m_byName.end() ? nullptr : it->second;
}

// ---- construction and raw bytes ----

CArchive::CArchive() : m_mode(store) {}

CArchive::CArchive(std::string_view bytes, const ClassRegistry& registry)
    : m_mode(load), m_in(bytes), m_inSize(bytes.size()), m_registry(&registry) {
  // Index 0 is the null object.
  m_loadedClasses.push_back(nullptr);
  m_loadedObjects.push_back(nullptr);
}

CArchive::CArchive(platform::FileStream& stream, const ClassRegistry& registry)
    : m_mode(load), m_inSize(stream.Size()), m_stream(&stream), m_registry(&registry) {
  m_loadedClasses.push_back(nullptr);
  m_loadedObjects.push_back(nullptr);
}

void CArchive::Fail(const std::string& why) {
  m_failed = true;
  throw ArchiveException(why);
}

void CArchive::NeedMore(std::size_t n) {
  if (m_mode == load && !m_failed && m_stream) {
    Refill(n);
    if (n <= m_in.size() - m_pos) return;
  }
  RefuseRead();
}

void CArchive::RefuseRead() const {
  if (m_mode != load) throw std::logic_error("reading from a storing archive");
  if (m_failed) throw ArchiveException("archive already failed to read");
  throw ArchiveException("unexpected end of archive");
}

void CArchive::Refill(std::size_t n) {
  m_in = m_stream->From(m_inOffset + m_pos, n);
  m_inOffset += m_pos;
  m_pos = 0;
  m_inSize = m_stream->Size();
  if (m_stream->Result() != platform::ReadResult::ok) Fail("the file could not be read to its end");
}

bool CArchive::HasBytesLeft(std::size_t n) {
  if (n <= Remaining()) return true;
  if (!m_stream) return false;
  m_stream->LookAgainAtSize();
  m_inSize = m_stream->Size();
  if (m_stream->Result() != platform::ReadResult::ok) Fail("the file could not be read to its end");
  return n <= Remaining();
}

void CArchive::ExpectEnd() {
  // A stream is asked for one byte more than it gave, which finds where the file really ends.
  if (m_stream && m_mode == load && !m_failed) Refill(m_in.size() - m_pos + 1);
  if (Remaining() != 0) Fail("bytes left after the last record");
}

std::string_view CArchive::TakeMore(std::size_t n) {
  if (!m_stream || n <= m_stream->BufferBytes()) {
    Need(n);
    const std::string_view bytes(m_in.data() + m_pos, n);
    m_pos += n;
    return bytes;
  }
  // Longer than the stream's buffer (a long memo): gathered piece by piece.
  if (m_mode != load || m_failed || !HasBytesLeft(n)) RefuseRead();
  m_longPiece.clear();
  m_longPiece.reserve(n);
  while (m_longPiece.size() < n) {
    if (m_pos == m_in.size()) Refill(1);
    if (m_pos == m_in.size()) RefuseRead();  // it ended earlier than it said
    const std::size_t piece = std::min(n - m_longPiece.size(), m_in.size() - m_pos);
    m_longPiece.append(m_in.data() + m_pos, piece);
    m_pos += piece;
  }
  return m_longPiece;
}

void CArchive::MakeRoom(std::size_t n) {
  // At least doubled, so that a file written field by field grows a logarithmic number of times.
  m_out.resize(std::max({m_written + n, 2 * m_out.size(), std::size_t{256}}));
}

void CArchive::RefuseWrite() { throw std::logic_error("writing to a loading archive"); }

void CArchive::WriteBytes(std::string_view bytes) { WriteRaw(bytes.data(), bytes.size()); }

std::string CArchive::ReadBytes(std::size_t n) { return std::string(Take(n)); }

// ---- primitives ----

#define TAV_ARCHIVE_INTEGER(Type, Unsigned)               \
  CArchive& CArchive::operator>>(Type& v) {               \
    unsigned char b[sizeof(Unsigned)];                    \
    ReadRaw(b, sizeof b);                                 \
    v = static_cast<Type>(FromLittleEndian<Unsigned>(b)); \
    return *this;                                         \
  }

TAV_ARCHIVE_INTEGER(BYTE, std::uint8_t)
TAV_ARCHIVE_INTEGER(WORD, std::uint16_t)
TAV_ARCHIVE_INTEGER(std::int32_t, std::uint32_t)
TAV_ARCHIVE_INTEGER(DWORD, std::uint32_t)
#undef TAV_ARCHIVE_INTEGER

CArchive& CArchive::operator>>(float& v) {
  DWORD bits;
  *this >> bits;
  std::memcpy(&v, &bits, sizeof v);
  return *this;
}

CArchive& CArchive::operator>>(double& v) {
  unsigned char b[8];
  ReadRaw(b, sizeof b);
  std::uint64_t bits = FromLittleEndian<std::uint64_t>(b);
  std::memcpy(&v, &bits, sizeof v);
  return *this;
}

CArchive& CArchive::operator>>(COleDateTime& v) {
  std::int32_t status;
  double value;
  *this >> status;
  if (status < COleDateTime::valid || status > COleDateTime::null) Fail("bad date status");
  *this >> value;
  // No program writes such a date, and the calendar could not convert it.
  if (!std::isfinite(value)) Fail("bad date value");
  v = COleDateTime(value, static_cast<COleDateTime::DateTimeStatus>(status));
  return *this;
}

CArchive& CArchive::operator<<(const CRect& v) { return *this << v.left << v.top << v.right << v.bottom; }
CArchive& CArchive::operator>>(CRect& v) { return *this >> v.left >> v.top >> v.right >> v.bottom; }
CArchive& CArchive::operator<<(const CSize& v) { return *this << v.cx << v.cy; }
CArchive& CArchive::operator>>(CSize& v) { return *this >> v.cx >> v.cy; }
CArchive& CArchive::operator<<(const CPoint& v) { return *this << v.x << v.y; }
CArchive& CArchive::operator>>(CPoint& v) { return *this >> v.x >> v.y; }

COLORREF CArchive::ReadColor() {
  DWORD c;
  *this >> c;
  return c;
}

// ---- strings ----

void CArchive::WriteStringLength(std::size_t n) {
  if (n < 0xFF) {
    *this << static_cast<BYTE>(n);
  } else if (n < 0xFFFE) {
    *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(n);
  } else if (n < 0xFFFFFFFF) {
    *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(n);
  } else {
    throw ArchiveException("string too long to archive");
  }
}

std::size_t CArchive::ReadStringLength(bool& wide) {
  wide = false;
  BYTE b;
  WORD w;
  *this >> b;
  if (b < 0xFF) return b;
  *this >> w;
  if (w == 0xFFFE) {
    // A UTF-16 string: its length starts over, counted in characters.
    wide = true;
    *this >> b;
    if (b < 0xFF) return b;
    *this >> w;
  }
  if (w < 0xFFFE) return w;
  DWORD d;
  *this >> d;
  // 0xFFFFFFFF announces a 64-bit length, more than any archive here holds.
  if (d == 0xFFFFFFFF) Fail("string length too large");
  return d;
}

CArchive& CArchive::operator<<(std::string_view utf8) {
  // Converting is cheaper than looking a text up in a memo of them (measured), so every text is
  // converted. A short one goes straight into the archive's bytes: its code page form is no longer
  // than its UTF-8, so its length takes one byte, written once the length is known.
  if (utf8.size() < 0xFF) {
    const std::size_t most = 1 + utf8.size();
    if (m_mode != store) [[unlikely]]
      RefuseWrite();
    if (m_out.size() - m_written < most) [[unlikely]]
      MakeRoom(most);
    char* p = m_out.data() + m_written;
    const std::size_t n = cp932::FromUtf8(utf8, p + 1);
    p[0] = static_cast<char>(n);
    m_written += 1 + n;
    return *this;
  }
  WriteCodePageString(CodePageBytes(utf8, m_scratch));
  return *this;
}

void CArchive::WriteCodePageString(std::string_view cp932) {
  WriteStringLength(cp932.size());
  // An empty text may have no bytes at all to point at.
  if (!cp932.empty()) WriteRaw(cp932.data(), cp932.size());
}

std::string_view CArchive::CodePageBytes(std::string_view utf8, std::string& out) {
  // ASCII needs not even a copy.
  if (cp932::IsAscii(utf8)) return utf8;
  cp932::FromUtf8(utf8, out);
  return out;
}

CArchive& CArchive::operator>>(std::string& utf8) {
  bool wide;
  std::size_t n = ReadStringLength(wide);
  // Checked before anything is allocated for it (n is below 2^32, so twice it cannot overflow).
  const std::size_t nBytes = wide ? n * 2 : n;
  if (!HasBytesLeft(nBytes)) Fail("string longer than the archive");
  const std::string_view bytes = Take(nBytes);
  if (wide)
    utf8 = cp932::Utf16LeToUtf8(bytes);
  else if (m_bSkipping)
    utf8.clear();
  else
    ConvertText(bytes, utf8);
  return *this;
}

void CArchive::ConvertText(std::string_view bytes, std::string& utf8) {
  if (bytes.size() > kMaxConvertedTextBytes || cp932::IsAscii(bytes)) {
    cp932::ToUtf8(bytes, utf8);
    return;
  }
  const auto hash = static_cast<std::uint32_t>(std::hash<std::string_view>()(bytes));
  if (!m_convertedSlots.empty()) {
    const std::size_t mask = m_convertedSlots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const ConvertedText& slot = m_convertedSlots[i];
      if (slot.nBytes == 0) break;
      const char* at = m_convertedBytes.data() + slot.at;
      if (slot.hash == hash && slot.nBytes == bytes.size() &&
          std::memcmp(at, bytes.data(), bytes.size()) == 0) {
        utf8.assign(at + slot.nBytes, slot.nUtf8Bytes);
        return;
      }
    }
  }
  cp932::ToUtf8(bytes, utf8);
  if (m_nConvertedTexts < kMaxConvertedTexts) RememberText(hash, bytes, utf8);
}

void CArchive::RememberText(std::uint32_t hash, std::string_view bytes, std::string_view utf8) {
  // Each code page byte gives at most three bytes of UTF-8: the lengths fit their fields.
  if ((m_nConvertedTexts + 1) * 2 > m_convertedSlots.size()) {
    std::vector<ConvertedText> slots(std::max(kFirstConvertedSlots, 2 * m_convertedSlots.size()),
                                     ConvertedText{});
    const std::size_t mask = slots.size() - 1;
    for (const ConvertedText& slot : m_convertedSlots) {
      if (slot.nBytes == 0) continue;
      std::size_t i = slot.hash & mask;
      while (slots[i].nBytes != 0) i = (i + 1) & mask;
      slots[i] = slot;
    }
    m_convertedSlots = std::move(slots);
  }
  const std::size_t mask = m_convertedSlots.size() - 1;
  std::size_t i = hash & mask;
  while (m_convertedSlots[i].nBytes != 0) i = (i + 1) & mask;
  m_convertedSlots[i] = {hash, static_cast<std::uint32_t>(m_convertedBytes.size()),
                         static_cast<std::uint16_t>(bytes.size()), static_cast<std::uint16_t>(utf8.size())};
  m_convertedBytes.append(bytes).append(utf8);
  ++m_nConvertedTexts;
}

// ---- counts ----

void CArchive::WriteCount(std::size_t n) {
  if (n < 0xFFFF) {
    *this << static_cast<WORD>(n);
  } else if (n < 0xFFFFFFFF) {
    *this << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(n);
  } else {
    throw ArchiveException("count too large to archive");
  }
}

std::size_t CArchive::ReadCount(std::size_t minElementBytes) {
  WORD w;
  *this >> w;
  std::size_t n = w;
  if (w == 0xFFFF) {
    DWORD d;
    *this >> d;
    n = d;
  }
  // Every element takes at least one byte, so a count is never taken on trust (n is below 2^32).
  std::size_t per = minElementBytes ? minElementBytes : 1;
  if (!HasBytesLeft(n * per)) Fail("count larger than the archive can hold");
  return n;
}

// ---- object records ----

std::uint32_t CArchive::TakeIndex() {
  if (m_nextIndex > kMaxMapCount) {
    if (IsLoading()) Fail("too many objects in archive");
    throw ArchiveException("too many objects to archive");
  }
  return m_nextIndex++;
}

void CArchive::WriteObject(const CObject* obj) {
  if (!obj) {
    *this << kNullTag;
    return;
  }
  if (const std::uint32_t stored = m_storedObjects.Find(obj); stored != 0) {
    if (stored < kBigObjectTag) {
      *this << static_cast<WORD>(stored);
    } else {
      *this << kBigObjectTag << static_cast<DWORD>(stored);
    }
    return;
  }
  WriteObjectRecord(*obj, true);
}

void CArchive::WriteNewObject(const CObject& obj) { WriteObjectRecord(obj, false); }

void CArchive::WriteObjectRecord(const CObject& obj, bool bRemember) {
  const ClassInfo& info = obj.GetClassInfo();
  // Long lists write one class after another: the class of the last record is known without a lookup.
  if (&info != m_pLastClass) {
    auto it = m_storedClasses.find(&info);
    m_pLastClass = it == m_storedClasses.end() ? nullptr : &info;
    m_nLastClassIndex = it == m_storedClasses.end() ? 0 : it->second;
  }
  if (m_pLastClass) {
    if (m_nLastClassIndex < kBigObjectTag) {
      *this << static_cast<WORD>(kClassTag | m_nLastClassIndex);
    } else {
      *this << kBigObjectTag << static_cast<DWORD>(kBigClassTag | m_nLastClassIndex);
    }
  } else {
    std::size_t len = std::strlen(info.name);
    if (len > kMaxClassNameLength) throw ArchiveException(std::string("class name too long: ") + info.name);
    *this << kNewClassTag << info.schema << static_cast<WORD>(len);
    WriteRaw(info.name, len);
    m_storedClasses.emplace(&info, TakeIndex());
  }
  // Entered before its fields, so objects nested in it take later indexes.
  const std::uint32_t index = TakeIndex();
  if (bRemember) m_storedObjects.Add(&obj, index);
  const_cast<CObject&>(obj).Serialize(*this);
}

CArchive::ObjectRef CArchive::ReadObject() {
  try {
    return ReadObjectRecord();
  } catch (...) {
    // Objects made here and in the caller's lists are gone, but the map still names them.
    m_failed = true;
    throw;
  }
}

CArchive::ObjectRef CArchive::ReadObjectRecord() {
  WORD tag;
  *this >> tag;
  DWORD obTag;
  if (tag == kBigObjectTag) {
    *this >> obTag;
  } else {
    obTag = (static_cast<DWORD>(tag & kClassTag) << 16) | (tag & ~kClassTag);
  }

  const ClassInfo* info = nullptr;
  if (tag == kNewClassTag) {
    WORD schema, len;
    *this >> schema >> len;
    if (len > kMaxClassNameLength) Fail("class name too long");
    std::string name = ReadBytes(len);
    info = m_registry->Find(name);
    if (!info) Fail("unknown class " + name);
    if (info->schema != schema) Fail("unexpected schema of class " + name);
    std::uint32_t index = TakeIndex();
    m_loadedClasses.resize(index + 1, nullptr);
    m_loadedObjects.resize(index + 1, nullptr);
    m_loadedClasses[index] = info;
  } else if (obTag & kBigClassTag) {
    DWORD index = obTag & ~kBigClassTag;
    if (index >= m_loadedClasses.size() || !m_loadedClasses[index]) Fail("bad class index in archive");
    info = m_loadedClasses[index];
  } else {
    if (m_bSkipping) Fail("object record is not a new object");
    if (obTag == 0) return {};
    if (obTag >= m_loadedObjects.size() || !m_loadedObjects[obTag]) Fail("bad object index in archive");
    ObjectRef ref;
    ref.ptr = m_loadedObjects[obTag];
    return ref;
  }

  ObjectRef ref;
  if (m_bSkipping) {
    std::unique_ptr<CObject>& reused = m_skipObjects[info];
    if (!reused) reused = info->create();
    ref.ptr = reused.get();
  } else {
    ref.owned = info->create();
    ref.ptr = ref.owned.get();
  }
  std::uint32_t index = TakeIndex();
  m_loadedClasses.resize(index + 1, nullptr);
  m_loadedObjects.resize(index + 1, nullptr);
  // Entered before its fields are read, as when it was written.
  m_loadedObjects[index] = ref.ptr;
  ref.ptr->Serialize(*this);
  return ref;
}
