#pragma once
// Finds, for one full-tank refuelling, the fuel-economy conditions whose filters it meets, without
// trying every condition: the conditions are arranged in a tree with one level per filter (event title,
// driving pattern, air conditioner, engine oil and its additive, fuel kind, fuel brand, fuel additive),
// where each node has a child for "any" and one per value. A refuelling follows at most two branches per
// level, so even the detailed conditions (many thousands) cost it a few hundred steps. The period is not
// a filter here (the totals pair each condition with each period); the answers are those of the entry's
// own condition match for any period that holds it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CKyuuyu;
class CNenpiSyuukeiJouken;

class NenpiJoukenIndex {
 public:
  explicit NenpiJoukenIndex(const std::vector<std::unique_ptr<CNenpiSyuukeiJouken>>& jouken);

  /// The indices (ascending) of the conditions the refuelling meets, ignoring the period and the
  /// statistics exclusion; out is cleared first.
  void Find(const CKyuuyu& log, std::vector<int>& out) const;

 private:
  static constexpr int kLevels = 8;
  struct Node {
    int any = -1;          ///< child for the conditions that take any value at this level
    int leaf = -1;         ///< at the last level: index into m_leaves
    bool bValues = false;  ///< whether some child is for a value (else only "any" is looked at)
  };
  struct StrKey {
    int node;
    std::string_view value;  ///< views the conditions' texts, which outlive the index
    bool operator==(const StrKey&) const = default;
  };
  struct StrKeyHash {
    std::size_t operator()(const StrKey& k) const;
  };
  /// What the refuelling offers at each level (a text, a number, or nothing but "any"). The brand
  /// text is made only when a condition names a brand.
  struct Values {
    std::string_view text[kLevels] = {};
    int number[kLevels] = {};
    bool has[kLevels] = {};
    const CKyuuyu* pLog = nullptr;
  };

  int Child(int node, int level, const CNenpiSyuukeiJouken& c);
  void Walk(int node, int level, const Values& v, std::vector<int>& out) const;

  std::vector<Node> m_nodes;
  std::unordered_map<StrKey, int, StrKeyHash> m_textEdges;
  std::unordered_map<std::uint64_t, int> m_numberEdges;
  std::vector<std::vector<int>> m_leaves;
  mutable std::string m_brandBuffer;  ///< the refuelling's brand text, reused between calls
  mutable bool m_bBrandMade = false;  ///< whether m_brandBuffer holds this call's brand text
};
