#pragma once
// The one budget of bytes the kept pages of every graph window share: the pages of a window hidden
// behind another count against it as the pages of the window read do, and give way to them.
#include <algorithm>
#include <vector>

class GraphPageBudget {
 public:
  /// The bytes of pixels the process keeps at most.
  static constexpr long long kProcessBytes = 128LL * 1024 * 1024;

  /// One window's kept pages, as the budget sees them.
  class Member {
   public:
    virtual long long BytesHeld() const = 0;
    /// Gives back the pixels of one page not shown (the stock's oldest, else a page drawn ahead); false
    /// when it has none.
    virtual bool GiveUpOne() = 0;

   protected:
    ~Member() = default;
  };

  explicit GraphPageBudget(long long nBytes) : m_nBytes(nBytes) {}
  GraphPageBudget(const GraphPageBudget&) = delete;
  GraphPageBudget& operator=(const GraphPageBudget&) = delete;
  /// The process's budget, which every window's pages share.
  static GraphPageBudget& Process() {
    static GraphPageBudget budget(kProcessBytes);
    return budget;
  }

  long long Bytes() const { return m_nBytes; }
  /// The bytes every member holds.
  long long Held() const {
    long long held = 0;
    for (const Member* member : m_members) held += member->BytesHeld();
    return held;
  }
  void Join(Member& member) { m_members.push_back(&member); }
  void Leave(Member& member) { std::erase(m_members, &member); }
  /// Room for nBytes more pixels of `asking`: the other members give up pages, the one that asked least
  /// lately first, until they fit or none has any left to give.
  void MakeRoom(long long nBytes, Member& asking) {
    std::erase(m_members, &asking);
    m_members.push_back(&asking);
    for (Member* member : m_members) {
      if (member == &asking) continue;
      while (Held() + nBytes > m_nBytes && member->GiveUpOne()) {
      }
    }
  }

 private:
  long long m_nBytes;
  /// The one that asked least lately first.
  std::vector<Member*> m_members;
};
