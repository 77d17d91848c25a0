#include "platform/SlabHeap.h"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace platform {

struct SlabHeap::Slab {
  Slab* prev = nullptr;
  Slab* next = nullptr;
  void* freed = nullptr;  ///< blocks given back, each holding the next
  char* fresh = nullptr;  ///< the first byte never handed out
  std::uint32_t out = 0;  ///< blocks handed out and not given back
  std::uint32_t blockBytes = 0;
  bool linked = false;  ///< in its size's list of slabs with room

  char* End() { return reinterpret_cast<char*>(this) + kSlabBytes; }
  bool HasRoom() { return freed != nullptr || fresh + blockBytes <= End(); }
};

static_assert(alignof(std::max_align_t) >= sizeof(void*));

namespace {

constexpr std::size_t kHead = 64;  // the slab's own members, one cache line before its blocks
// Each block starts with its slab's address: slabs come from the general heap as they are, since
// asking it for aligned ones wastes up to a slab's size beside each.
constexpr std::size_t kTag = alignof(std::max_align_t);

// Never class 0, even for a size of 0: the tag alone takes room.
std::size_t ClassOf(std::size_t size) { return (size + kTag + SlabHeap::kStep - 1) / SlabHeap::kStep; }

}  // namespace

SlabHeap::~SlabHeap() {
  for (Slab* spare : m_spare) std::free(spare);
}

SlabHeap::Slab* SlabHeap::NewSlab(std::size_t blockBytes) {
  void* memory = std::malloc(kSlabBytes);
  if (memory == nullptr) throw std::bad_alloc();
  Slab* slab = new (memory) Slab;
  slab->fresh = static_cast<char*>(memory) + kHead;
  slab->blockBytes = static_cast<std::uint32_t>(blockBytes);
  ++m_nSlabs;
  return slab;
}

void SlabHeap::Link(std::size_t cls, Slab* slab) {
  slab->prev = nullptr;
  slab->next = m_withRoom[cls];
  if (slab->next != nullptr) slab->next->prev = slab;
  m_withRoom[cls] = slab;
  slab->linked = true;
}

void SlabHeap::Unlink(std::size_t cls, Slab* slab) {
  if (slab->prev != nullptr)
    slab->prev->next = slab->next;
  else
    m_withRoom[cls] = slab->next;
  if (slab->next != nullptr) slab->next->prev = slab->prev;
  slab->prev = slab->next = nullptr;
  slab->linked = false;
}

void* SlabHeap::Take(std::size_t size) {
  if (size > kLargest) return ::operator new(size);
  const std::size_t cls = ClassOf(size);
  Lock lock(m_busy);
  Slab* slab = m_withRoom[cls];
  if (slab == nullptr) {
    slab = NewSlab(cls * kStep);
    Link(cls, slab);
  } else if (slab == m_spare[cls]) {
    m_spare[cls] = nullptr;
  }
  void* block;
  if (slab->freed != nullptr) {
    block = slab->freed;
    slab->freed = *static_cast<void**>(block);
  } else {
    block = slab->fresh;
    slab->fresh += slab->blockBytes;
  }
  ++slab->out;
  if (!slab->HasRoom()) Unlink(cls, slab);
  *static_cast<Slab**>(block) = slab;
  return static_cast<char*>(block) + kTag;
}

void SlabHeap::Give(void* p, std::size_t size) noexcept {
  if (p == nullptr) return;
  if (size > kLargest) {
    ::operator delete(p);
    return;
  }
  const std::size_t cls = ClassOf(size);
  void* block = static_cast<char*>(p) - kTag;
  Slab* slab = *static_cast<Slab**>(block);
  Lock lock(m_busy);
  *static_cast<void**>(block) = slab->freed;
  slab->freed = block;
  --slab->out;
  if (!slab->linked) Link(cls, slab);
  if (slab->out != 0) return;
  if (m_spare[cls] == nullptr) {
    m_spare[cls] = slab;  // stays listed: the next block of this size comes from it
    return;
  }
  Unlink(cls, slab);
  slab->~Slab();
  std::free(slab);
  --m_nSlabs;
}

std::size_t SlabHeap::SlabCount() const {
  Lock lock(m_busy);
  return m_nSlabs;
}

}  // namespace platform
