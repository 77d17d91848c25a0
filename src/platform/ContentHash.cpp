/*
 * Hashes a byte stream in eight-byte words: Add mixes each whole word into the state and holds
 * back up to seven leftover bytes, which Value folds into a copy, so adding can continue.
 */
#include "platform/ContentHash.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;

std::uint64_t Avalanche(std::uint64_t h) {
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDull;
  h ^= h >> 33;
  h *= 0xC4CEB9FE1A85EC53ull;
  return h ^ (h >> 33);
}

}  // namespace

void ContentHash::Mix(std::uint64_t word) {
  m_state = (m_state ^ word) * kMultiplier;
  m_state ^= m_state >> 29;
}

void ContentHash::Add(std::string_view bytes) {
  m_length += bytes.size();
  if (m_tailBytes > 0) {
    // After a 3-byte piece, a 7-byte one gives 5 bytes to complete the word; its other 2 become
    // the new tail.
    const std::size_t n = std::min(bytes.size(), sizeof m_tail - m_tailBytes);
    std::memcpy(m_tail + m_tailBytes, bytes.data(), n);
    m_tailBytes += n;
    bytes.remove_prefix(n);
    // The piece is used up here; going on would overwrite the tail and reset its count.
    if (m_tailBytes < sizeof m_tail) return;
    std::uint64_t word;
    std::memcpy(&word, m_tail, sizeof word);
    Mix(word);
    m_tailBytes = 0;
  }
  // Eight bytes a step: a book of megabytes costs about as much as reading it from the cache.
  while (bytes.size() >= sizeof(std::uint64_t)) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data(), sizeof word);
    Mix(word);
    bytes.remove_prefix(sizeof word);
  }
  std::memcpy(m_tail, bytes.data(), bytes.size());
  m_tailBytes = bytes.size();
}

std::uint64_t ContentHash::Value() const {
  std::uint64_t state = m_state;
  // Starts at zero because m_tail may hold stale bytes past m_tailBytes, which must not affect the
  // hash.
  std::uint64_t last = 0;
  std::memcpy(&last, m_tail, m_tailBytes);
  state = (state ^ last) * kMultiplier;
  // The length keeps "ab" apart from "ab\0".
  state = (state ^ m_length) * kMultiplier;
  return Avalanche(state);
}

std::uint64_t ContentHash::Of(std::string_view bytes) {
  ContentHash hash;
  hash.Add(bytes);
  return hash.Value();
}

}  // namespace platform
