/*
 * Builds one of two style sheets while the object is being constructed, chosen by nMyWebCSSType.
 * Both routines send their rules to the shared generator m_aMyCSSGen in a fixed sequence: head
 * comments, the body rule, then the individual ids and classes. Small local lambdas pair each rule
 * with its explanatory comment and fill in the values that a group of rules has in common.
 */
#include "myweb/CCSSFileMyWebPage.h"

#include "platform/Seams.h"
#include "tables/ConstStrings.h"

CCSSFileMyWebPage::CCSSFileMyWebPage(const std::string& strDataPath, const std::string& strFileName,
                                     const std::string& strCarName3, int nMyWebCSSType)
    : m_nMyWebCSSType(nMyWebCSSType),
      m_strDataPath(strDataPath),
      m_strFileName(strFileName),
      m_strCarName3(strCarName3) {
  // Has to come before the sheet routines, because they send their rules to this same generator.
  m_aMyCSSGen.Initialize(strDataPath, strFileName, strCarName3);
  if (nMyWebCSSType == 0) {
    SetFileOutCssText();
  } else if (nMyWebCSSType == 1) {
    SetFileOutCssText1();
  } else {
    // Another type produces no rules at all; the object is still constructed after the message.
    platform::MessageBox(
        "CCSSFileMyWebPage::CCSSFileMyWebPage(CString strDataPath , CString strFileName , CString "
        "strCarName3 , int "
        "nMyWebCSSType): m_nMyWebCSSTypeが不正です。開発者に連絡してください");
  }
}

// Both sheets call this before their first rule, so the purpose, the application line and the time
// stamp head the text.
void CCSSFileMyWebPage::WriteHeadComments(const char* purpose) {
  CMyCSSGenBase& c = m_aMyCSSGen;
  c.comment(purpose);
  c.comment(std::string(g_strAppInfo[0]) + g_strAppInfo[3]);
  // The stamp goes down to the second, so two runs with the same input can give different text.
  c.comment(g_strUpdate + platform::Now().Format("%Y 年 %m月 %d日 %H時 %M分 %S秒"));
}

void CCSSFileMyWebPage::SetFileOutCssText() {
  CMyCSSGenBase& c = m_aMyCSSGen;
  const std::string e;  // a property left out
  // This rule is issued at three places in the sheet; keeping its values here makes the repeats
  // identical, and an identical CSS rule given again changes nothing.
  const auto comentSpace = [&] {
    c.comment("ページタイトルのテーブルの中の「コメント」の両側のスペース");
    c.tdClass("td-coment-space", "25%", "1 solid", "4px", "left", "text-top");
  };
  // For ids, which HTML allows once per page. Styles that several paragraphs may carry go through
  // textClass instead.
  const auto text = [&](const char* note, const char* id, const char* color, const char* size,
                        const char* weight, const char* align) {
    c.comment(note);
    c.textId(id, color, size, weight, align);
  };
  // The width is a parameter because the middle line is 90% wide while the others are 99%.
  const auto hr = [&](const char* note, const char* id, const char* width, const char* height) {
    c.comment(note);
    c.hrId(id, "Darkblue", width, height);
  };
  // Alignment and nowrap are the same for every span here. A CSS percentage font size counts from
  // the parent element, so a 70% span inside an 80% paragraph comes out at 56%.
  const auto span = [&](const char* note, const char* cls, const char* color, const char* size,
                        const char* weight, const char* style) {
    c.comment(note);
    c.spanClass(cls, color, size, weight, "left", "nowrap", style);
  };
  const char* newMarkNote = "セクションページタイトル,グループメニューのページタイトルのNEWマーク";

  WriteHeadComments("このCSSファイルはマイウェブグループ、マイウェブページに使用されます");
  c.body(0, "white");
  c.comment("ページのタイトルを表示するテーブル（一番上）");
  c.tableId("table-1", "90%", "1 solid", "5%", "5%");
  c.comment("ページセクションのタイトルを表示するテーブル");
  c.tableClass("table-2", "90%", e, "Gray 1px solid", "Gray 1px solid", e, "collapse", "5%", e);
  c.comment("ページセクションのタイトルを表示するテーブル（重複時の省略版）");
  // Matches table-2 except for the second grey value, which is 0px instead of 1px; other changes
  // to table-2 probably belong here too.
  c.tableClass("table-99", "90%", e, "Gray 1px solid", "Gray 0px solid", e, "collapse", "5%", e);
  c.comment("ページセクションの各レポートや画像を表示するテーブル");
  // In CSS "separate" keeps the borders of neighbouring cells apart, where the "collapse" of
  // table-2 merges them.
  c.tableClass("table-3", "90%", e, e, e, "medium", "separate", "5%", "5%");
  comentSpace();
  text("ホームページタイトル", "p-home-page-title", "black", "80%", "bold", "center");
  text("グループタイトル", "p-group-title", "skyblue", "80%", "normal", "center");
  text("ページタイトル", "h1-title", "#009966", "150%", "bold", "center");
  text("ページタイトルの期間", "p-kikan", "Gray", "80%", "bold", "center");
  text("コメント", "p-coment", "Navy", "60%", "normal", "left");
  text("ページ上部のメニュー、ホームへのリンク", "p-link-menu-top", "Navy", "60%", "normal", "right");
  comentSpace();
  text("ページ下部のメニュー、ホームへのリンク", "p-link-menu-bottom", "Navy", "60%", "bold", "center");
  c.comment("セクションレポート");
  // The leading "p" names the element that the class rule is for.
  c.textClass("p", "p-section-report", "Navy", "80%", "normal", "left");
  c.comment("セクションレポート内のリンク");
  c.textClass("p", "p-link-section-report", "Navy", "80%", "normal", "left");
  hr("ページ上部１番目の線", "hr-topline1", "99%", "2px");
  hr("ページ上部２番目の線", "hr-topline2", "99%", "1px");
  hr("ページ下部から２番目の線", "hr-subline", "99%", "1px");
  hr("ページ中段の線", "hr-middleline", "90%", "1px");
  hr("ページ下部の線", "hr-endline", "99%", "2px");
  comentSpace();
  span("タイトルのNEWマーク", "span-newmark-title", "Yellow", "80%", "bolder", "italic");
  span(newMarkNote, "span-newmark", "Yellow", "70%", "bolder", "italic");
  span(newMarkNote, "span-eventdate", "Red", "70%", "bolder", "");
  span("セクションページオドメーター", "span-odometer", "Green", "60%", "lighter", "");
  span("セクションページタイトル", "span-subtitle", "Navy", "80%", "normal", "");
  span("セクションページ所要時間", "span-pagesection-syoyoujikan", "Green", "60%", "lighter", "");
  text("ページ所要時間合計", "p-page-syoyoujikan", "Orange", "60%", "normal", "center");
  c.comment("ここからはグループ（メニュー）のみ使用");
  c.comment("ページへのリンクの両側のスペース");
  // Two of these side cells and the 50% link cell below add up to 100%, so changing one width
  // means adjusting the other.
  c.tdClass("td-group-menu-link-page-title-space", "25%", "1 solid", "4px", "left", "text-top");
  c.comment("ページへのリンク");
  c.tdClass("td-group-menu-link-page-title", "50%", "1 solid", "4px", "center", "text-top");
  c.comment("メニューにおけるページタイトル　リンク(Group");
  c.textClass("p", "p-link-menu-page-title ", "Navy", "80%", "normal", "center");
}

// The sheet for type 1. It shares several ids and classes with SetFileOutCssText but gives some of
// them other values, so the two sheets are not interchangeable.
void CCSSFileMyWebPage::SetFileOutCssText1() {
  CMyCSSGenBase& c = m_aMyCSSGen;
  const std::string e;
  // All four lines of this sheet are 99% wide, so only the height varies.
  const auto hr = [&](const char* note, const char* id, const char* height) {
    c.comment(note);
    c.hrId(id, "Darkblue", "99%", height);
  };
  // right is a std::string, unlike left, because most calls pass the empty e to leave that
  // property out.
  const auto table = [&](const char* note, const char* cls, const char* left, const std::string& right) {
    c.comment(note);
    c.tableClass(cls, "90%", "1 solid", e, e, e, e, left, right);
  };
  const auto span = [&](const char* note, const char* cls, const char* color, const char* size,
                        const char* weight, const char* style) {
    c.comment(note);
    c.spanClass(cls, color, size, weight, "left", "nowrap", style);
  };

  WriteHeadComments("このCSSファイルはサイトマップマップｂｙＴａｖｉｍｏｒに使用されます");
  c.body(0, "#edf0ff");
  hr("ページ上部１番目の線", "hr-topline1", "2px");
  hr("ページ上部２番目の線", "hr-topline2", "1px");
  hr("ページ下部から２番目の線", "hr-subline", "1px");
  hr("ページ下部の線", "hr-endline", "2px");
  c.comment("ページタイトル(サイトマップ）");
  // The same id is #009966, 150% and centred in the other sheet.
  c.textId("h1-title", "Darkblue", "80%", "bold", "left");
  c.comment("ホームページタイトル");
  c.textId("p-home-page-title", "black", "80%", "bold", "left");
  // The left values of the four tables grow from 2% through 10% and 25% to 30%, which sets each
  // level further in than the one before.
  table("ページのタイトルを表示するテーブル（一番上）", "table-1", "2%", "0%");
  table("グループメニューへのリンクを表示するテーブル", "table-2", "10%", e);
  table("ページへのリンクを表示するテーブル", "table-3", "25%", e);
  table("ページセクションのタイトルを表示するテーブル", "table-4", "30%", e);
  c.comment("メニューにおけるグループタイトル　リンク(Group");
  c.textClass("p", "p-link-menu-group-title", "Navy", "75%", "normal", "left");
  c.comment("メニューにおけるページタイトル　リンク(Group");
  c.textClass("p", "p-link-menu-page-title", "Navy", "70%", "normal", "left");
  c.comment("ページ下部のメニュー、ホームへのリンク");
  c.textId("p-link-menu-bottom", "Navy", "60%", "bold", "center");
  // The five spans from here on have the same values as their namesakes in SetFileOutCssText, so a
  // change of look has to be made in both methods.
  span("セクションページタイトル,グループメニューのページタイトルのNEWマーク", "span-newmark", "Yellow",
       "70%", "bolder", "italic");
  span("セクションページイベントデート", "span-eventdate", "Red", "70%", "bolder", "");
  span("セクションページオドメーター", "span-odometer", "Green", "60%", "lighter", "");
  span("セクションページタイトル", "span-subtitle", "Navy", "80%", "normal", "");
  span("セクションページ所要時間", "span-pagesection-syoyoujikan", "Green", "60%", "lighter", "");
  c.comment("ページ所要時間合計");
  c.textId("p-page-syoyoujikan", "Orange", "60%", "normal", "center");
}
