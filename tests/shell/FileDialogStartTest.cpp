// Where the open and save-as dialogs start, and the name a book is saved under.
#include "shell/FileDialogStart.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SavedName, CarIsAddedOnlyWhenTheNameDoesNotEndWithIt) {
  struct Case {
    const char* typed;
    const char* saved;
  } const cases[] = {
      {"/home/u/テスト車.car", "/home/u/テスト車.car"},
      {"/home/u/テスト車", "/home/u/テスト車.car"},
      {"/home/u/テスト車.CAR", "/home/u/テスト車.CAR"},
      {"/home/u/テスト車.Car", "/home/u/テスト車.Car"},
      {"/home/u/テスト車.txt", "/home/u/テスト車.txt.car"},
      {"/home/u/my.car.backup", "/home/u/my.car.backup.car"},
      {"/home/u/scar", "/home/u/scar.car"},          // "car" without its dot is part of the name
      {"/home/u.car/book", "/home/u.car/book.car"},  // a folder's ".car" is not the file's
      {"/home/u/.car", "/home/u/.car.car"},          // ".car" alone names nothing
      {"book.car", "book.car"},
  };
  for (const Case& c : cases) EXPECT_EQ(WithCarExtension(c.typed), c.saved) << c.typed;
}

TEST(FileDialogStart, ACarTypedOverTheSelectedNameIsNotDoubled) {
  struct Case {
    const char* chosen;
    const char* saved;
  } const cases[] = {
      {"/home/u/x.car.car", "/home/u/x.car"},  // "x.car" typed over "sample" of "sample.car"
      {"/home/u/x.CAR.car", "/home/u/x.CAR"},
      {"/home/u/x.car", "/home/u/x.car"},
      {"/home/u/x", "/home/u/x.car"},
      {"/home/u/.car.car", "/home/u/.car.car"},  // ".car" alone names nothing: no name is made of it
      {"/home/u/x.car.car.car", "/home/u/x.car.car"},
      {"/home/u.car/x.txt.car", "/home/u.car/x.txt.car"},
  };
  for (const Case& c : cases) EXPECT_EQ(SavedCarPath(c.chosen), c.saved) << c.chosen;
}

TEST(FileDialogStart, TheActiveBooksFolderAndNameElseTheLastFolderUsed) {
  struct Case {
    const char* what;
    const char* activePath;
    const char* activeTitle;
    const char* lastPath;
    const char* folder;
    const char* name;
  } const cases[] = {
      {"a saved book", "/data/cars/テスト車.car", "テスト車", "/old/other.car", "/data/cars/",
       "テスト車.car"},
      {"a saved book, no recent files", "/data/cars/a.car", "a", "", "/data/cars/", "a.car"},
      {"a new book", "", "Car1", "/old/other.car", "/old/", "Car1.car"},
      {"a new book, no recent files", "", "Car1", "", "", "Car1.car"},
      {"no book (open)", "", "", "/old/other.car", "/old/", ""},
      {"nothing at all", "", "", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FileDialogStart start = StartOfFileDialog(c.activePath, c.activeTitle, c.lastPath);
    EXPECT_EQ(start.strFolder, c.folder);
    EXPECT_EQ(start.strName, c.name);
  }
}

}  // namespace
