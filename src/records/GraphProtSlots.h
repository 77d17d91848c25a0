#pragma once
// The nine plot objects of an entry, made together on first use: only the graph window needs them, and
// only for the entries it plots, while a record book holds thousands of entries.
#include <array>
#include <cstddef>
#include <memory>

#include "records/CGraphProt.h"

class GraphProtSlots {
 public:
  static constexpr std::size_t kCount = 9;
  using Block = std::array<CGraphProt, kCount>;

  /// Plot object k (0..8), never null: the nine are made on first use and marked as used.
  CGraphProt* operator[](std::size_t k) const { return &Use()[k]; }
  /// Plot object k when the nine exist, else null; neither makes nor marks them.
  const CGraphProt* Find(std::size_t k) const { return m_pBlock ? &(*m_pBlock)[k] : nullptr; }
  CGraphProt* Find(std::size_t k) { return m_pBlock ? &(*m_pBlock)[k] : nullptr; }
  static constexpr std::size_t size() { return kCount; }

  /// A reset of plot object 1 while the nine do not exist: its page, applied when they are made.
  void SetPendingPage(int nPage) { m_nPendingPage = nPage; }
  /// Starts a new graph page: the nine are dropped when nobody used them since the previous start
  /// (the entry was on neither page); else they stay where they are, since the window keeps pointers.
  /// Returns whether they still exist.
  bool NextPage();
  /// Gives the nine back when nobody used them since the last start or release, as clear as a page start
  /// leaves them but for plot object 1's page nPendingPage, which is kept as a reset without them would;
  /// else marks them unused for the next call. Returns whether they are gone.
  bool Release(int nPendingPage);
  /// Counts the nine as used: an entry about to be plotted again, whose objects the window may still
  /// point at (the label it highlighted), must not lose them to the page start before its plotting.
  void MarkUsed() const { m_bUsed = m_pBlock != nullptr; }

  class iterator {
   public:
    iterator(const GraphProtSlots* owner, std::size_t k) : m_owner(owner), m_k(k) {}
    CGraphProt* operator*() const { return (*m_owner)[m_k]; }
    iterator& operator++() {
      ++m_k;
      return *this;
    }
    bool operator!=(const iterator& other) const { return m_k != other.m_k; }

   private:
    const GraphProtSlots* m_owner;
    std::size_t m_k;
  };
  iterator begin() const { return {this, 0}; }
  iterator end() const { return {this, kCount}; }

 private:
  Block& Use() const;

  mutable std::unique_ptr<Block> m_pBlock;
  mutable bool m_bUsed = false;  ///< reached through operator[] since the last NextPage or Release
  bool m_bPaged = false;         ///< a page was started: objects made now start cleared, not as constructed
  int m_nPendingPage = 0;        ///< page of a reset of plot object 1 before the nine were made; 0 none
};
