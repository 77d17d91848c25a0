/*
 * Turns the conditions into a tree once, then answers each refuelling by walking it. The
 * constructor sends every condition down eight levels through Child, which reuses or adds one node
 * per level, and files its index in the leaf it reaches. Find gathers the refuelling's values, and
 * Walk follows the "any" child and the matching value child at each level. Both sides share the
 * level order and the keys, so a change to one must be made in the other.
 */
#include "document/NenpiJoukenIndex.h"

#include <algorithm>

#include "document/CNenpiSyuukeiJouken.h"
#include "document/SyuukeiBuckets.h"
#include "records/CKyuuyu.h"
#include "tables/ConstStrings.h"

namespace {

// The order is both the depth in the tree and the index into the arrays of Values; a further level
// also needs kLevels raised.
enum Level { kTitle, kPattern, kAirCon, kOil, kOilAdditive, kFuelKind, kFuelBrand, kFuelAdditive };

// 4 and 2 are the "any" numbers that nenpijouken::IsMatch tests too; if they differed, index and
// match would disagree.
constexpr int kPatternAny = 4;
constexpr int kAirConAny = 2;

bool IsNumberLevel(int level) { return level == kPattern || level == kAirCon; }

/// The condition's text at a text level and the text that stands for any value there.
const std::string& TextOf(const CNenpiSyuukeiJouken& c, int level) {
  switch (level) {
    case kTitle: return c.m_strEventTitleJouken;
    case kOil: return c.m_strOilNameJouken;
    case kOilAdditive: return c.m_strEngineOilTenkazaiJouken;
    case kFuelKind: return c.m_strNenryouSyuruiJouken;
    case kFuelBrand: return c.m_strNenryouBrandJouken;
    default: return c.m_strNenryouTenkazaiJouken;
  }
}

const char* AnyTextOf(int level) {
  switch (level) {
    case kTitle: return nenpijouken::AnyEventTitle();
    case kOil: return nenpijouken::AnyOilName();
    case kOilAdditive: return nenpijouken::AnyEngineOilAdditive();
    case kFuelKind: return nenpijouken::AnyFuelKind();
    case kFuelBrand: return nenpijouken::AnyFuelBrand();
    default: return nenpijouken::AnyFuelAdditive();
  }
}

int NumberOf(const CNenpiSyuukeiJouken& c, int level) {
  return level == kPattern ? c.m_nSoukouPaternGenteiSyuukei : c.m_nSoukouPaternAcOffGenteiSyuukei;
}

// The parent node fills the high half and the value the low half: node 3 with value 1 gives
// 0x300000001. The inner cast keeps a negative value's sign bits out of the node's half.
std::uint64_t NumberKey(int node, int value) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(node)) << 32) |
         static_cast<std::uint32_t>(value);
}

}  // namespace

std::size_t NenpiJoukenIndex::StrKeyHash::operator()(const StrKey& k) const {
  return syuukei::QuickTextHash{}(k.value) ^ (static_cast<std::size_t>(k.node) * 0x9E3779B97F4A7C15ULL);
}

NenpiJoukenIndex::NenpiJoukenIndex(const std::vector<std::unique_ptr<CNenpiSyuukeiJouken>>& jouken) {
  m_nodes.emplace_back();
  for (std::size_t i = 0; i < jouken.size(); ++i) {
    int node = 0;
    for (int level = 0; level < kLevels; ++level) node = Child(node, level, *jouken[i]);
    // Conditions with the same eight filters end at the same node and share its leaf, so
    // duplicates are all reported.
    if (m_nodes[static_cast<std::size_t>(node)].leaf < 0) {
      m_nodes[static_cast<std::size_t>(node)].leaf = static_cast<int>(m_leaves.size());
      m_leaves.emplace_back();
    }
    m_leaves[static_cast<std::size_t>(m_nodes[static_cast<std::size_t>(node)].leaf)].push_back(
        static_cast<int>(i));
  }
}

int NenpiJoukenIndex::Child(int node, int level, const CNenpiSyuukeiJouken& c) {
  int* slot = nullptr;
  if (IsNumberLevel(level)) {
    const int value = NumberOf(c, level);
    const int any = level == kPattern ? kPatternAny : kAirConAny;
    slot = value == any ? &m_nodes[static_cast<std::size_t>(node)].any
                        : &m_numberEdges.try_emplace(NumberKey(node, value), -1).first->second;
  } else {
    const std::string& text = TextOf(c, level);
    // The key views the condition's own string, so TextOf has to return a reference; a view of a
    // temporary copy would dangle in the map.
    slot = text == AnyTextOf(level) ? &m_nodes[static_cast<std::size_t>(node)].any
                                    : &m_textEdges.try_emplace(StrKey{node, text}, -1).first->second;
  }
  if (*slot >= 0) return *slot;
  if (slot != &m_nodes[static_cast<std::size_t>(node)].any)
    m_nodes[static_cast<std::size_t>(node)].bValues = true;
  const int child = static_cast<int>(m_nodes.size());
  *slot = child;
  m_nodes.emplace_back();  // may move the nodes: slot is not used after this
  return child;
}

void NenpiJoukenIndex::Find(const CKyuuyu& log, std::vector<int>& out) const {
  out.clear();
  Values v;
  v.text[kTitle] = log.m_strEventTitle.view();
  v.has[kTitle] = true;
  v.number[kPattern] = log.m_nMantanKyuuyuKukanSoukouPattern;
  v.has[kPattern] = true;
  v.number[kAirCon] = log.m_nMantanKyuuyuKukanSoukouAcOffGentei;
  v.has[kAirCon] = true;
  // An oil or oil additive counts only when the same one ran through the whole section.
  v.text[kOil] = log.m_strEngineOilHinmeiZenkaiMantan.view();
  v.has[kOil] = log.m_strEngineOilHinmei == log.m_strEngineOilHinmeiZenkaiMantan;
  v.text[kOilAdditive] = log.m_strEngineOilTenkazaiNameZenkaiMantan.view();
  v.has[kOilAdditive] = log.m_strEngineOilTenkazaiName == log.m_strEngineOilTenkazaiNameZenkaiMantan;
  // The fuel burnt in the section is the one put in at the previous full tank.
  v.text[kFuelKind] = log.m_strNenryouSyuruiZenkaiMantan.view();
  v.has[kFuelKind] = true;
  v.text[kFuelBrand] = {};  // "<brand> : <kind>", made when a brand is looked up
  v.has[kFuelBrand] = true;
  v.pLog = &log;
  m_bBrandMade = false;
  v.text[kFuelAdditive] = log.m_strNenryouTenkazaiNameZenkaiMantan.view();
  v.has[kFuelAdditive] = true;
  Walk(0, 0, v, out);
  // Walk takes "any" first: with condition 0 naming the refuelling's title and condition 1 taking
  // any, it yields 1, 0. No index comes twice, as each sits in one leaf with one path to it.
  std::sort(out.begin(), out.end());
}

void NenpiJoukenIndex::Walk(int node, int level, const Values& v, std::vector<int>& out) const {
  const Node& n = m_nodes[static_cast<std::size_t>(node)];
  if (level == kLevels) {
    if (n.leaf >= 0) {
      const std::vector<int>& leaf = m_leaves[static_cast<std::size_t>(n.leaf)];
      out.insert(out.end(), leaf.begin(), leaf.end());
    }
    return;
  }
  if (n.any >= 0) Walk(n.any, level + 1, v, out);
  // With an oil changed during the section, has is false and just the "any" branch above counts.
  if (!v.has[level] || !n.bValues) return;
  if (IsNumberLevel(level)) {
    const auto it = m_numberEdges.find(NumberKey(node, v.number[level]));
    if (it != m_numberEdges.end()) Walk(it->second, level + 1, v, out);
  } else {
    std::string_view text = v.text[level];
    if (level == kFuelBrand) {
      // Two branches over six levels can reach 64 nodes here, so the text is joined once per Find
      // and shared. The buffer belongs to the index, so calls to Find on one index must not
      // overlap.
      if (!m_bBrandMade) {
        m_brandBuffer.assign(v.pLog->m_strNenryouBrandZenkaiMantan)
            .append(" : ")
            .append(v.pLog->m_strNenryouSyuruiZenkaiMantan);
        m_bBrandMade = true;
      }
      text = m_brandBuffer;
    }
    const auto it = m_textEdges.find(StrKey{node, text});
    if (it != m_textEdges.end()) Walk(it->second, level + 1, v, out);
  }
}
