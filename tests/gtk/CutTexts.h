#pragma once
// The texts a shown window cuts, as GTK lays them out: a label, check box, radio button, button or box
// title given less room than its text needs, a field whose text area is narrower than the value it
// shows, a choice narrower than its chosen item, a list header narrower than its title, and any of them
// reaching past the window that holds it. A text GTK ends in "…" where it is cut counts as whole.
#include <string>
#include <vector>

class wxWindow;

namespace gtktest {

struct CutText {
  std::string control;  ///< its kind and resource name
  std::string text;     ///< what it shows
  int nNeeded = 0;      ///< the pixels its text needs (width, or height when it is cut below)
  int nGiven = 0;       ///< the pixels it has
};

/// Every text cut in the shown controls under window (hidden ones and other windows left out).
std::vector<CutText> CutTexts(const wxWindow& window);

/// One line a cut text, for a failure's message.
std::string Describe(const std::vector<CutText>& cut);

}  // namespace gtktest
