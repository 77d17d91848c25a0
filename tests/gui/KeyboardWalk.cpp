#include "KeyboardWalk.h"

#include <gtest/gtest.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <functional>

#include "gtk/WidgetProbes.h"

namespace guitest {
namespace {

bool TakesKeyboard(const wxWindow& w) {
  // Labels, boxes and containers do not (a panel only while it holds nothing that does).
  return w.IsShown() && w.IsEnabled() && w.AcceptsFocusFromKeyboard() && !w.IsTopLevel();
}

void ReadSizer(wxSizer& sizer, std::vector<wxWindow*>& order);

void ReadWindow(wxWindow& w, std::vector<wxWindow*>& order) {
  if (!w.IsShown()) return;
  if (TakesKeyboard(w) && !w.GetSizer()) order.push_back(&w);
  // A notebook's pages are read as the notebook; a panel or box through its own layout.
  if (dynamic_cast<wxNotebook*>(&w)) return;
  if (wxSizer* sizer = w.GetSizer()) ReadSizer(*sizer, order);
}

void ReadSizer(wxSizer& sizer, std::vector<wxWindow*>& order) {
  for (wxSizerItem* item : sizer.GetChildren()) {
    if (!item->IsShown()) continue;
    if (item->IsWindow())
      ReadWindow(*item->GetWindow(), order);
    else if (item->IsSizer())
      ReadSizer(*item->GetSizer(), order);
  }
}

// The deepest wx window whose GTK widget holds widget.
wxWindow* Holder(wxWindow& root, void* widget) {
  wxWindow* found = nullptr;
  std::function<void(wxWindow&)> visit = [&](wxWindow& w) {
    for (wxWindow* child : w.GetChildren()) {
      if (child->IsTopLevel()) continue;
      if (gtktest::Holds(*child, widget)) {
        found = child;
        visit(*child);
        return;
      }
    }
  };
  visit(root);
  return found;
}

// The control of the reading order a stop belongs to (a picker's inner field belongs to the picker).
wxWindow* ControlOf(wxWindow& root, void* widget, const std::vector<wxWindow*>& controls) {
  for (wxWindow* w = Holder(root, widget); w && w != &root; w = w->GetParent())
    if (std::find(controls.begin(), controls.end(), w) != controls.end()) return w;
  return nullptr;
}

}  // namespace

std::vector<wxWindow*> ReadingOrder(wxWindow& root) {
  std::vector<wxWindow*> order;
  if (wxSizer* sizer = root.GetSizer()) ReadSizer(*sizer, order);
  return order;
}

std::vector<wxWindow*> TabStops(wxTopLevelWindow& window) {
  const std::vector<wxWindow*> controls = ReadingOrder(window);
  void* before = gtktest::FocusedWidget(window);
  gtktest::SetFocusedWidget(window, nullptr);
  std::vector<wxWindow*> stops;
  for (int step = 0; step < 400; ++step) {
    void* was = gtktest::FocusedWidget(window);
    gtktest::TabForward(window);
    void* focus = gtktest::FocusedWidget(window);
    // Without a window manager GTK's own walk cannot leave a drop-down list; a user's Tab can.
    if (!focus || focus == was) break;
    wxWindow* control = ControlOf(window, focus, controls);
    if (!control) continue;
    if (!stops.empty() && control == stops.front() && stops.back() != control) break;  // round
    if (stops.empty() || stops.back() != control) stops.push_back(control);
  }
  gtktest::SetFocusedWidget(window, before);
  return stops;
}

wxWindow* FocusedControl(wxTopLevelWindow& window) {
  void* focus = gtktest::FocusedWidget(window);
  return focus ? ControlOf(window, focus, ReadingOrder(window)) : nullptr;
}

std::string Describe(const wxWindow* control) {
  if (!control) return "(none)";
  std::string text = control->GetName().utf8_string();
  if (const wxString label = control->GetLabel(); !label.empty()) text += "「" + label.utf8_string() + "」";
  return text;
}

std::string Describe(const std::vector<wxWindow*>& controls) {
  std::string text;
  for (const wxWindow* control : controls) text += (text.empty() ? "" : " → ") + Describe(control);
  return text;
}

void ExpectTabsInReadingOrder(wxTopLevelWindow& window, const std::string& what) {
  const std::vector<wxWindow*> stops = TabStops(window);
  std::vector<wxWindow*> reading;
  for (wxWindow* control : ReadingOrder(window))
    if (std::find(stops.begin(), stops.end(), control) != stops.end()) reading.push_back(control);
  EXPECT_EQ(Describe(stops), Describe(reading)) << what << ": Tab goes elsewhere than the eye";
}

}  // namespace guitest
