// Where a message box breaks a line that is too long for it.
#include "shell/MessageBoxText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each case gives a text, a width in columns and the text expected after wrapping, and one
// parameterised test runs them all through WrapMessageText. A full-width character counts as two
// columns and a half-width one as one. Existing line breaks are kept.
struct WrapCase {
  const char* what;
  const char* text;
  int nMaxColumns;
  const char* wrapped;
};

class WrapMessage : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapMessage, BreaksWhereAReaderPauses) {
  const WrapCase& c = GetParam();
  EXPECT_EQ(WrapMessageText(c.text, c.nMaxColumns), c.wrapped) << c.what;
}

// Where the width falls at a bad place, the break moves back. With width 10, あいうえお fills the line,
// but っ may not begin the next one, so お goes down with it. With width 8, あいうえ fits exactly and
// the full stop does not, so え moves down to stay with it. In the Latin case ああ takes 4 columns
// and Tavimor 7, together 11, so the whole word goes to the next line.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrapMessage,
    ::testing::Values(
        WrapCase{"short lines and the text's own breaks stay", "あいう\n\nTavimor", 10, "あいう\n\nTavimor"},
        WrapCase{"a line of exactly the width stays", "あいうえお", 10, "あいうえお"},
        WrapCase{"one unbroken run breaks at the width", "あいうえおかきくけこさしす", 10,
                 "あいうえお\nかきくけこ\nさしす"},
        WrapCase{"after a full stop", "あいう。かきくけこ", 10, "あいう。\nかきくけこ"},
        WrapCase{"after the sentence rather than inside the next",
                 "ﾃﾞﾌｫﾙﾄの名称のままです。ﾃﾞﾌｫﾙﾄ以外の半角英数字20文字以内に変更してください。", 64,
                 "ﾃﾞﾌｫﾙﾄの名称のままです。\nﾃﾞﾌｫﾙﾄ以外の半角英数字20文字以内に変更してください。"},
        WrapCase{"the full stop stays with its sentence", "あいうえ。かきくけこ", 8,
                 "あいう\nえ。\nかきくけ\nこ"},
        WrapCase{"a small kana does not begin a line", "あいうえおっか", 10, "あいうえ\nおっか"},
        WrapCase{"a Latin word is not cut", "ああTavimorを", 10, "ああ\nTavimorを"},
        WrapCase{"half-width kana take one column", "ﾌｧｲﾙﾌｧｲﾙﾌｧｲﾙ", 8, "ﾌｧｲﾙﾌｧｲﾙ\nﾌｧｲﾙ"},
        WrapCase{"at a space, which is dropped", "abc def ghi", 7, "abc def\nghi"},
        WrapCase{"an opening bracket stays with what it opens", "あいう「かき」", 8, "あいう\n「かき」"},
        WrapCase{"blanks wider than a line at its start are dropped", "            abc", 8, "abc"},
        WrapCase{"no last line of one character: the break moves back to a pause",
                 ".html   .shtml 等ﾎｰﾑﾍﾟｰｼﾞのﾄｯﾌﾟﾍﾟｰｼﾞの拡張子も併せて入力してください", 64,
                 ".html   .shtml\n等ﾎｰﾑﾍﾟｰｼﾞのﾄｯﾌﾟﾍﾟｰｼﾞの拡張子も併せて入力してください"},
        WrapCase{"no last line of one character: without a pause, a fair share", "あいうえおかきくけこさ", 10,
                 "あいうえお\nかきくけ\nこさ"},
        WrapCase{"blanks wider than a line between two words are dropped", "a                    b", 8,
                 "a\nb"}));

}  // namespace
