// The group, page and page-section edit models: the order of the OK rules with their focus, the picture
// choice with each answer to the copy and overwrite questions on real files, the "開く" rule, the
// section's target page and fields, and the buttons of the page-section window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "myweb/CMyWebGroupDataEditDlgModel.h"
#include "myweb/CMyWebLogViewDlgModel.h"
#include "myweb/CMyWebPageDataEditDlgModel.h"
#include "myweb/CMyWebPageSectionDataEditDlgModel.h"
#include "myweb/CToolMyWebOptionDlgModel.h"
#include "platform/Files.h"
#include "platform/Seams.h"
#include "settings/CSetteiDefFile.h"
#include "support/TestEnv.h"

namespace {

using Focus = CMyWebGroupDataEditDlgModel::Focus;

// The recorder collects the message texts and icons and hands out prepared answers, so the
// questions can be tested without a window. Tests clear texts between cases when they compare the
// full list.
class MyWebEditModelsTest : public ::testing::Test {
 protected:
  testenv::TempHome home;
  testenv::MessageRecorder messages;
};

// The rows mend one problem after another, so each shows which rule comes next: title, blank file
// name, unusable file name, picture title, picture file. The picture rules apply only while
// gazouAri is 1, which is why a missing picture file passes with 0.
TEST_F(MyWebEditModelsTest, GroupAndPageChecksRunInOrderAndNameTheFocus) {
  struct Case {
    const char* title;
    const char* file;
    int gazouAri;
    const char* gazouTitle;
    const char* gazouFile;
    const char* groupText;  // the group's message; the page's has "ページ" for "グループ"
    Focus focus;
  };
  // The text starts without the dialog's word, because expected() puts "グループ" or "ページ" in front of
  // it.
  const char kBad[] =
      "ファイル名に使用できない文字列であるか、または使用できない文字が含まれています。\n\n"
      "また、拡張子（.html)は入力する必要はありません。";
  const Case cases[] = {
      {"", "", 1, "", "", "タイトルが空白です。入力してください。", Focus::kFocusTitle},
      {"T", "", 1, "", "", "ファイル名が空白です。入力してください。", Focus::kFocusFileName},
      {"T", "a.html", 1, "", "", kBad, Focus::kFocusFileName},
      {"T", "con", 0, "", "", kBad, Focus::kFocusFileName},
      {"T", "Con", 1, "", "x.jpg", "!画像タイトルが空白です。入力してください。", Focus::kFocusGazouTitle},
      {"T", "ok", 1, "写真", "", "!画像ファイル名が空白です。選択してください。", Focus::kFocusSansyou1},
      {"T", "ok", 0, "写真", "", nullptr, Focus::kFocusNone},
      {"T", "全角名", 1, "写真", "a.jpg", nullptr, Focus::kFocusNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.title) + "|" + c.file);
    // A text starting with "!" is the same for both dialogs; any other gets the dialog's word in front.
    const auto expected = [&](const char* word) -> std::vector<std::string> {
      // No text means that the check must pass silently, so the expected list is empty.
      if (!c.groupText) return {};
      if (c.groupText[0] == '!') return {c.groupText + 1};
      return {word + std::string(c.groupText)};
    };
    CMyWebGroupDataEditDlgModel group;
    group.m_strGroupTitle = c.title;
    group.m_strGroupFileName = c.file;
    group.m_bGazouAri = c.gazouAri;
    group.m_strGazouTitle = c.gazouTitle;
    group.m_strGazouFileName = c.gazouFile;
    messages.texts.clear();
    EXPECT_EQ(group.CheckInput(), c.focus);
    EXPECT_EQ(messages.texts, expected("グループ"));

    // The page model gets the same inputs and must return the same focus value, so a rule changed
    // in one dialog has to change in the other too.
    CMyWebPageDataEditDlgModel page;
    page.m_strPageTitle = c.title;
    page.m_strPageFileName = c.file;
    page.m_bGazouAri = c.gazouAri;
    page.m_strGazouTitle = c.gazouTitle;
    page.m_strGazouFileName = c.gazouFile;
    messages.texts.clear();
    EXPECT_EQ(page.CheckInput(), c.focus);
    EXPECT_EQ(messages.texts, expected("ページ"));
  }
}

// The picture choice on real files: a picture folder outside the home page and the home page's image folder.
class PictureChoiceTest : public MyWebEditModelsTest {
 protected:
  // OnInitDialog runs first because it sets the image folder paths that the tests read from the
  // model.
  PictureChoiceTest() {
    model.OnInitDialog();
    pics = home.Root() + "pics/";
    std::filesystem::create_directories(pics);
    testenv::WriteFile(pics + "a.jpg", "new picture");
    opened.clear();
    // The handler records each target instead of opening it. It returns 42 because the shell
    // reports success with values above 32.
    previousShell = platform::SetShellOpenHandler([this](std::string_view target) {
      opened.emplace_back(target);
      return 42;
    });
  }
  // The handler captures this, so it must be taken out before the fixture is gone.
  ~PictureChoiceTest() override { platform::SetShellOpenHandler(previousShell); }

  // Chooses path through the button; the dialog records where it started.
  bool Choose(int nType, const std::string& path) {
    // The callback stands in for the file dialog. The path it returns counts as the user's choice,
    // and an empty one as cancelling.
    return model.PhotoFileSansyou(nType, [&](const PictureFileRequest& r) {
      start = r.strStartFolder;
      initialName = r.strInitialName;
      return path;
    });
  }
  static void SetLastPictureFolder(const std::string& folder) {
    // The defaults are loaded first and saved whole, so only the picture folder changes.
    CSetteiDefFile defaults;
    defaults.m_pSetteiDefData->m_strLastPictureFolder = folder;
    defaults.SaveSetteiFile();
  }

  CMyWebGroupDataEditDlgModel model;
  std::string pics, start, initialName;
  std::vector<std::string> opened;
  platform::ShellOpenHandler previousShell;
};

TEST_F(PictureChoiceTest, FoldersAreMadeUnderTheProgramFolder) {
  EXPECT_EQ(model.m_strMyWebFolder, platform::GetProgramFolder() + "myweb/");
  EXPECT_EQ(model.m_strMyWebImageFolder, platform::GetProgramFolder() + "myweb/image/");
  EXPECT_TRUE(platform::IsUsableFolder(model.m_strMyWebImageFolder));
  EXPECT_TRUE(messages.texts.empty());
}

// The copy question comes first, and the overwrite question follows only when the copy was
// accepted and the image folder already holds a file of that name. Each path ends with a notice
// that tells the outcome.
TEST_F(PictureChoiceTest, EachAnswerToTheCopyAndOverwriteQuestions) {
  const std::string target = platform::GetProgramFolder() + "myweb/image/a.jpg";
  const std::string copyQuestion =
      "選択されたファイルはマイウェブ用画像フォルダ内のファイルではありません。\n\nマイウェブ用画像フォルダに"
      "コピーしますか？"
      "\n\n\nコピー元　：　" +
      pics + "a.jpg\n\nコピー先　：　" + target;
  const std::string overwriteQuestion =
      "同じ名称のファイルがマイウェブ用画像フォルダに存在します。\n\n上書きしてよろしいですか？\n\n\n上書き元"
      "　：　" +
      pics + "a.jpg\n\n上書き先　：　" + target;
  struct Case {
    const char* name;
    bool existing;
    // One answer per question, in order. The closing notice needs none: "overwritten" has two
    // answers but three texts.
    std::vector<int> answers;
    std::vector<std::string> texts;
    const char* imageFile;  // what the image folder's a.jpg holds afterwards (nullptr: none)
  };
  const Case cases[] = {
      {"declined",
       false,
       {platform::IDCANCEL},
       {copyQuestion,
        "マイウェブ画像用フォルダ　：　" + model.m_strMyWebImageFolder +
            "　　\n\nこのマイウェブ画像用フォルダに選択したファイル　｢　a.jpg　｣がない場合はマイウェブ"
            "（生成されたホープページ）上で画像が表示されません。"},
       nullptr},
      {"copied",
       false,
       {platform::IDOK},
       {copyQuestion,
        "ファイルをコピーしました。\n\nコピー元　：　" + pics + "a.jpg\n\nコピー先　：　" + target},
       "new picture"},
      {"overwrite declined",
       true,
       {platform::IDOK, platform::IDCANCEL},
       {copyQuestion, overwriteQuestion,
        "ファイルの上書きをキャンセルしました。\n\n上書きをキャンセルしたファイル　：　" + pics + "a.jpg"},
       "old picture"},
      {"overwritten",
       true,
       {platform::IDOK, platform::IDOK},
       {copyQuestion, overwriteQuestion,
        "ファイルを上書きコピーしました。\n\nコピー元　：　" + pics + "a.jpg\n\nコピー先　：　" + target},
       "new picture"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one target file, so what the previous case left there has to go first.
    std::filesystem::remove(target);
    if (c.existing) testenv::WriteFile(target, "old picture");
    SetLastPictureFolder(pics);
    // This name serves twice: the dialog must offer it as the initial name, and afterwards it must
    // have been replaced.
    model.m_strGazouFileName = "before.jpg";
    messages.texts.clear();
    messages.answers.assign(c.answers.begin(), c.answers.end());

    // The choice succeeds even when the copy is declined; the return value tells only that a file
    // was chosen.
    EXPECT_TRUE(Choose(1, pics + "a.jpg"));

    EXPECT_EQ(start, pics);
    EXPECT_EQ(initialName, "before.jpg");
    EXPECT_EQ(messages.texts, c.texts);
    EXPECT_EQ(model.m_strGazouFileName, "a.jpg");  // taken over whatever happened to the copy
    if (c.imageFile) {
      EXPECT_EQ(testenv::ReadFile(target), c.imageFile);
    } else {
      EXPECT_FALSE(platform::FileExists(target));
    }
  }
}

// The second button starts in the image folder and takes over just the file name, without a
// question, even for a file from elsewhere. The new folder is remembered in the model only.
TEST_F(PictureChoiceTest, TheSecondButtonNeverCopiesAndKeepsTheDefaultsFile) {
  SetLastPictureFolder("/elsewhere/");
  EXPECT_TRUE(Choose(2, pics + "a.jpg"));
  EXPECT_EQ(start, model.m_strMyWebImageFolder);
  EXPECT_TRUE(messages.texts.empty());
  EXPECT_EQ(model.m_strGazouFileName, "a.jpg");
  EXPECT_EQ(model.m_strLastPictureFolder, pics);
  // A new object reads the stored file again, so this checks the disk and not the model's memory.
  CSetteiDefFile defaults;
  EXPECT_EQ(defaults.m_pSetteiDefData->m_strLastPictureFolder, "/elsewhere/");

  // The first button stores the folder and the file in the program defaults.
  messages.answers = {platform::IDCANCEL};
  // Declining the copy does not stop the folder and file name from being stored.
  EXPECT_TRUE(Choose(1, pics + "a.jpg"));
  CSetteiDefFile after;
  EXPECT_EQ(after.m_pSetteiDefData->m_strLastPictureFolder, pics);
  EXPECT_EQ(after.m_pSetteiDefData->m_strLastPictureFile, "a.jpg");

  // Cancelling the file dialog changes nothing.
  EXPECT_FALSE(Choose(1, ""));
  EXPECT_EQ(model.m_strGazouFileName, "a.jpg");
}

TEST_F(PictureChoiceTest, ClearQuestionAndControlStates) {
  model.m_bGazouAri = 1;
  // With no last folder bFolder1 is off, and with no file name yet bOpen is off, although the
  // picture option is on.
  model.m_strLastPictureFolder.clear();
  PictureControlStates s = model.EnablePictureControls();
  EXPECT_TRUE(s.bTitle && s.bFileName && s.bSansyou1 && s.bSansyou2 && s.bFolder2);
  EXPECT_FALSE(s.bFolder1 || s.bOpen);

  model.m_strGazouTitle = "題";
  model.m_strGazouFileName = "a.jpg";
  model.m_bGazouAri = 0;
  // The one prepared answer refuses the first question and leaves the texts in place. The second
  // call finds no answer waiting and goes through as accepted.
  messages.answers = {platform::IDCANCEL};
  EXPECT_FALSE(model.AskClearPicture());
  EXPECT_EQ(model.m_strGazouTitle, "題");
  s = model.EnablePictureControls();
  EXPECT_FALSE(s.bTitle || s.bSansyou1 || s.bFolder2);
  EXPECT_TRUE(s.bOpen);  // a file name is there, whatever "画像あり" says
  EXPECT_TRUE(model.AskClearPicture());
  // The joined text is empty only if both fields are.
  EXPECT_EQ(model.m_strGazouTitle + model.m_strGazouFileName, "");
  EXPECT_EQ(messages.texts.size(), 2u);
}

// A name with a folder part or "..", or an empty one, must not reach the shell, since it would
// lead out of the image folder or name no file. Such names are dropped without a message, as the
// single message counted at the end shows.
TEST_F(PictureChoiceTest, OpenHandsOnlyAPlainNameOfTheImageFolderToTheShell) {
  CMyWebPageSectionDataEditDlgModel section;
  section.OnInitDialog();
  for (const char* name : {"../../x", "sub/a.jpg", "..", "a\\b.jpg", ""}) {
    section.m_strGazouFileName = name;
    section.OnOpenPicture();
  }
  EXPECT_TRUE(opened.empty());
  section.m_strGazouFileName = "a.jpg";
  section.OnOpenPicture();
  section.OnOpenFolder2();
  EXPECT_EQ(opened, (std::vector<std::string>{section.m_strMyWebImageFolder + "a.jpg",
                                              section.m_strMyWebImageFolder}));

  // A result of 2 lies in the shell's error range of 32 and below, so the model must report it.
  // The destructor still restores the handler saved at the start.
  platform::SetShellOpenHandler([](std::string_view) { return 2; });
  section.OnOpenFolder2();
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_EQ(messages.icons.back(), platform::MB_ICONERROR);
}

TEST_F(MyWebEditModelsTest, SectionTargetPageComesFromTheChooserAndOkNeedsIt) {
  CMyWebPageSectionDataEditDlgModel edit;
  EXPECT_EQ(edit.m_bYuukou, 1);
  EXPECT_FALSE(edit.OnOK());
  EXPECT_EQ(messages.texts,
            (std::vector<std::string>{
                "ウェブページタイトルもしくはウェブページファイル名が空白です。選択してください。"}));

  // -1 is a start value that shows whether the callback ran and was given the chooser mode.
  int mode = -1;
  edit.runPageChooser = [&](CToolMyWebOptionDlgModel& chooser) {
    mode = chooser.m_iMode;
    chooser.m_strSelectPageTitle = "P1";
    chooser.m_strSelectPageFileName = "p1";
    return true;
  };
  edit.OnWebPageSelect();
  EXPECT_EQ(mode, CToolMyWebOptionDlgModel::kModeChooser);
  EXPECT_TRUE(edit.OnOK());

  // The indexes count from 0, so these are links 3 and 5. Only link 3 gets a URL here, yet the
  // count is 2: ToSection counts the enabled flags, not the filled addresses.
  edit.m_bLinkYuukou = {0, 0, 1, 0, 1};
  edit.m_strLinkURL[2] = "http://example.org/";
  EXPECT_FALSE(edit.IsLinkEnabled(1));
  EXPECT_TRUE(edit.IsLinkEnabled(2));
  CMyWebPageSectionData s;
  edit.ToSection(s);
  EXPECT_EQ(s.m_nLinkCount, 2);
  EXPECT_EQ(s.m_strWebPageFileNameInPageSection, "p1");
  EXPECT_EQ(s.m_strLinkURL[2], "http://example.org/");

  // Returning false means the chooser was cancelled. Whatever it wrote into its own fields must
  // then be ignored, so the title stays "P1".
  edit.runPageChooser = [](CToolMyWebOptionDlgModel& chooser) {
    chooser.m_strSelectPageTitle = "other";
    return false;
  };
  edit.OnWebPageSelect();
  EXPECT_EQ(edit.m_strWebPageTitleInPageSection, "P1");
}

// Moving up needs a row above and moving down a row below: row 2 of 3 is the last, so only up is
// on. With -1 nothing is selected, and adding is the one button left.
TEST(MyWebLogViewModelTest, ButtonsFollowTheSelectedRow) {
  struct Case {
    int selected, rows;
    bool edit, up, down;
  };
  const Case cases[] = {{-1, 3, false, false, false},
                        {0, 1, true, false, false},
                        {2, 3, true, true, false},
                        {0, 3, true, false, true},
                        {1, 3, true, true, true}};
  for (const Case& c : cases) {
    const auto s = CMyWebLogViewDlgModel::EnableButtons(c.selected, c.rows);
    EXPECT_TRUE(s.bTuika);
    EXPECT_EQ(s.bHensyu, c.edit) << c.selected << "/" << c.rows;
    EXPECT_EQ(s.bSakujo, c.edit);
    EXPECT_EQ(s.bUe, c.up);
    EXPECT_EQ(s.bShita, c.down);
  }
}

}  // namespace
