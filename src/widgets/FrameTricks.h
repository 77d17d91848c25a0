#pragma once
// The mechanisms that keep a toolkit-drawn picture or lean on the toolkit's order of events
// (docs/graph-window.md, "What trades plainness for frames") can each be switched off for a run, so that
// one build measures itself with and without them, and the window tests run with all of them off:
// TAVIMOR_WITHOUT lists the names to switch off, separated by commas (TAVIMOR_WITHOUT=pages-ahead,...;
// "all" for every one). Switched off, a mechanism leaves wx's own path.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

/// One per row of the table; kFrameTrickNames names each in the same order.
enum class FrameTrick {
  MenuSwap,
  BarsBeforeFrame,
  FontsAhead,
  PagesAhead,
  PagesOnServer,
  MemoryAhead,
  ListRowPaint,
  ResizesInside,
  HeaderCells,
  StatusTexts,
  ToolbarButtons,
  ThemeAttributes,
  TextLayouts,
  TextStores,
  IdleGate,
  Count
};

inline constexpr std::size_t kFrameTrickCount = static_cast<std::size_t>(FrameTrick::Count);

/// The names TAVIMOR_WITHOUT knows, in the enum's order.
inline constexpr std::array<std::string_view, kFrameTrickCount> kFrameTrickNames = {
    "menu-swap",       "bars-before-frame", "fonts-ahead",    "pages-ahead",  "pages-on-server",
    "memory-ahead",    "list-row-paint",    "resizes-inside", "header-cells", "status-texts",
    "toolbar-buttons", "theme-attributes",  "text-layouts",   "text-stores",  "idle-gate"};

/// The name of a mechanism's switch.
constexpr std::string_view FrameTrickName(FrameTrick trick) {
  return kFrameTrickNames[static_cast<std::size_t>(trick)];
}

/// Whether the comma-separated list names `name` (spaces around a name are ignored).
bool ListNames(std::string_view list, std::string_view name);

/// Whether `list` (TAVIMOR_WITHOUT's form) switches `trick` off: it names it, or "all".
bool ListSwitchesOff(std::string_view list, FrameTrick trick);

/// The names in `list` that name no mechanism, separated by commas ("" when every name is known).
std::string UnknownFrameTricks(std::string_view list);

/// Whether TAVIMOR_WITHOUT, read once at the first call, switches `trick` off. A name it does not know
/// is reported on the standard error stream then, so that a misspelt name is seen.
bool FrameTrickOff(FrameTrick trick);
