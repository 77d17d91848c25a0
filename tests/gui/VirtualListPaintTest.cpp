// A wide virtual list asks, while it paints, only for the texts of the columns on screen, and for every
// one of them; outside a paint every cell still reads whole.
#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/frame.h>
#include <wx/imaglist.h>
#include <wx/settings.h>
#include <wx/utils.h>
#include <wx/versioninfo.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ShellTestSupport.h"
#include "platform/LoadedRelease.h"
#include "widgets/FrameTricks.h"
#include "widgets/gui/ListRowPainter.h"
#include "widgets/gui/VirtualListCtrl.h"
#include "widgets/gui/gtk/GtkVersion.h"

namespace guitest {
namespace {

constexpr int kColumns = 40;
constexpr int kWidth = 100;

class VirtualListPaintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame = new wxFrame(nullptr, wxID_ANY, wxString::FromUTF8("list"), wxPoint(0, 0), wxSize(640, 400));
    list = new VirtualListCtrl(
        frame, wxID_ANY,
        [this](long row, long col) {
          asked.insert(static_cast<int>(col));
          return "r" + std::to_string(row) + "c" + std::to_string(col);
        },
        [](long) { return -1; });
    std::vector<ListHeaderColumn> header;
    for (int col = 0; col < kColumns; ++col) header.push_back({"列" + std::to_string(col), kWidth});
    list->Fill(header, 100);
    for (int col = 0; col < kColumns; ++col) list->SetColumnWidth(col, kWidth);
    frame->Show();
    Flush(5);
  }
  void TearDown() override {
    frame->Destroy();
    Flush();
  }
  // The columns whose texts one full repaint of the rows asked for.
  std::set<int> AskedByRepaint() {
    asked.clear();
    list->Refresh();
    list->Update();
    Flush(3);
    return asked;
  }
  // The columns that the rows' visible width shows at the list's sideways position.
  std::pair<int, int> OnScreen() {
    const int nLeft = list->ScrollX();
    const int nRight = nLeft + list->GetClientSize().x;
    return {nLeft / kWidth, (nRight - 1) / kWidth};
  }

  wxFrame* frame = nullptr;
  VirtualListCtrl* list = nullptr;
  std::set<int> asked;
};

TEST_F(VirtualListPaintTest, APaintAsksForTheColumnsOnScreenOnly) {
  for (const int nX : {0, 1550, kColumns * kWidth}) {
    SCOPED_TRACE(nX);
    list->ScrollTo(0, nX);
    Flush();
    const std::set<int> painted = AskedByRepaint();
    const auto [first, last] = OnScreen();
    ASSERT_FALSE(painted.empty());
    // Every column on screen was asked for; at most one column of slack on either side.
    for (int col = first; col <= last; ++col) EXPECT_TRUE(painted.count(col)) << col;
    EXPECT_GE(*painted.begin(), first - 1);
    EXPECT_LE(*painted.rbegin(), last + 1);
    EXPECT_LT(painted.size(), 12u);  // of forty
  }
}

TEST_F(VirtualListPaintTest, OutsideAPaintEveryCellReadsWhole) {
  list->ScrollTo(0, 1550);
  AskedByRepaint();
  EXPECT_EQ(list->GetItemText(3, 0).utf8_string(), "r3c0");
  EXPECT_EQ(list->GetItemText(3, kColumns - 1).utf8_string(), "r3c39");
}

// Whatever moves the rows sideways (here the list's own Scroll, which sends no scroll event), the header
// is drawn again at the rows' new position.
TEST_F(VirtualListPaintTest, TheHeaderIsRedrawnWhenTheRowsMoveSideways) {
  wxWindow* header = nullptr;
  for (wxWindow* child : list->GetChildren())
    if (!header || child->GetSize().y < header->GetSize().y) header = child;
  ASSERT_NE(header, nullptr);
  int nPaints = 0;
  header->Bind(wxEVT_PAINT, [&nPaints](wxPaintEvent& event) {
    ++nPaints;
    event.Skip();
  });
  for (const int nX : {700, 1500, 0}) {
    SCOPED_TRACE(nX);
    nPaints = 0;
    list->ScrollTo(0, nX);
    // GTK draws on its frame clock: give it a few frames.
    for (int n = 0; n < 50 && nPaints == 0; ++n) {
      Flush(1);
      wxMilliSleep(10);
    }
    EXPECT_GT(nPaints, 0);
  }
}

// A list that counts how often wx asks it for a cell's text: wx's own paint does for every cell it
// draws, the list's own paint never does.
class WxAskingList : public VirtualListCtrl {
 public:
  using VirtualListCtrl::VirtualListCtrl;
  mutable int nWxAsked = 0;

 protected:
  wxString OnGetItemText(long item, long column) const override {
    ++nWxAsked;
    return VirtualListCtrl::OnGetItemText(item, column);
  }
};

// The list paints its rows itself (each cell's text laid out once) exactly as wx would: the same pixels,
// with texts that fit, texts cut with an ellipsis, line feeds, icons, a selected row with and without
// focus, the rules down to the last row, every alignment and a sideways position.
class CellTextsTest : public ::testing::TestWithParam<wxListColumnFormat> {
 protected:
  void SetUp() override {
    frame = new wxFrame(nullptr, wxID_ANY, wxString::FromUTF8("list"), wxPoint(0, 0), wxSize(520, 260));
    list = new WxAskingList(
        frame, wxID_ANY,
        [this](long row, long col) -> std::string {
          if (blank) return "";
          static const char* const texts[] = {
              "給油 満タン",  "12,345.6", "とても長い文字列は列に収まらず切られるはずです", "",
              "二行の\n文字", "r"};
          return texts[(row + col) % 6] + std::to_string(row);
        },
        [](long row) { return row % 3 == 0 ? -1 : static_cast<int>(row % 2); });
    auto* images = new wxImageList(16, 16);
    images->Add(wxBitmap(16, 16));
    images->Add(wxBitmap(16, 16));
    list->AssignImageList(images, wxIMAGE_LIST_SMALL);
    std::vector<ListHeaderColumn> header;
    for (int col = 0; col < 9; ++col) header.push_back({"列" + std::to_string(col), 90});
    list->Fill(header, 40, GetParam());
    for (int col = 0; col < 9; ++col) list->SetColumnWidth(col, col == 2 ? 40 : 90 + 7 * col);
    frame->Show();
    Flush(5);
  }
  void TearDown() override {
    frame->Destroy();
    Flush();
  }
  std::vector<unsigned char> Drawn() { return DrawnPixels(list); }

  wxFrame* frame = nullptr;
  WxAskingList* list = nullptr;
  bool blank = false;
};

TEST_P(CellTextsTest, TheListPaintsItsRowsAsWxWould) {
  const auto settle = [] {
    // GTK lays the list out on its frame clock: give it a few frames before drawing it.
    for (int n = 0; n < 5; ++n) {
      Flush(1);
      wxMilliSleep(20);
    }
  };
  const auto ownAndWx = [&] {
    list->SetPaintsOwnRows(true);
    const std::vector<unsigned char> own = Drawn();
    list->SetPaintsOwnRows(false);
    const std::vector<unsigned char> byWx = Drawn();
    list->SetPaintsOwnRows(true);
    return std::make_pair(own, byWx);
  };
  for (const int nTop : {7, 39}) {
    for (const int nX : {0, 230}) {
      for (const bool bFocus : {false, true}) {
        SCOPED_TRACE(testing::Message() << "top " << nTop << ", x " << nX << (bFocus ? ", focused" : ""));
        list->ScrollTo(nTop, nX);
        list->SelectOnly(nTop + 2);
        if (bFocus) list->SetFocus();
        settle();
        list->SetPaintsOwnRows(false);
        blank = true;
        const std::vector<unsigned char> none = Drawn();
        blank = false;
        const auto [own, byWx] = ownAndWx();
        ASSERT_NE(byWx, none);  // the texts are in what is compared
        ASSERT_EQ(own.size(), byWx.size());
        std::size_t nDiffering = 0;
        for (std::size_t n = 0; n < own.size(); ++n) nDiffering += own[n] != byWx[n];
        EXPECT_EQ(nDiffering, 0u);
      }
    }
  }
  // New rows: none current until the list lays them out and makes the first current; and no rows at all.
  for (const int nRows : {40, 0}) {
    SCOPED_TRACE(testing::Message() << nRows << " rows");
    list->SetItemCount(0);
    list->SetItemCount(nRows);
    list->Refresh();
    settle();
    const auto [own, byWx] = ownAndWx();
    EXPECT_TRUE(own == byWx);
    EXPECT_EQ(list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED), nRows ? 0 : -1);
  }
}

// The running wx as the gate reads it without running a program (the releases its libraries name) is the
// one wx reports of itself (through its platform information, which runs uname and lsb_release).
TEST(ListRowPaintGateHere, TheRunningWxIsTheOneWxReports) {
  const wxVersionInfo reported = wxGetLibraryVersionInfo();
  const std::optional<platform::Release> read = platform::NewestLoadedRelease("WXU_");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->nMajor, reported.GetMajor());
  EXPECT_EQ(read->nMinor, reported.GetMinor());
  EXPECT_EQ(read->nMicro, reported.GetMicro());
  const gtk_parts::GtkVersion gtk = gtk_parts::RunningGtkVersion();
  EXPECT_EQ(ListRowPainter::ProvenHere(),
            ListRowPainter::ProvenOn({reported.GetMajor(), reported.GetMinor(), reported.GetMicro()},
                                     {gtk.nMajor, gtk.nMinor, gtk.nMicro}));
}

// Where the own paint was not proven to draw as wx does (another wx or GTK), or where it would not (rows
// in alternate colours), the list leaves its rows to wx's paint, which draws them whole.
TEST_P(CellTextsTest, WhereItsPaintIsNotProvenTheListLeavesItsRowsToWx) {
  // The gate decides by default, unless the run switches the own paint off.
  EXPECT_EQ(list->PaintsOwnRows(), ListRowPainter::ProvenHere() && !FrameTrickOff(FrameTrick::ListRowPaint));
  list->ScrollTo(7, 0);
  list->SelectOnly(9);
  for (int n = 0; n < 5; ++n) {
    Flush(1);
    wxMilliSleep(20);
  }
  list->SetPaintsOwnRows(true);
  list->nWxAsked = 0;
  const std::vector<unsigned char> own = Drawn();
  EXPECT_EQ(list->nWxAsked, 0);
  blank = true;
  const std::vector<unsigned char> none = Drawn();
  blank = false;
  ASSERT_NE(own, none);

  SCOPED_TRACE("wx 3.3.0");
  EXPECT_FALSE(ListRowPainter::ProvenOn({3, 3, 0}, {3, 24, 38}));
  EXPECT_FALSE(ListRowPainter::ProvenOn({3, 2, 2}, {4, 0, 0}));
  list->SetPaintsOwnRows(ListRowPainter::ProvenOn({3, 3, 0}, {3, 24, 38}));
  list->nWxAsked = 0;
  const std::vector<unsigned char> byWx = Drawn();
  EXPECT_GT(list->nWxAsked, 0);  // wx's paint drew the rows
  EXPECT_TRUE(byWx == own);      // as the own paint would have: every text, icon, rule and the selection

  SCOPED_TRACE("alternate row colours");
  list->SetPaintsOwnRows(true);
  list->EnableAlternateRowColours();
  list->nWxAsked = 0;
  const std::vector<unsigned char> alternate = Drawn();
  EXPECT_GT(list->nWxAsked, 0);
  EXPECT_FALSE(alternate == own);  // the alternate rows' background
}

// wx 3.2.2 tests for a row's icon at the top of the row but draws it at the middle. The list's own paint
// draws it at the middle too, and the list's hit test follows it under either paint.
TEST(VirtualListIconTest, TheIconIsHitWhereItIsDrawnUnderEitherPaint) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, wxString::FromUTF8("icons"), wxPoint(0, 0), wxSize(400, 300));
  auto* list = new VirtualListCtrl(
      frame, wxID_ANY, [](long, long) { return std::string("text"); }, [](long) { return 0; });
  auto* images = new wxImageList(16, 16);
  wxBitmap icon(16, 16);
  images->Add(icon);
  list->AssignImageList(images, wxIMAGE_LIST_SMALL);
  list->Fill({{"列", 200}}, 5, wxLIST_FORMAT_LEFT);
  frame->Show();
  Flush(5);
  wxRect row;
  ASSERT_TRUE(list->GetItemRect(1, row));
  ASSERT_GE(row.height, 18);
  // The lower part of the icon as drawn: 16 pixels in the middle of the row's height.
  const wxPoint lower = list->ClientToScreen(wxPoint(row.x + 10, row.y + row.height / 2 + 7));
  for (const bool bOwn : {true, false}) {
    SCOPED_TRACE(bOwn ? "own paint" : "wx's paint");
    list->SetPaintsOwnRows(bOwn);
    int flags = 0;
    EXPECT_EQ(list->RowAtScreen(lower, flags), 1);
    EXPECT_NE(flags & wxLIST_HITTEST_ONITEMICON, 0);
    EXPECT_EQ(flags & wxLIST_HITTEST_ONITEMLABEL, 0);
  }
  frame->Destroy();
  Flush();
}

INSTANTIATE_TEST_SUITE_P(Alignments, CellTextsTest,
                         ::testing::Values(wxLIST_FORMAT_LEFT, wxLIST_FORMAT_CENTRE, wxLIST_FORMAT_RIGHT));

// The pixel tests run again on other desktops (GDK_SCALE, GDK_DPI_SCALE, GTK_THEME;
// src/shell/CMakeLists.txt): a run whose settings do not reach the windows would only compare the default
// desktop again.
TEST(DesktopSettingsTest, TheRunsScaleTextSizeAndThemeReachTheWindows) {
  const auto setting = [](const char* name, const char* unset) {
    const char* value = std::getenv(name);
    return std::string(value && *value ? value : unset);
  };
  auto* frame =
      new wxFrame(nullptr, wxID_ANY, wxString::FromUTF8("desktop"), wxPoint(0, 0), wxSize(200, 100));
  frame->Show();
  Flush();
  EXPECT_EQ(frame->GetContentScaleFactor(), std::stod(setting("GDK_SCALE", "1")));
  EXPECT_NEAR(gtktest::TextResolution(frame), 96 * std::stod(setting("GDK_DPI_SCALE", "1")), 0.01);
  EXPECT_EQ(wxSystemSettings::GetAppearance().IsUsingDarkBackground(),
            setting("GTK_THEME", "").ends_with(":dark"));
  frame->Destroy();
  Flush();
}

}  // namespace
}  // namespace guitest
