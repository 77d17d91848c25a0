#pragma once
// Fixed-width names for the widths the record book's files use.
#include <cstdint>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using BOOL = std::int32_t;       // 4 bytes in every file
using LONG = std::int32_t;       // 4 bytes in every file, unlike Linux's long
using COLORREF = std::uint32_t;  // 0x00BBGGRR

// wx's GUI headers define TRUE and FALSE as macros of the same values; the windows see those.
#ifndef TRUE
constexpr BOOL TRUE = 1;
#endif
#ifndef FALSE
constexpr BOOL FALSE = 0;
#endif

constexpr COLORREF RGB(int r, int g, int b) {
  return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

struct CPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const CPoint&, const CPoint&) = default;
};

struct CSize {
  std::int32_t cx = 0;
  std::int32_t cy = 0;
  friend bool operator==(const CSize&, const CSize&) = default;
};

struct CRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  std::int32_t Width() const { return right - left; }
  std::int32_t Height() const { return bottom - top; }
  friend bool operator==(const CRect&, const CRect&) = default;
};
