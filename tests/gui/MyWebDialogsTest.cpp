// The home-page dialogs through their menu commands and document operations: the settings dialog adds,
// renames and moves groups and pages; the section dialog takes its page from the chooser and copies a
// picture into the image folder; command 32810 lists the extracted sections and writes the site; the
// page-section window passes its buttons on to its owner.
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/xrc/xmlres.h>

#include <filesystem>
#include <vector>

#include "DialogDriving.h"
#include "ShellTestSupport.h"
#include "document/CTavimorDoc.h"
#include "myweb/CMyWebGroupFile.h"
#include "myweb/GroupFileTestUtil.h"
#include "myweb/gui/CMyWebBaseListDlg.h"
#include "myweb/gui/CMyWebGroupDataEditDlg.h"
#include "myweb/gui/CMyWebHtmlFileOutKakuninDlg.h"
#include "myweb/gui/CMyWebLogViewDlg.h"
#include "myweb/gui/CMyWebPageDataEditDlg.h"
#include "myweb/gui/CMyWebPageSectionDataEditDlg.h"
#include "myweb/gui/CToolMyWebOptionDlg.h"
#include "myweb/gui/MyWebRowList.h"
#include "myweb/gui/PictureFileDialog.h"
#include "platform/Files.h"
#include "records/CLog.h"
#include "shell/CommandIds.h"
#include "shell/gui/TavimorDocument.h"

namespace guitest {
namespace {

// Reads the list box's entries from top to bottom as UTF-8, so that tests can compare order and
// content in one step. The name has to belong to a list box.
std::vector<std::string> Entries(wxWindow& dlg, const char* name) {
  std::vector<std::string> entries;
  auto* list = dynamic_cast<wxListBox*>(dlg.FindWindow(wxString::FromUTF8(name)));
  for (unsigned i = 0; i < list->GetCount(); ++i) entries.push_back(list->GetString(i).utf8_string());
  return entries;
}

// Setting the selection from code sends no event in wxWidgets, so the event a user's click would
// cause is built and sent by hand. ProcessEvent runs the dialog's handlers before it returns, so
// the caller can check the result at once.
void Choose(wxWindow& dlg, const char* name, int index) {
  auto* list = dynamic_cast<wxListBox*>(dlg.FindWindow(wxString::FromUTF8(name)));
  list->SetSelection(index);
  wxCommandEvent event(wxEVT_LISTBOX, list->GetId());
  event.SetEventObject(list);
  event.SetInt(index);
  list->GetEventHandler()->ProcessEvent(event);
}

// Flips the box instead of setting it, so the result depends on its state before the call. As with
// the list box, the change has to be announced by hand, and the event carries the new state.
void Tick(wxWindow& dlg, const char* name) {
  auto* box = dynamic_cast<wxCheckBox*>(dlg.FindWindow(wxString::FromUTF8(name)));
  box->SetValue(!box->GetValue());
  wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
  event.SetEventObject(box);
  event.SetInt(box->GetValue());
  box->GetEventHandler()->ProcessEvent(event);
}

void PressNamed(wxDialog& dlg, const char* name) { Press(dlg, XRCID(name)); }

bool Enabled(wxWindow& dlg, const char* name) {
  return dlg.FindWindow(wxString::FromUTF8(name))->IsEnabled();
}

// Records what the page-section window posts to its owner.
class Owner : public wxEvtHandler {
 public:
  // Each handler captures its own event type by value, since the loop variable is gone when events
  // arrive. An entry has the form kind:int:extra long, so a command event with int 0 and extra
  // long 3 is recorded as "command:0:3".
  Owner() {
    for (auto type : {EVT_MYWEBLOGVIEW_CLOSE, EVT_MYWEBPAGESECTION_COMMAND, EVT_MYWEBLOGVIEW_NOTIFY})
      Bind(type, [this, type](wxCommandEvent& e) {
        const char* kind = type == EVT_MYWEBLOGVIEW_CLOSE         ? "close"
                           : type == EVT_MYWEBPAGESECTION_COMMAND ? "command"
                                                                  : "notify";
        seen.push_back(std::string(kind) + ":" + std::to_string(e.GetInt()) + ":" +
                       std::to_string(e.GetExtraLong()));
      });
  }
  // In order of arrival, so that a test can compare the whole sequence.
  std::vector<std::string> seen;
};

// Keeps the tests off the real desktop: targets handed to the shell are only recorded in opened,
// and a test can supply the answer of the picture chooser through a handler.
class MyWebDialogsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The setter returns the handler that was in force, which TearDown puts back.
    previousShell = platform::SetShellOpenHandler([this](std::string_view target) {
      opened.emplace_back(target);
      return 42;
    });
  }
  void TearDown() override {
    // A test's picture handler may capture its local variables, which no longer exist when
    // TearDown runs, so it is cleared for the next test.
    SetPictureFileDialogHandler({});
    // The recording handler captures this fixture and must not outlive it.
    platform::SetShellOpenHandler(previousShell);
    ShellTest::TearDown();
  }

  // Opens a copy, so the tests may change the book freely. Returns null if opening fails, if the
  // number of open documents is not exactly one, or if the document has another class; callers
  // assert on that. The document manager keeps ownership.
  TavimorDocument* OpenSample() {
    const std::string path = CopySample(*home, "mycar.car");
    if (!CTavimorApp::Get().OpenRecordBook(path)) return nullptr;
    Flush();
    if (Docs()->GetDocumentsVector().size() != 1) return nullptr;
    return dynamic_cast<TavimorDocument*>(Docs()->GetDocumentsVector()[0]);
  }

  // Two groups with a page each in the book's structure and its transfer file.
  static void MakeSite(CTavimorDoc& doc) {
    CMyWebGroupFile& f = *doc.m_pMyWebGroupFile;
    // Starting from no groups gives a fixed order: 整備記録 first, ドライブ second. The tests rely on it
    // when they choose list index 1 or tab 2.
    f.DeleteAllGroups();
    groupfiletest::AddPage(*groupfiletest::AddGroup(f, "整備記録", "seibi"), "オイル交換", "oil");
    groupfiletest::AddPage(*groupfiletest::AddGroup(f, "ドライブ", "drive"), "温泉めぐり", "onsen");
    doc.WriteTitleToProfile();
    // A failed assertion leaves only this helper; the calling test would go on.
    ASSERT_TRUE(f.SaveMyWebGroupFileDefInDoc());
  }
  // Appends a section to the log. It names its page by title and file name, so for a section that
  // is to be found in the site both must match a page made by MakeSite, such as 温泉めぐり and onsen.
  static void AddSection(CLog& log, const char* title, const char* pageTitle, const char* pageFile) {
    auto s = std::make_unique<CMyWebPageSectionData>();
    s->m_strSectionTitle = title;
    s->m_strSectionReport = "レポート：" + std::string(title);
    s->m_strWebPageTitleInPageSection = pageTitle;
    s->m_strWebPageFileNameInPageSection = pageFile;
    log.m_MyWebPageSectionList.push_back(std::move(s));
  }

  std::vector<std::string> opened;
  platform::ShellOpenHandler previousShell;
};

TEST_F(MyWebDialogsTest, SettingsDialogAddsRenamesAndMovesGroupsAndPages) {
  ASSERT_TRUE(Start());
  TavimorDocument* doc = OpenSample();
  ASSERT_NE(doc, nullptr);
  EXPECT_TRUE(IsEnabledNow(ID_TOOL_MYWEB_OPTION));
  // The checks on the dialog stand in a callback, which would be skipped without a sound if the
  // dialog never opened. This flag shows that it ran.
  bool driven = false;
  WhenShown<CToolMyWebOptionDlg>([&](CToolMyWebOptionDlg& dlg) {
    driven = true;
    EXPECT_FALSE(Enabled(dlg, "1466")) << "no group, no page to add";
    EXPECT_FALSE(dlg.FindWindow(wxID_OK)->IsEnabled());
    const auto addGroup = [&](const char* title, const char* file, bool shoot) {
      // The driver for a nested dialog has to be registered before the button that opens it is
      // pressed.
      WhenShown<CMyWebGroupDataEditDlg>([=](CMyWebGroupDataEditDlg& edit) {
        EXPECT_TRUE(XRCCTRL(edit, "1483", wxCheckBox)->GetValue()) << "a new group starts valid";
        EXPECT_FALSE(Enabled(edit, "1482")) << "no picture, no picture title";
        Text(edit, "1481")->SetValue(wxString::FromUTF8(title));
        Text(edit, "1319")->SetValue(wxString::FromUTF8(file));
        if (shoot) Shoot(edit, "myweb-group-edit");
        Press(edit, wxID_OK);
      });
      PressNamed(dlg, "1362");
    };
    addGroup("整備", "seibi", true);
    addGroup("外装", "gaisou", false);
    EXPECT_EQ(Entries(dlg, "1460"), (std::vector<std::string>{"整備", "外装"}));

    // A taken file name is refused and the editor comes back with what was typed.
    int runs = 0;
    // A std::function, so that the callback can register itself again. Run 1 changes the title to
    // 外装と洗車 and types the taken file name seibi; run 2 expects the new title still in the field
    // and puts gaisou back.
    std::function<void(CMyWebGroupDataEditDlg&)> rename = [&](CMyWebGroupDataEditDlg& edit) {
      if (++runs == 1) {
        EXPECT_EQ(Text(edit, "1481")->GetValue().utf8_string(), "外装");
        Text(edit, "1481")->SetValue(wxS("外装と洗車"));
        Text(edit, "1319")->SetValue(wxS("seibi"));
        // Must come before the press of OK below, which brings up the second editor.
        WhenShown<CMyWebGroupDataEditDlg>(rename);
      } else {
        EXPECT_EQ(Text(edit, "1481")->GetValue().utf8_string(), "外装と洗車");
        Text(edit, "1319")->SetValue(wxS("gaisou"));
      }
      Press(edit, wxID_OK);
    };
    WhenShown<CMyWebGroupDataEditDlg>(rename);
    PressNamed(dlg, "1486");
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(messages->texts.back(),
              "同じグループファイル名のグループが既に存在しています。別名で編集してください。");
    // Swaps the two groups, so the renamed one comes first; the checks on the stored site after
    // the dialog depend on this.
    PressNamed(dlg, "1462");
    EXPECT_EQ(Entries(dlg, "1460"), (std::vector<std::string>{"外装と洗車", "整備"}));

    for (const auto& [title, file] : {std::pair{"ボディ", "body"}, std::pair{"ホイール", "wheel"}}) {
      // Each page goes through one editor twice. First body.html is refused with the editor still
      // open and the title kept, then plain body is accepted. The refusal adds no second editor,
      // so no driver is registered again here.
      WhenShown<CMyWebPageDataEditDlg>([this, title = title, file = file](CMyWebPageDataEditDlg& edit) {
        Text(edit, "1491")->SetValue(wxString::FromUTF8(title));
        Text(edit, "1319")->SetValue(wxString::FromUTF8(std::string(file) + ".html"));
        Press(edit, wxID_OK);
        EXPECT_EQ(messages->texts.back(),
                  "ページファイル名に使用できない文字列であるか、または使用できない文字が含まれています。\n\n"
                  "また、拡張子（.html)は入力する必要はありません。");
        EXPECT_TRUE(edit.IsModal());
        EXPECT_EQ(Text(edit, "1491")->GetValue().utf8_string(), title);
        Text(edit, "1319")->SetValue(wxString::FromUTF8(file));
        if (std::string(file) == "wheel") Shoot(edit, "myweb-page-edit");
        Press(edit, wxID_OK);
      });
      PressNamed(dlg, "1466");
    }
    PressNamed(dlg, "1489");
    EXPECT_EQ(Entries(dlg, "1476"), (std::vector<std::string>{"ホイール", "ボディ"}));
    Shoot(dlg, "myweb-settings");
    // Cancel does not take back the finished edits: the groups are expected in the document below,
    // and the document is expected to be modified.
    Press(dlg, wxID_CANCEL);
  });
  Command(ID_TOOL_MYWEB_OPTION);
  ASSERT_TRUE(driven);
  const CMyWebGroupFile& site = *doc->Doc().m_pMyWebGroupFile;
  ASSERT_EQ(site.m_MyWebGroupDataList.size(), 2u);
  const CMyWebGroupData& first = *site.m_MyWebGroupDataList[0];
  EXPECT_EQ(first.m_strGroupTitle, "外装と洗車");
  ASSERT_EQ(first.m_MyWebPageDataList.size(), 2u);
  EXPECT_EQ(first.m_MyWebPageDataList[0]->m_strPageFileName, "wheel");
  // Page numbers start at 1 and follow the list order: wheel was added second but moved to the
  // top, so it has number 1.
  EXPECT_EQ(first.m_MyWebPageDataList[0]->m_nPageNo, 1);
  EXPECT_TRUE(doc->IsModified());
}

TEST_F(MyWebDialogsTest, SectionDialogTakesItsPageFromTheChooserAndCopiesAPicture) {
  ASSERT_TRUE(Start());
  TavimorDocument* doc = OpenSample();
  ASSERT_NE(doc, nullptr);
  MakeSite(doc->Doc());
  const std::string pics = home->Root() + "pics/";
  std::filesystem::create_directories(pics);
  testenv::WriteFile(pics + "engine.jpg", "jpeg");
  // Stands in for the file chooser and returns the full path of the small file written above.
  SetPictureFileDialogHandler([&](const PictureFileRequest&) { return pics + "engine.jpg"; });
  CLog& log = *doc->Doc().m_LogList[0];
  bool driven = false;
  WhenShown<CMyWebPageSectionDataEditDlg>([&](CMyWebPageSectionDataEditDlg& dlg) {
    driven = true;
    EXPECT_FALSE(Text(dlg, "1518")->IsEditable()) << "the picture name is chosen, never typed";
    EXPECT_FALSE(Enabled(dlg, "1525")) << "link 1 is off";
    // No page has been chosen yet, so OK is refused and the dialog must stay open for the steps
    // that follow.
    Press(dlg, wxID_OK);
    EXPECT_EQ(messages->texts.back(),
              "ウェブページタイトルもしくはウェブページファイル名が空白です。選択してください。");
    ASSERT_TRUE(dlg.IsModal());

    // The settings dialog opened from here serves as a chooser: its editing buttons are disabled
    // and OK takes the selected page.
    WhenShown<CToolMyWebOptionDlg>([](CToolMyWebOptionDlg& chooser) {
      for (const char* name : {"1362", "1486", "1466", "1487", "1499", "1535"})
        EXPECT_FALSE(Enabled(chooser, name)) << name;
      // The group comes first because the page list follows it: group index 1 is ドライブ, whose page
      // at index 0 is 温泉めぐり. In the other group the same page index would be オイル交換.
      Choose(chooser, "1460", 1);
      Choose(chooser, "1476", 0);
      EXPECT_TRUE(chooser.FindWindow(wxID_OK)->IsEnabled());
      Shoot(chooser, "myweb-settings-chooser");
      Press(chooser, wxID_OK);
    });
    PressNamed(dlg, "1362");
    EXPECT_EQ(Text(dlg, "1534")->GetValue().utf8_string(), "温泉めぐり");
    EXPECT_EQ(Text(dlg, "1533")->GetValue().utf8_string(), "onsen");

    Tick(dlg, "1493");
    Flush();
    Tick(dlg, "1435");
    EXPECT_TRUE(Enabled(dlg, "1526"));
    EXPECT_FALSE(Enabled(dlg, "1409"));
    Text(dlg, "1319")->SetValue(wxS("エンジンルーム"));
    Text(dlg, "1526")->SetValue(wxS("メーカー"));
    // The answer to the message box is supplied beforehand, because a box that waited for a user
    // would hold up the test.
    messages->answers = {platform::IDOK};
    PressNamed(dlg, "1535");
    // The field shows the bare file name, without the folder it was picked from.
    EXPECT_EQ(Text(dlg, "1518")->GetValue().utf8_string(), "engine.jpg");
    Shoot(dlg, "myweb-section-edit");
    Press(dlg, wxID_OK);
  });
  // The driver above runs inside this call, so the log can be checked as soon as it returns.
  doc->Doc().EditMyWebPageSection(TRUE, &log, 0);
  ASSERT_TRUE(driven);
  ASSERT_EQ(log.m_MyWebPageSectionList.size(), 1u);
  const CMyWebPageSectionData& s = *log.m_MyWebPageSectionList[0];
  EXPECT_EQ(s.m_strWebPageFileNameInPageSection, "onsen");
  EXPECT_EQ(s.m_strGazouFileName, "engine.jpg");
  // The one link entered is stored at index 2 while m_nLinkCount is 1, so the count is no upper
  // bound for the indexes in use.
  EXPECT_EQ(s.m_strLinkTitle[2], "メーカー");
  EXPECT_EQ(s.m_nLinkCount, 1);
  // Group numbers start at 1, so list index 1 in the chooser becomes group 2.
  EXPECT_EQ(s.m_nGroupNoInPageSection, 2);
  // Comparing the content shows that the file itself was copied, not only its name stored.
  EXPECT_EQ(testenv::ReadFile(platform::GetProgramFolder() + "myweb/image/engine.jpg"), "jpeg");
  EXPECT_TRUE(doc->IsModified());
}

TEST_F(MyWebDialogsTest, DataCommandListsTheSectionsAndWritesTheSite) {
  ASSERT_TRUE(Start());
  TavimorDocument* doc = OpenSample();
  ASSERT_NE(doc, nullptr);
  CTavimorDoc& book = doc->Doc();
  MakeSite(book);
  // Becomes part of the index map's file name, indexmap-Sample.html, which is checked below.
  book.m_strCarNameForMyWeb = "Sample";
  // One section for the first group's page and two for the second's: three rows in the whole list,
  // two under ドライブ.
  AddSection(*book.m_LogList[0], "交換", "オイル交換", "oil");
  AddSection(*book.m_LogList[1], "箱根", "温泉めぐり", "onsen");
  AddSection(*book.m_LogList[2], "草津", "温泉めぐり", "onsen");
  book.CheckMyWebPageSections();  // as after every section edit: the rows get their group's colour
  EXPECT_TRUE(IsEnabledNow(ID_TOOL_MYWEB));
  messages->answers = {platform::IDOK};
  bool driven = false;
  WhenShown<CMyWebBaseListDlg>([&](CMyWebBaseListDlg& dlg) {
    driven = true;
    auto* tabs = XRCCTRL(dlg, "1467", wxNotebook);
    // Two groups give three tabs, so tab 0 belongs to no single group and ドライブ, the second group,
    // is tab 2.
    ASSERT_EQ(tabs->GetPageCount(), 3u);
    EXPECT_EQ(tabs->GetPageText(2).utf8_string(), "ドライブ");
    EXPECT_EQ(dlg.List().GetItemCount(), 3);
    EXPECT_EQ(dlg.List().GetColumnCount(), 35);
    Shoot(dlg, "myweb-list-level0");
    tabs->SetSelection(2);
    Flush();
    // Setting a radio button from code sends no event either, so the change of level is sent
    // separately. The new level shows in the column count, which goes from 35 to 51.
    XRCCTRL(dlg, "1540", wxRadioButton)->SetValue(true);
    wxCommandEvent level(wxEVT_RADIOBUTTON, XRCID("1540"));
    dlg.FindWindow(XRCID("1540"))->GetEventHandler()->ProcessEvent(level);
    EXPECT_EQ(dlg.List().GetItemCount(), 2);
    EXPECT_EQ(dlg.List().GetColumnCount(), 51);
    EXPECT_EQ(dlg.List().GetItemText(0, 1).utf8_string(), "温泉めぐり");
    Shoot(dlg, "myweb-list-level2");
    // Opened by the OK of the list dialog, so its driver is registered before that press.
    WhenShown<CMyWebHtmlFileOutKakuninDlg>([](CMyWebHtmlFileOutKakuninDlg& options) {
      EXPECT_TRUE(XRCCTRL(options, "1548", wxCheckBox)->GetValue());
      EXPECT_TRUE(XRCCTRL(options, "1543", wxCheckBox)->GetValue());
      Shoot(options, "myweb-html-out");
      Press(options, wxID_OK);
    });
    Press(dlg, wxID_OK);
  });
  Command(ID_TOOL_MYWEB);
  ASSERT_TRUE(driven);
  const std::string site = platform::GetProgramFolder() + "myweb/";
  for (const char* file : {"oil.html", "onsen.html", "seibi.html", "drive.html", "indexmap-Sample.html",
                           "MyWeb0.css", "MyWebIndexMap.css"})
    EXPECT_TRUE(platform::FileExists(site + file)) << file;
  // 草津 is the title of the third section, so finding it shows that the section reached the page it
  // names. The search uses bytes because the file is not UTF-8.
  EXPECT_NE(testenv::ReadFile(site + "onsen.html").find("\x91\x90\x92\xc3"), std::string::npos)
      << "草津 in code page 932";
  // Comparing the whole list also proves that nothing else was opened.
  EXPECT_EQ(opened, (std::vector<std::string>{site + "indexmap-Sample.html"}));
  EXPECT_TRUE(doc->IsModified());
  // The list dialog's rectangle is kept in the book.
  EXPECT_NE(book.m_rectMyWebOutDlg.Width(), 0);
}

TEST_F(MyWebDialogsTest, PageSectionWindowPassesItsActionsToItsOwner) {
  ASSERT_TRUE(Start());
  TavimorDocument* doc = OpenSample();
  ASSERT_NE(doc, nullptr);
  CLog& log = *doc->Doc().m_LogList[0];
  for (const char* title : {"一", "二", "三"}) AddSection(log, title, "P", "p");
  Owner owner;
  // Allocated with new because a wxWidgets window is deleted through Destroy, which the test calls
  // itself at the end.
  auto* window = new CMyWebLogViewDlg(Frame(), &owner);
  window->m_header.SetLog(log);
  window->FillSections(log.m_MyWebPageSectionList);
  window->UpdateDataToDlg();
  window->Move(Frame()->GetRect().GetRight() - 420, Frame()->GetRect().GetTop() + 120);
  window->Show();
  Flush();
  EXPECT_EQ(window->List().GetItemCount(), 3);
  EXPECT_EQ(window->List().GetColumnCount(), 25);
  EXPECT_EQ(Text(*window, "1514")->GetValue().utf8_string(), log.GetEventTitle());
  EXPECT_FALSE(Enabled(*window, "1322"));
  EXPECT_TRUE(Enabled(*window, "1362"));

  // Row 2 is the last of the three, which is the edge case for the move buttons.
  window->List().SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  window->EnableButtons();
  EXPECT_TRUE(Enabled(*window, "1322") && Enabled(*window, "1532") && Enabled(*window, "1535"));
  EXPECT_FALSE(Enabled(*window, "1462")) << "the last row cannot move down";
  Shoot(*window, "myweb-loglist");
  Flush();
  // Events caused by showing the window and selecting the row are delivered by the Flush above and
  // dropped here, so that only the presses below are recorded.
  owner.seen.clear();
  // In this order the buttons send 1 to 4 as the extra long. The window only reports them; the
  // log's sections are left to the owner.
  for (const char* name : {"1362", "1322", "1532", "1535"}) PressNamed(*window, name);
  window->Close();  // the close box
  // Delivers what the window has posted before the record is compared.
  Flush();
  EXPECT_EQ(owner.seen, (std::vector<std::string>{"command:0:1", "command:0:2", "command:0:3", "command:0:4",
                                                  "close:2:0"}));
  EXPECT_TRUE(window->IsShown()) << "only the owner closes the window";
  window->Destroy();
  Flush();
}

}  // namespace
}  // namespace guitest
