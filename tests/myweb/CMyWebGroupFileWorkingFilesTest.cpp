// The two working files of the site structure in the data folder: names from the title, missing,
// damaged and unreadable files, failed saves and an unusable data folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "myweb/GroupFileTestUtil.h"

using namespace groupfiletest;

TEST_F(MyWebGroupFileTest, SaveRenumbersAndWritesTheFileNamedByTheCurrentTitle) {
  // Both working files go through the same steps. An entry of the table supplies the file name,
  // the load and save functions and the word used in the error text.
  for (const WorkingFileCase& c : kWorkingFiles) {
    SCOPED_TRACE(c.name);
    // The object is made under one title and saved under another. Had the save used the name from
    // construction, the file would be called "before..." and the read below would not find it.
    SetTitle("before");
    CMyWebGroupFile f;
    SetTitle("車A");  // the save reads the title again
    AddPage(*AddGroup(f, "G", "g"), "P", "p");
    f.m_nYobi = {3, 4, 5};
    // An empty home page title must be stored empty and not be replaced by the default text.
    f.m_strHomePageTitle = "";
    testenv::MessageRecorder rec;

    EXPECT_TRUE(c.save(f));

    Bytes expected;
    // Contents come before the fields of their owner: the group count, the group's class with its
    // page count, the page's class with its section count of 0, the page's fields, then the
    // group's fields. The page carries 1, 1, 1, the numbers that the save's renumbering gives it.
    NewClass(expected.u16(1), "CMyWebGroupData").u16(1);
    PageFields(NewClass(expected, "CMyWebPageData").u16(0), "P", "p", 1, 1, 1, "G", "g");
    GroupFields(expected, "G", "g", 2, 1, 0);
    Tail(expected, 0, {3, 4, 5}, "", "index.html");
    EXPECT_EQ(testenv::ReadFile(m_home.DataFolder() + "車A" + c.name), expected.data());
    EXPECT_EQ(f.m_strTitle, "車A");
    EXPECT_EQ(f.m_strFileName, c.name);
    EXPECT_TRUE(rec.texts.empty());
  }
}

TEST_F(MyWebGroupFileTest, LoadingAMissingFileEmptiesTheGroupsAndWritesTheFile) {
  for (const WorkingFileCase& c : kWorkingFiles) {
    SCOPED_TRACE(c.name);
    CMyWebGroupFile f;
    AddGroup(f, "G", "g");
    // Selection and home page title are set to unusual values to show that a missing file clears
    // the groups only. Both turn up unchanged in the file that the load writes.
    f.m_nSelectGroupIndex = 2;
    f.m_strHomePageTitle = "kept";
    testenv::MessageRecorder rec;

    EXPECT_TRUE(c.load(f));

    EXPECT_TRUE(f.m_MyWebGroupDataList.empty());
    EXPECT_EQ(f.m_strHomePageTitle, "kept");
    const std::string path = m_home.DataFolder() + "NoName" + c.name;
    EXPECT_EQ(testenv::ReadFile(path), Tail(Bytes().u16(0), 2, {0, 0, 0}, "kept", "index.html").data());
    // The next load reads the file written.
    f.m_strHomePageTitle = "changed";
    // The title changed in memory goes back to "kept", which can only come from the file, so this
    // load did read what the first one wrote.
    EXPECT_TRUE(c.load(f));
    EXPECT_EQ(f.m_strHomePageTitle, "kept");
    EXPECT_TRUE(rec.texts.empty());
  }
}

TEST_F(MyWebGroupFileTest, LoadReplacesTheWholeStructure) {
  for (const WorkingFileCase& c : kWorkingFiles) {
    SCOPED_TRACE(c.name);
    SetTitle("car1");
    const std::string path = m_home.DataFolder() + "car1" + c.name;
    testenv::WriteFile(path, TwoGroupsFixture());
    CMyWebGroupFile f;
    AddGroup(f, "mine", "mine");

    EXPECT_TRUE(c.load(f));

    ASSERT_EQ(f.m_MyWebGroupDataList.size(), 2u);
    EXPECT_EQ(f.m_MyWebGroupDataList[0]->m_strGroupTitle, "G1");
    EXPECT_EQ(f.m_strHomePageTitle, "車のページ");
    EXPECT_EQ(f.m_strFileName, c.name);
    EXPECT_EQ(Store(f), TwoGroupsFixture());
  }
}

TEST_F(MyWebGroupFileTest, DamagedFileIsRefusedLeftAsItWasAndNeverWrittenOver) {
  const std::string fixture = TwoGroupsFixture();
  Bytes unknownClass;
  NewClass(unknownClass.u16(1), "CKyuuyu");
  // Four kinds of damage: data cut off in the middle, an object of a class that does not belong
  // here, a count far beyond the data, and one byte too many. In the second, the substr(2) drops
  // the fixture's own count because the unknown class already follows a count of its own.
  const std::string damagedFiles[] = {
      fixture.substr(0, fixture.size() / 2), unknownClass.data() + fixture.substr(2),
      Bytes().u16(0xFFFF).u32(0x7FFFFFFF).data(),  // a count no file of this size can hold
      fixture + "X",                               // bytes after the last record
  };
  for (const WorkingFileCase& c : kWorkingFiles) {
    for (const std::string& damaged : damagedFiles) {
      SCOPED_TRACE(c.name);
      const std::string path = m_home.DataFolder() + "NoName" + c.name;
      testenv::WriteFile(path, damaged);
      // A new object for each round starts without any refusal, so both boxes have to appear again
      // for each damaged file.
      CMyWebGroupFile f;
      AddGroup(f, "mine", "mine");
      const std::string before = Store(f);
      testenv::MessageRecorder rec;

      EXPECT_FALSE(c.load(f));
      EXPECT_EQ(Store(f), before);
      // The failed load is remembered, so a save to that path is refused. Otherwise the groups in
      // memory would replace data that might still be recovered by hand.
      EXPECT_FALSE(c.save(f));
      EXPECT_FALSE(c.save(f));  // told once

      // Three calls failed but there are two boxes: one from the load and one from the first save.
      // The second save returns false without a word.
      EXPECT_EQ(
          rec.texts,
          (std::vector<std::string>{
              path + "\nは壊れているため読み込めませんでした。このファイルはそのまま残し、上書きしません。",
              std::string(c.saveWord) + "ファイルの保存に失敗しました。 \n" + path +
                  "\nは読み込めなかったため、上書きしません。"}));
      EXPECT_EQ(testenv::ReadFile(path), damaged);
      fs::remove(path);
    }
  }
}

TEST_F(MyWebGroupFileTest, RefusalConcernsOnlyTheFileThatFailed) {
  const std::string transfer = m_home.DataFolder() + "NoName" + "MyWebGroupDefTmp.dat";
  // One byte is too short even for the 16-bit group count, so the load must fail.
  testenv::WriteFile(transfer, "\x01");
  testenv::MessageRecorder rec;
  CMyWebGroupFile f;
  EXPECT_FALSE(f.LoadMyWebGroupFileDefInDoc());

  // The refusal is kept per file: the transfer file could not be read, but the extracted file may
  // still be written, and no second box appears.
  EXPECT_TRUE(f.SaveMyWebGroupFile());
  EXPECT_TRUE(fs::exists(m_home.DataFolder() + "NoNameMyWebGroup.dat"));
  EXPECT_EQ(rec.texts.size(), 1u);
}

TEST_F(MyWebGroupFileTest, FileThatCannotBeReadIsNotTakenForMissing) {
  const std::string path = m_home.DataFolder() + "NoNameMyWebGroupDefTmp.dat";
  // A folder under the file's name exists but cannot be read as a file. If this counted as
  // missing, the load would try to create the file and report success. The text also differs from
  // the one for damaged content.
  fs::create_directory(path);
  testenv::MessageRecorder rec;
  CMyWebGroupFile f;

  EXPECT_FALSE(f.LoadMyWebGroupFileDefInDoc());

  EXPECT_EQ(rec.texts, (std::vector<std::string>{
                           path + "\nを読み込めませんでした。このファイルはそのまま残し、上書きしません。"}));
  EXPECT_TRUE(fs::is_directory(path));
}

TEST_F(MyWebGroupFileTest, FailedSaveTellsWhyInOneBoxAndLeavesNoTrace) {
  for (const WorkingFileCase& c : kWorkingFiles) {
    SCOPED_TRACE(c.name);
    const std::string folder = m_home.DataFolder();
    fs::create_directory(folder + "NoName" + c.name);  // nothing can be renamed over a folder
    testenv::MessageRecorder rec;
    CMyWebGroupFile f;

    EXPECT_FALSE(c.save(f));

    EXPECT_EQ(rec.texts, (std::vector<std::string>{std::string(c.saveWord) +
                                                   "ファイルの保存に失敗しました。 \n"
                                                   "ファイルの保存先が有効であるか確認してください。 \n"
                                                   "原因：保存先に同じ名前のフォルダがあります。"}));
    EXPECT_TRUE(fs::is_directory(folder + "NoName" + c.name));
    // The folder made above is the only entry left, so a failed save cleans up whatever temporary
    // file it used.
    EXPECT_EQ(FilesIn(folder), (std::set<std::string>{std::string("NoName") + c.name}));
    // Removed because the next round expects its own entry to be the only one in the data folder.
    fs::remove(folder + "NoName" + c.name);
  }
}

TEST_F(MyWebGroupFileTest, TitleCannotLeadAFileOutOfTheDataFolder) {
  struct Case {
    const char *title, *fileName;
  };
  // Slashes and backslashes in the title become underscores, so the result is a single file name.
  // Two dots need no change once no separator can follow them, because "..MyWebGroup.dat" is an
  // ordinary name.
  const Case cases[] = {
      {"../x", ".._xMyWebGroup.dat"},
      {"..", "..MyWebGroup.dat"},
      {"a/b\\c", "a_b_cMyWebGroup.dat"},
      {"", "MyWebGroup.dat"},
  };
  const std::string folder = m_home.DataFolder();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    SetTitle(c.title);
    CMyWebGroupFile f;
    EXPECT_TRUE(f.SaveMyWebGroupFile());
    EXPECT_EQ(FilesIn(folder), (std::set<std::string>{c.fileName}));
    // The parent folder is checked as well, since "../x" taken literally would have put the file
    // there.
    EXPECT_EQ(FilesIn(m_home.Root() + "data/tavimor/"), (std::set<std::string>{"data"}));
    EXPECT_TRUE(f.LoadMyWebGroupFile());
    fs::remove(folder + c.fileName);
  }
}

TEST_F(MyWebGroupFileTest, DataFolderThatCannotBeMadeOrEnteredIsReportedAndNothingIsWritten) {
  struct Case {
    const char* dataPath;
    const char* errnoText;
  };
  // The first path fails because its parent is missing, the second because its parent is a file.
  // The box text carries a different ending for each, and only the missing parent has a name of
  // its own in it.
  const Case cases[] = {{"no/such/data", "(ENONT ==  errno)"}, {"plain/data", "(? ==  errno)"}};
  testenv::WriteFile(m_home.Root() + "plain", "x");  // a parent that is a regular file
  const std::string cd = "作業ﾃﾞｨﾚｸﾄﾘへの移動に失敗しました。\nCMyWebGroupFile::";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dataPath);
    // The path is stored before the object is made because construction reads it and tries to
    // create the folder.
    platform::Profile::Get().WriteString("init", "datapath", m_home.Root() + c.dataPath);
    testenv::MessageRecorder rec;
    CMyWebGroupFile f;
    AddGroup(f, "mine", "mine");

    EXPECT_FALSE(f.SaveMyWebGroupFile());
    EXPECT_FALSE(f.SaveMyWebGroupFileDefInDoc());
    EXPECT_FALSE(f.LoadMyWebGroupFile());
    EXPECT_FALSE(f.LoadMyWebGroupFileDefInDoc());

    // Five boxes in this order: one from construction, where the folder could not be made, then
    // one for each of the four calls, which cannot enter it.
    EXPECT_EQ(
        rec.texts,
        (std::vector<std::string>{
            std::string("作業ﾃﾞｨﾚｸﾄﾘの作成に失敗しました。\nCMyWebGroupFile::ReadPath(void)") + c.errnoText,
            cd + "SaveMyWebGroupFile(void)", cd + "SaveMyWebGroupFileDefInDoc(void)",
            cd + "LoadSyuukeiData1File(void)", cd + "LoadSyuukeiData1File(void)"}));
    // A folder that cannot be entered is not treated like a missing file, which would have emptied
    // the groups.
    EXPECT_EQ(f.m_MyWebGroupDataList.size(), 1u);
    // Missing parent folders are not created on the way; the attempt leaves nothing behind.
    EXPECT_FALSE(fs::exists(m_home.Root() + "no"));
  }
}

TEST_F(MyWebGroupFileTest, FileThatAppearedAfterALoadWithoutFolderIsNotWrittenOver) {
  const std::string folder = m_home.Root() + "later/";
  platform::Profile::Get().WriteString("init", "datapath", folder + "data");
  testenv::MessageRecorder rec;
  CMyWebGroupFile f;
  // The folder does not exist yet, so this load cannot tell whether there is a file. That counts
  // as not having read it.
  EXPECT_FALSE(f.LoadMyWebGroupFileDefInDoc());

  const std::string path = folder + "data/NoNameMyWebGroupDefTmp.dat";
  testenv::WriteFile(path, "someone else's");
  // The folder can be used by now, but the file's content was never seen by this object, so the
  // save must not replace it.
  EXPECT_FALSE(f.SaveMyWebGroupFileDefInDoc());
  EXPECT_EQ(testenv::ReadFile(path), "someone else's");
  EXPECT_EQ(rec.texts.back(), "MyWebGroupFileDefTmpファイルの保存に失敗しました。 \n" + path +
                                  "\nは読み込めなかったため、上書きしません。");
  // A file still missing may be written.
  EXPECT_TRUE(f.SaveMyWebGroupFile());
}

TEST_F(MyWebGroupFileTest, AReadOnlyWorkingFileIsKeptForEveryUser) {
  for (const WorkingFileCase& c : kWorkingFiles) {
    SCOPED_TRACE(c.name);
    const std::string path = m_home.DataFolder() + "NoName" + c.name;
    const std::string kept = TwoGroupsFixture();
    testenv::WriteFile(path, kept);
    // Replacing a file by renaming needs write permission on the folder only, and root passes over
    // the mode bits anyway. The read-only mark therefore holds only if the save itself respects
    // it.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    CMyWebGroupFile f;
    // The load must succeed here, so that the refusal below comes from the read-only mark and not
    // from a failed read.
    ASSERT_TRUE(c.load(f));
    // The structure has to differ from the file, because a transfer file that already holds the
    // same bytes would not be written at all.
    AddGroup(f, "new", "new");
    testenv::MessageRecorder rec;

    EXPECT_FALSE(c.save(f));

    EXPECT_EQ(rec.texts, (std::vector<std::string>{std::string(c.saveWord) +
                                                   "ファイルの保存に失敗しました。 \n"
                                                   "ファイルの保存先が有効であるか確認してください。 \n"
                                                   "原因：このファイルは読み取り専用に設定されています。"}));
    EXPECT_EQ(testenv::ReadFile(path), kept);
  }
}

TEST_F(MyWebGroupFileTest, ATransferFileThatHoldsTheSameBytesIsLeftAsItIs) {
  // Written at every open: the same book's structure is not written again. The extracted file is.
  const auto inode = [](const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
  };
  for (const WorkingFileCase& c : kWorkingFiles) {
    SCOPED_TRACE(c.name);
    const std::string path = m_home.DataFolder() + "NoName" + c.name;
    CMyWebGroupFile f;
    AddGroup(f, "G", "g");
    ASSERT_TRUE(c.save(f));
    const ino_t first = inode(path);
    const std::string bytes = testenv::ReadFile(path);

    ASSERT_TRUE(c.save(f));
    // Both sides are bools: the inode must stay the same for the transfer file and must change for
    // the other file, which is written on each save.
    EXPECT_EQ(inode(path) == first, std::string(c.name) == CMyWebGroupFile::kTransferFileName);
    EXPECT_EQ(testenv::ReadFile(path), bytes);

    AddGroup(f, "H", "h");
    const ino_t before = inode(path);
    ASSERT_TRUE(c.save(f));
    // Once the structure differs, the transfer file is replaced as well, so leaving it alone
    // depends on the content and not on having been saved before.
    EXPECT_NE(inode(path), before);
    EXPECT_NE(testenv::ReadFile(path), bytes);
  }
}
