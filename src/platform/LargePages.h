#pragma once
// Memory in large pages where the kernel gives them to a program that asks, and back when a book closes. A
// record book of thousands of entries is read into tens of megabytes of small objects, and the first touch of
// every 4 KB page costs a fault: on some machines that is most of the time a first open takes. Where the
// kernel gives no large pages, both calls cost nothing and change nothing.
#include <cstddef>

namespace platform {

/// While it lives, the heap has 64 MB free at its top advised for large pages, and memory freed at
/// the top is kept; afterwards the heap gives memory freed at its top back again beyond 4 MB. Around a
/// book's open, which allocates most of what the program ever holds. nExpectedBytes of that free top
/// (as much as the open is expected to take) are given their pages at once: where the kernel gives no
/// large pages, page by page on first touch costs a fault for every 4 KB.
class LargeHeapPages {
 public:
  explicit LargeHeapPages(std::size_t nExpectedBytes = 0);
  ~LargeHeapPages();
  LargeHeapPages(const LargeHeapPages&) = delete;
  LargeHeapPages& operator=(const LargeHeapPages&) = delete;

 private:
  bool m_bArmed = false;
};

/// Gives the pages of the heap's free blocks back to the system, wherever in the heap they lie. A closed
/// book's tens of thousands of small objects leave free holes between what stays, which the heap keeps
/// resident otherwise (only a free top is given back by itself).
void ReturnFreedHeapPages();

}  // namespace platform
