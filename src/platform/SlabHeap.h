#pragma once
// Blocks of a few sizes, many of each, carved from 64 KB slabs. A record book holds thousands of
// entry objects of one or two kilobytes each; in the general heap every one of them, freed on close,
// has the allocator read and merge its scattered neighbours, which costs more than the entry's own
// destructor. Here a block goes back to its slab's list, and a slab whose blocks are all back goes back
// to the general heap whole (one spare per size is kept, for an edit's entry made and freed again).
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace platform {

/// Whether this build checks addresses. Such a build keeps its users' objects in the general heap,
/// which the checker watches block by block.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressChecked = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressChecked = true;
#else
inline constexpr bool kAddressChecked = false;
#endif
#else
inline constexpr bool kAddressChecked = false;
#endif

class SlabHeap {
 public:
  static constexpr std::size_t kSlabBytes = 64 * 1024;
  static constexpr std::size_t kStep = 64;  ///< block sizes, with their tag, are multiples of a cache line
  static constexpr std::size_t kLargest = 4096;  ///< larger blocks come from the general heap

  SlabHeap() = default;
  ~SlabHeap();  ///< gives back spare slabs; one with blocks still out is left to the end of the process
  SlabHeap(const SlabHeap&) = delete;
  SlabHeap& operator=(const SlabHeap&) = delete;

  /// A block of at least `size` bytes, aligned as the general heap aligns.
  void* Take(std::size_t size);
  /// Gives back a block that Take handed out for the same size.
  void Give(void* p, std::size_t size) noexcept;

  /// Slabs held, in use or spare.
  std::size_t SlabCount() const;

 private:
  struct Slab;
  Slab* NewSlab(std::size_t blockBytes);
  void Link(std::size_t cls, Slab* slab);
  void Unlink(std::size_t cls, Slab* slab);

  class Lock {
   public:
    explicit Lock(std::atomic_flag& flag) : m_flag(flag) {
      while (m_flag.test_and_set(std::memory_order_acquire)) {
      }
    }
    ~Lock() { m_flag.clear(std::memory_order_release); }

   private:
    std::atomic_flag& m_flag;
  };

  static constexpr std::size_t kClasses = kLargest / kStep + 1;
  std::array<Slab*, kClasses> m_withRoom{};  ///< per block size, the slabs with a free block
  std::array<Slab*, kClasses> m_spare{};     ///< per block size, one slab with no block out
  std::size_t m_nSlabs = 0;
  mutable std::atomic_flag m_busy = ATOMIC_FLAG_INIT;
};

}  // namespace platform
