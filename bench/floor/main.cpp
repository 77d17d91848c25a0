// tavimor_floor: the least a wx window does for the steps the outside benchmark times, so that each of
// the program's steps can be told beside its floor on the same screen in the same run.
// A maximised frame holding a notebook: tab 1 "一覧", a virtual list (FloorList), tab 2 "グラフ", a panel
// painting one bitmap of a graph page's size (FloorPicture), shown first. Space on the picture shows the
// other bitmap (a turn); the tabs, PageDown in the list and the pointer over the picture are the toolkit's
// own.
// Usage: tavimor_floor [--page WxH] [--rows N]   (the page in window pixels, default 1064x617; rows
// default 10000)
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/notebook.h>

#include <cstdio>
#include <string>

#include "FloorList.h"
#include "FloorPicture.h"

namespace {

class FloorApp : public wxApp {
 public:
  bool OnInit() override {
    wxSize page(1064, 617);
    long rows = 10000;
    for (int i = 1; i + 1 < argc; i += 2) {
      const std::string name = argv[i].utf8_string();
      const std::string value = argv[i + 1].utf8_string();
      if (name == "--page" && std::sscanf(value.c_str(), "%dx%d", &page.x, &page.y) == 2) continue;
      if (name == "--rows" && std::sscanf(value.c_str(), "%ld", &rows) == 1) continue;
      std::fprintf(stderr, "usage: tavimor_floor [--page WxH] [--rows N]\n");
      return false;
    }
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxString::FromUTF8("tavimor_floor"));
    auto* book = new wxNotebook(frame, wxID_ANY);
    book->AddPage(new FloorList(book, rows), wxString::FromUTF8("一覧"), false);
    auto* picture = new FloorPicture(book, page);
    book->AddPage(picture, wxString::FromUTF8("グラフ"), true);
    // Space turns wherever the focus is (a click on a tab leaves it on the notebook), while the picture
    // is shown.
    frame->Bind(wxEVT_CHAR_HOOK, [book, picture](wxKeyEvent& event) {
      if (event.GetKeyCode() == WXK_SPACE && book->GetCurrentPage() == picture)
        picture->Turn();
      else
        event.Skip();
    });
    frame->Maximize();
    frame->Show();
    picture->SetFocus();
    return true;
  }
};

}  // namespace

wxIMPLEMENT_APP(FloorApp);
