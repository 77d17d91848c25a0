// The list headers' kept cell pictures: a cell laid over from its kept picture is the cell GTK's renderer
// draws, pixel for pixel, in every state, with every sort arrow, through a change of theme, and in a
// real list's header scrolled sideways; a paint again draws no cell anew.
#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/renderer.h>
#include <wx/sizer.h>

#include <memory>
#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "gtk/WindowPixels.h"
#include "widgets/gui/KeptHeaderRenderer.h"

namespace {

using guitest::DrawnPixels;
using guitest::Flush;

struct Cell {
  int nWidth;
  int nFlags;
  wxHeaderSortIconType arrow;
};

// Every state wx's headers draw a cell in: the first and the last (filler) cell, under the pointer,
// pressed, disabled, sorted either way. Cells of one size differ in one thing each, so that a key
// missing it lays the wrong picture; two cells alike are laid from one picture.
const Cell kCells[] = {
    {70, wxCONTROL_SPECIAL, wxHDR_SORT_ICON_NONE},
    {70, 0, wxHDR_SORT_ICON_NONE},
    {70, 0, wxHDR_SORT_ICON_NONE},
    {55, 0, wxHDR_SORT_ICON_UP},
    {55, wxCONTROL_CURRENT, wxHDR_SORT_ICON_UP},
    {55, wxCONTROL_CURRENT, wxHDR_SORT_ICON_DOWN},
    {40, wxCONTROL_PRESSED, wxHDR_SORT_ICON_NONE},
    {40, wxCONTROL_DISABLED, wxHDR_SORT_ICON_NONE},
    {40, static_cast<int>(wxCONTROL_DIRTY), wxHDR_SORT_ICON_NONE},
};

// A window that paints a row of header cells through one renderer, as a list's header does.
class Cells : public wxWindow {
 public:
  Cells(wxWindow* parent, wxRendererNative& renderer) : wxWindow(parent, wxID_ANY), m_renderer(renderer) {
    SetMinSize(wxSize(500, 30));
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
      wxPaintDC dc(this);
      int x = 1;
      for (const Cell& cell : kCells) {
        m_renderer.DrawHeaderButton(this, dc, wxRect(x, 2, cell.nWidth, 25), cell.nFlags, cell.arrow);
        x += cell.nWidth;
      }
    });
  }

 private:
  wxRendererNative& m_renderer;
};

// Whether the theme is named for the program's life (GTK_THEME), which the setting cannot change.
bool SetDarkTheme(bool bDark) {
  const bool bFixed = gtktest::SetPreferDarkTheme(bDark);
  Flush(3);
  return bFixed;
}

TEST(HeaderRendererTest, AKeptCellIsTheCellGtkDraws) {
  KeptHeaderRenderer kept(wxRendererNative::GetDefault());
  auto* frame =
      new wxFrame(nullptr, wxID_ANY, wxString::FromUTF8("headers"), wxDefaultPosition, wxSize(540, 120));
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  auto* keptCells = new Cells(frame, kept);
  auto* wxCells = new Cells(frame, wxRendererNative::GetDefault());
  sizer->Add(keptCells);
  sizer->Add(wxCells);
  frame->SetSizer(sizer);
  frame->Show();
  ASSERT_TRUE(guitest::FlushUntilLaidOut(*frame));
  struct Step {
    const char* what;
    bool bDark;
    bool bDrawsAnew;  // whether the step draws cells the renderer has not kept
  };
  const Step steps[] = {{"first drawn", false, true},
                        {"from the kept pictures", false, false},
                        {"dark", true, true},
                        {"dark, kept", true, false},
                        {"light again", false, false}};
  std::vector<unsigned char> light;
  std::size_t nKept = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    const bool bFixed = SetDarkTheme(step.bDark);
    ASSERT_EQ(keptCells->GetSize(), wxCells->GetSize());
    const std::vector<unsigned char> keptPixels = DrawnPixels(keptCells);
    const std::vector<unsigned char> wxPixels = DrawnPixels(wxCells);
    ASSERT_FALSE(keptPixels.empty());
    EXPECT_TRUE(keptPixels == wxPixels);
    if (!step.bDark && light.empty()) light = wxPixels;
    // The theme's change reached the cells: the kept ones were not the light ones laid again.
    if (step.bDark && !bFixed) {
      EXPECT_FALSE(keptPixels == light);
    }
    EXPECT_EQ(kept.KeptPictures() > nKept, step.bDrawsAnew);
    nKept = kept.KeptPictures();
  }
  SetDarkTheme(false);
  frame->Destroy();
  Flush();
}

// A real list's header, scrolled sideways and sorted, through the renderer wx's list uses.
TEST(HeaderRendererTest, AListsHeaderWithKeptCellsIsTheHeaderWxDraws) {
  // The renderer in use now may already be a kept one (a list made before installs it): wx's own first.
  std::unique_ptr<wxRendererNative> before(wxRendererNative::Set(nullptr));
  auto* frame =
      new wxFrame(nullptr, wxID_ANY, wxString::FromUTF8("list"), wxDefaultPosition, wxSize(300, 160));
  auto* list = new wxListCtrl(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT);
  for (int col = 0; col < 9; ++col)
    list->AppendColumn(wxString::FromUTF8("列" + std::to_string(col)), wxLIST_FORMAT_CENTRE, 60);
  for (int row = 0; row < 5; ++row) list->InsertItem(row, wxString::FromUTF8(std::to_string(row)));
  list->ShowSortIndicator(2, false);
  list->SetItemState(1, wxLIST_STATE_FOCUSED | wxLIST_STATE_SELECTED,
                     wxLIST_STATE_FOCUSED | wxLIST_STATE_SELECTED);
  frame->Show();
  ASSERT_TRUE(guitest::FlushUntilLaidOut(*frame));
  list->ScrollList(90, 0);
  list->SetFocus();
  Flush(5);
  const std::vector<unsigned char> wxPixels = DrawnPixels(list);
  auto* kept = new KeptHeaderRenderer(wxRendererNative::GetDefault());
  wxRendererNative::Set(kept);
  for (const char* what : {"first drawn", "from the kept pictures"}) {
    SCOPED_TRACE(what);
    list->Refresh();
    Flush(3);
    EXPECT_TRUE(DrawnPixels(list) == wxPixels);
  }
  EXPECT_GT(kept->KeptPictures(), 0u);
  delete wxRendererNative::Set(before.release());
  frame->Destroy();
  Flush();
}

}  // namespace
