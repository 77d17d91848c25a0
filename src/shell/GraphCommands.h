#pragma once
// The graph window's commands without a window: which are enabled and marked, what each does to the
// record book and what the window must do afterwards, and the prompt and tool tip of each.
#include <string>

class CTavimorDoc;

struct GraphCommandState {
  bool bEnabled = true;
  int nCheck = -1;  ///< 1 marked, 0 unmarked, -1 a command without a mark
  friend bool operator==(const GraphCommandState&, const GraphCommandState&) = default;
};

/// What the window does after a command.
enum GraphCommandAfter : unsigned {
  kGraphAfterNothing = 0,
  kGraphAfterScroll = 1u << 0,   ///< the scroll sizes follow the scaled page
  kGraphAfterRepaint = 1u << 1,  ///< the whole window repaints
};

/// The graph type of a graph-type command, or -1.
int GraphTypeOfCommand(int nCommand);
/// The graph-type command of a graph type 0 to 6.
int GraphTypeCommand(int nGraphType);
/// Whether the command only turns the graph's page (the pagination itself stays as it was).
bool IsGraphPageCommand(int nCommand);
/// Whether the command is one of the table below (the dialog commands included).
bool IsGraphWindowCommand(int nCommand);
GraphCommandState GraphCommandStateOf(const CTavimorDoc& doc, int nCommand);
/// Runs a command that needs no dialog (graph types, plot and text display, zoom, pages, the stored
/// modes); returns the GraphCommandAfter bits, nothing for any other command.
unsigned RunGraphCommand(CTavimorDoc& doc, int nCommand);
/// The status-bar prompt and, after "\n", the tool tip; "" for a command without one.
std::string GraphCommandPrompt(int nCommand);
