/*
 * Does by hand what a running main loop would do for a window: runs queued events and idle work,
 * and hands made-up key events straight to their target.
 */
#include "WindowSteps.h"

#include <wx/app.h>
#include <wx/listctrl.h>
#include <wx/utils.h>

#include "document/CTavimorDoc.h"
#include "document/QuietDocHost.h"
#include "support/RecordBookGenerator.h"

namespace benchgui {

void Pump() {
  // Handling one round's events can queue more work, so the three kinds are run again.
  for (int i = 0; i < 3; ++i) {
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
    wxYield();
  }
}

wxWindow* RowWindow(wxListCtrl& list) {
  wxWindow* rows = &list;
  // The first child replaces the list whatever its height, so the list itself is returned only
  // when it has no children.
  for (wxWindow* child : list.GetChildren())
    if (rows == &list || child->GetSize().y > rows->GetSize().y) rows = child;
  return rows;
}

void PressKey(wxWindow* target, int key) {
  wxKeyEvent down(wxEVT_KEY_DOWN);
  down.m_keyCode = key;
  down.SetEventObject(target);
  target->ProcessWindowEvent(down);
  wxKeyEvent chr(wxEVT_CHAR);
  chr.m_keyCode = key;
  chr.SetEventObject(target);
  target->ProcessWindowEvent(chr);
}

void WriteGeneratedBook(int nEntries, const std::string& path) {
  QuietDocHost host;
  CTavimorDoc doc(host);
  recordbook::GeneratorOptions options;
  options.nEntries = nEntries;
  options.bTimesOfDay = false;  // a book as its editors leave it, whose newest entries they take back
  recordbook::RecordBookGenerator(options).WriteCarFile(doc, path);
}

}  // namespace benchgui
