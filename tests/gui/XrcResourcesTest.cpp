// Every top-level object of every resource file, loaded and shown once as the program would: a wx error
// or warning on the way (an XRC complaint, a sizer flag that has no effect) fails the test, where in the
// running program it would pop up as an error box over the window.
#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "DialogDriving.h"
#include "KeyboardWalk.h"
#include "ShellTestSupport.h"
#include "gtk/CutTexts.h"
#include "gtk/WidgetProbes.h"

namespace guitest {
namespace {

namespace fs = std::filesystem;

/// Keeps the errors and warnings logged while it is the active target.
class RecordingLog : public wxLog {
 public:
  std::vector<std::string> records;

 protected:
  void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override {
    if (level <= wxLOG_Warning) records.push_back(msg.utf8_string());
  }
};

struct TopObject {
  std::string file;
  std::string cls;
  std::string name;
};

std::vector<TopObject> TopObjectsOfResourceFiles() {
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(fs::path(TAVIMOR_SOURCE_DIR) / "resources"))
    if (e.path().extension() == ".xrc") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  std::vector<TopObject> objects;
  for (const fs::path& file : files) {
    wxXmlDocument xml;
    EXPECT_TRUE(xml.Load(wxString::FromUTF8(file.string()))) << file;
    if (!xml.IsOk()) continue;
    for (wxXmlNode* node = xml.GetRoot()->GetChildren(); node; node = node->GetNext())
      if (node->GetType() == wxXML_ELEMENT_NODE && node->GetName() == wxS("object"))
        objects.push_back({file.filename().string(), node->GetAttribute(wxS("class")).utf8_string(),
                           node->GetAttribute(wxS("name")).utf8_string()});
  }
  return objects;
}

/// Loads the object from the program's compiled-in resources and shows it; false when it did not load.
bool LoadAndShow(const TopObject& object, wxFrame& host) {
  wxXmlResource& xrc = *wxXmlResource::Get();
  const wxString name = wxString::FromUTF8(object.name);
  if (object.cls == "wxDialog") {
    auto* dialog = new wxDialog;
    if (!xrc.LoadDialog(dialog, &host, name)) {
      delete dialog;
      return false;
    }
    dialog->Show();
    Flush();
    dialog->Destroy();
  } else if (object.cls == "wxPanel") {
    wxPanel* panel = xrc.LoadPanel(&host, name);
    if (!panel) return false;
    host.Layout();
    host.Show();
    Flush();
    panel->Destroy();
    host.Hide();
  } else if (object.cls == "wxMenuBar") {
    wxMenuBar* bar = xrc.LoadMenuBar(name);
    if (!bar) return false;
    host.SetMenuBar(bar);
    host.Show();
    Flush();
    host.SetMenuBar(nullptr);
    delete bar;
    host.Hide();
  } else if (object.cls == "wxMenu") {
    wxMenu* menu = xrc.LoadMenu(name);
    if (!menu) return false;
    delete menu;
  } else {
    ADD_FAILURE() << object.file << ": no way to show a top-level " << object.cls << " here";
  }
  Flush();
  return true;
}

class XrcResourcesTest : public ShellTest {};

TEST_F(XrcResourcesTest, EveryWindowOfEveryResourceFileLoadsAndShowsWithoutAComplaint) {
  ASSERT_TRUE(Start());
  const std::vector<TopObject> objects = TopObjectsOfResourceFiles();
  ASSERT_GT(objects.size(), 50u) << "the resource files were found";
  auto* host = new wxFrame(nullptr, wxID_ANY, wxS("resources"), wxDefaultPosition, wxSize(900, 700));
  for (const TopObject& object : objects) {
    SCOPED_TRACE(object.file + " " + object.cls + " " + object.name);
    auto* log = new RecordingLog;
    wxLog* previous = wxLog::SetActiveTarget(log);
    const bool loaded = LoadAndShow(object, *host);
    wxLog::FlushActive();
    wxLog::SetActiveTarget(previous);
    EXPECT_TRUE(loaded);
    for (const std::string& record : log->records) ADD_FAILURE() << "wx complained: " << record;
    delete log;
  }
  host->Destroy();
  Flush();
}

// Runs check on each dialog and page of the resource files, shown as the program shows them (a page
// inside a dialog of its own).
void ForEachShownWindow(const std::function<void(wxDialog&, const std::string&)>& check) {
  wxXmlResource& xrc = *wxXmlResource::Get();
  for (const TopObject& object : TopObjectsOfResourceFiles()) {
    const std::string what = object.file + " " + object.name;
    const wxString name = wxString::FromUTF8(object.name);
    auto* dialog = new wxDialog;
    if (object.cls == "wxDialog") {
      if (!xrc.LoadDialog(dialog, nullptr, name)) ADD_FAILURE() << what;
    } else if (object.cls == "wxPanel") {
      dialog->Create(nullptr, wxID_ANY, wxString::FromUTF8(what));
      auto* sizer = new wxBoxSizer(wxVERTICAL);
      sizer->Add(xrc.LoadPanel(dialog, name), 1, wxEXPAND);
      dialog->SetSizerAndFit(sizer);
    } else {
      delete dialog;
      continue;
    }
    dialog->Show();
    Flush();
    check(*dialog, what);
    dialog->Destroy();
    Flush();
  }
}

void ReadOnlyFieldsUnder(wxWindow& root, std::vector<wxTextCtrl*>& fields) {
  for (wxWindow* child : root.GetChildren()) {
    if (auto* field = dynamic_cast<wxTextCtrl*>(child); field && !field->IsEditable())
      fields.push_back(field);
    ReadOnlyFieldsUnder(*child, fields);
  }
}

TEST_F(XrcResourcesTest, EveryDialogAndPageTabsInReadingOrder) {
  ASSERT_TRUE(Start());
  int walked = 0;
  ForEachShownWindow([&](wxDialog& dialog, const std::string& what) {
    if (TabStops(dialog).size() > 1) ++walked;
    ExpectTabsInReadingOrder(dialog, what);
  });
  EXPECT_GT(walked, 20) << "the walks reached the dialogs' fields";
}

TEST_F(XrcResourcesTest, EveryReadOnlyFieldLooksReadOnlyAndTabPassesItBy) {
  ASSERT_TRUE(Start());
  const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
  int fieldsSeen = 0;
  ForEachShownWindow([&](wxDialog& dialog, const std::string& what) {
    std::vector<wxTextCtrl*> fields;
    ReadOnlyFieldsUnder(dialog, fields);
    for (wxTextCtrl* field : fields) {
      ++fieldsSeen;
      SCOPED_TRACE(what + " " + Describe(field));
      EXPECT_EQ(field->GetBackgroundColour(), face) << "drawn like a field that takes typing";
      EXPECT_FALSE(gtktest::CanTakeFocus(*field)) << "takes a caret and Tab stops in it";
      EXPECT_FALSE(field->AcceptsFocusFromKeyboard()) << "wx would give it the first focus";
    }
  });
  EXPECT_GT(fieldsSeen, 60) << "the read-only fields of the layouts were found";
}

// Run again over the table of desktops: at a large text size every layout grows with its texts.
TEST_F(XrcResourcesTest, EveryDialogAndPageShowsEveryTextWholeOnTheScreen) {
  ASSERT_TRUE(Start());
  int nLooked = 0;
  ForEachShownWindow([&](wxDialog& dialog, const std::string& what) {
    ++nLooked;
    FlushUntilLaidOut(dialog);
    const std::vector<gtktest::CutText> cut = gtktest::CutTexts(dialog);
    EXPECT_TRUE(cut.empty()) << what << " cuts " << cut.size() << " texts:" << gtktest::Describe(cut);
    std::string shot = "layout-" + what;
    std::replace(shot.begin(), shot.end(), ' ', '-');
    Shoot(dialog, shot);
    const wxSize screen = wxDisplay(&dialog).GetClientArea().GetSize();
    // What the layout needs: the window manager keeps a larger window on the screen, its texts cut.
    const wxSize size = dialog.GetEffectiveMinSize();
    EXPECT_TRUE(size.x <= screen.x && size.y <= screen.y)
        << what << " needs more than the screen: " << size.x << "x" << size.y;
  });
  EXPECT_GT(nLooked, 40) << "the dialogs and pages of the layouts were found";
}

// The rows of the field's pixels, as GTK draws it (gtk/WindowPixels.h), 32 bits a pixel.
struct FieldPixels {
  int width = 0, height = 0;
  std::vector<std::uint32_t> argb;
  std::uint32_t At(int x, int y) const { return argb[static_cast<std::size_t>(y) * width + x]; }
};

FieldPixels DrawField(wxTextCtrl& field, const wxString& text) {
  field.ChangeValue(text);
  Flush();
  FieldPixels pixels;
  const wxSize size = field.GetSize() * field.GetContentScaleFactor();
  pixels.width = size.x;
  pixels.height = size.y;
  const std::vector<unsigned char> bytes = DrawnPixels(&field);
  pixels.argb.resize(bytes.size() / 4);
  std::memcpy(pixels.argb.data(), bytes.data(), pixels.argb.size() * 4);
  return pixels;
}

// The least number of pixel rows of the field's own background between its text's ink and its frame,
// above or below; -1 where no text shows.
int RowsBetweenTextAndFrame(wxTextCtrl& field) {
  const FieldPixels empty = DrawField(field, wxString());
  const FieldPixels full = DrawField(field, wxString::FromUTF8("漢字Ｇｊ｜あｇy漢字Ｇｊ｜"));
  field.ChangeValue(wxString());
  // The text's columns but a few at each end, where a caret may stand (before the text or after it).
  int first = full.width, last = -1;
  for (int x = 0; x < full.width; ++x)
    for (int y = 0; y < full.height; ++y)
      if (full.At(x, y) != empty.At(x, y)) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
  const int caret = 3 * static_cast<int>(field.GetContentScaleFactor() + 0.5);
  int top = full.height, bottom = -1;
  for (int x = first + caret; x <= last - caret; ++x)
    for (int y = 0; y < full.height; ++y)
      if (full.At(x, y) != empty.At(x, y)) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  if (bottom < 0) return -1;
  // The frame: the rows above and below the field's background, in the empty field's middle column.
  const int middle = (first + last) / 2;
  const std::uint32_t background = empty.At(middle, empty.height / 2);
  int innerTop = 0, innerBottom = empty.height - 1;
  while (innerTop < empty.height - 1 && empty.At(middle, innerTop) != background) ++innerTop;
  while (innerBottom > 0 && empty.At(middle, innerBottom) != background) --innerBottom;
  return std::min(top - innerTop, innerBottom - bottom);
}

void OneLineFieldsUnder(wxWindow& root, std::vector<wxTextCtrl*>& fields) {
  for (wxWindow* child : root.GetChildren()) {
    if (!child->IsShown()) continue;
    if (auto* field = dynamic_cast<wxTextCtrl*>(child); field && field->IsSingleLine())
      fields.push_back(field);
    OneLineFieldsUnder(*child, fields);
  }
}

// Run again over the table of desktops: at a large text size a field keeps the room around its text.
TEST_F(XrcResourcesTest, EveryOneLineFieldKeepsRoomBetweenItsTextAndItsFrame) {
  ASSERT_TRUE(Start());
  int fieldsSeen = 0;
  ForEachShownWindow([&](wxDialog& dialog, const std::string& what) {
    FlushUntilLaidOut(dialog);
    std::vector<wxTextCtrl*> fields;
    OneLineFieldsUnder(dialog, fields);
    for (wxTextCtrl* field : fields) {
      ++fieldsSeen;
      // Five pixels at text size 1; none where the field is lower than its line (wx 3.2.2 at 1.5).
      const int least = static_cast<int>(field->GetCharHeight() * field->GetContentScaleFactor()) / 8;
      EXPECT_GE(RowsBetweenTextAndFrame(*field), least)
          << what << " " << Describe(field) << ": its text runs into its frame, " << field->GetSize().y
          << " px high for a line of " << field->GetCharHeight();
    }
  });
  EXPECT_GT(fieldsSeen, 100) << "the one-line fields of the layouts were found";
}

void RightEdgesUnder(wxWindow& root, const wxPoint& origin, int limit, int& worst, std::string& worstName) {
  for (wxWindow* child : root.GetChildren()) {
    if (!child->IsShown() || child->IsTopLevel()) continue;
    const int right = child->GetScreenRect().GetRight() + 1 - origin.x;
    if (right - limit > worst) {
      worst = right - limit;
      worstName = Describe(child);
    }
    RightEdgesUnder(*child, origin, limit, worst, worstName);
  }
}

TEST_F(XrcResourcesTest, TheListDialogsKeepAsMuchRoomAtTheRightAsAtTheLeft) {
  ASSERT_TRUE(Start());
  // パーツ管理ﾘｽﾄ, カーリスト, マイウェブ抽出データ一覧, 集計指定期間設定 and 金銭出納編集.
  const std::vector<std::string> dialogs = {"parts.xrc 159", "carlist.xrc 161", "myweb.xrc 203",
                                            "optionsyuukei.xrc 191", "moneyedit.xrc 146"};
  std::vector<std::string> seen;
  ForEachShownWindow([&](wxDialog& dialog, const std::string& what) {
    if (std::find(dialogs.begin(), dialogs.end(), what) == dialogs.end()) return;
    seen.push_back(what);
    const wxPoint origin = dialog.ClientToScreen(wxPoint(0, 0));
    int left = dialog.GetClientSize().x;
    for (wxWindow* child : dialog.GetChildren())
      if (child->IsShown() && !child->IsTopLevel())
        left = std::min(left, child->GetScreenRect().GetLeft() - origin.x);
    EXPECT_GT(left, 0) << what << ": a control touches the left edge";
    int worst = INT_MIN;
    std::string worstName;
    RightEdgesUnder(dialog, origin, dialog.GetClientSize().x - left, worst, worstName);
    EXPECT_LE(worst, 0) << what << ": " << worstName << " ends " << worst
                        << " px inside the right margin (left margin " << left << " px)";
  });
  EXPECT_EQ(seen.size(), dialogs.size()) << "the dialogs were found";
}

}  // namespace
}  // namespace guitest
