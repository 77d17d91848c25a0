/*
 * Describes an entry's bytes and its fields in memory through one list, so that the two cannot
 * drift apart. Each step added to a Layout pairs the bytes to append with a way to set the member
 * and a way to compare it. The Append functions add steps in the order they are called, and that
 * order becomes the byte order, so moving a line changes the expected file. ExpectLayoutBothWays
 * then sets the finished layout against a real load and a real store.
 */
#pragma once
// The common parts of an entry's bytes, written field by field in file order: the CLog part (section
// list first, money lines last), the CKirokubo part and the CTeiki part. The sections assume that the
// entry is the first object record of its archive (entry class 1, entry 2, section class 3).
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "EntryLayout.h"
#include "myweb/CMyWebPageSectionData.h"
#include "records/CTeiki.h"

// The values a test may vary; the remaining fields get fixed or generated values. Two sections is
// the smallest count that writes both kinds of section head, the one that names the class and the
// one that refers back to it. teikiWord and teikiCategory fill two separate stored words, although
// both start at 3.
struct PartOptions {
  WORD elementType = 1;
  WORD logSyubetu = 202;
  WORD teikiWord = 3;
  WORD teikiCategory = 3;
  int moneyLines = 2;
  int sections = 2;
  std::optional<int> countInFile;           // a stored count other than moneyLines
  std::optional<std::array<int, 4>> yobi2;  // the reserved ints, else distinct values
};

/// Element i of an array member (the member may belong to a base of T).
template <class T, class C, class A, class V>
void At(Layout<T>& L, A C::*arr, std::size_t i, V v, const std::string& name,
        void (*append)(testenv::Bytes&, V)) {
  // The lambdas take i, v and the member pointer by value, because the layout runs them long after
  // the caller's loop variables are gone.
  L.Field([v, append](testenv::Bytes& b) { append(b, v); }, [arr, i, v](T& o) { (o.*arr)[i] = v; },
          [arr, i, v, name](const T& o) { EXPECT_EQ((o.*arr)[i], v) << name << "[" << i << "]"; });
}

inline void AppendI32(testenv::Bytes& b, int v) { b.i32(v); }
// Takes its string by value on purpose: At deduces V both from the value and from this signature,
// and a const reference here would make the two disagree and stop the build.
inline void AppendStr(testenv::Bytes& b, std::string v) { b.str(v); }

inline std::shared_ptr<Layout<CMoneyLineData>> MoneyLineLayout(int seed) {
  auto M = std::make_shared<Layout<CMoneyLineData>>();
  // Drawing seed values first moves the starting point, so lines built with different seeds do not
  // start from the same number.
  for (int i = 0; i < seed; ++i) M->Next();  // each line gets other values
  M->f64(F(CMoneyLineData::m_dSuuryou)).f64(F(CMoneyLineData::m_dZeiritu)).i32(F(CMoneyLineData::m_nZeiMode));
  M->i32(F(CMoneyLineData::m_nSyoukei)).i32(F(CMoneyLineData::m_nTanka)).i32(F(CMoneyLineData::m_nSyouhizei));
  M->i32(F(CMoneyLineData::m_nGoukeiKingaku)).str(F(CMoneyLineData::m_strSyumoku));
  M->str(F(CMoneyLineData::m_strMemo))
      .str(F(CMoneyLineData::m_strHinmei))
      .str(F(CMoneyLineData::m_strHinban));
  M->str(F(CMoneyLineData::m_strTenmei)).date(F(CMoneyLineData::m_dtShiharaibi));
  M->i32(F(CMoneyLineData::m_nKeihi)).i32(F(CMoneyLineData::m_nGoukeiKingakuKeihiKomi));
  return M;
}

/// One page section's fields after its object-record head (the home-page records' layout).
inline std::shared_ptr<Layout<CMyWebPageSectionData>> SectionLayout(int seed) {
  using S = CMyWebPageSectionData;
  auto L = std::make_shared<Layout<S>>();
  for (int i = 0; i < seed; ++i) L->Next();
  // The version exists only in the bytes, so there is nothing to set or compare in the object. A
  // wrong version written by the store still shows in the byte comparison.
  L->Field([](testenv::Bytes& b) { b.u16(1); }, [](S&) {}, [](const S&) {});  // version
  L->str(F(S::m_strSectionTitle)).str(F(S::m_strGazouTitle)).str(F(S::m_strGazouFileName));
  L->str(F(S::m_strSectionReport)).i32(F(S::m_bYuukou)).i32(F(S::m_bNewMark)).i32(F(S::m_bGazouAri));
  const double span = L->Next() + 0.5;
  // The span is written by the same call as a date, with status 0, unlike the CKirokubo span,
  // which is stored as three ints.
  L->Field(
      [span](testenv::Bytes& b) { b.date(span, 0); },
      [span](S& o) { o.m_spanSyoyouJikan = COleDateTimeSpan(span); },
      [span](const S& o) { EXPECT_EQ(o.m_spanSyoyouJikan.GetTotalDays(), span) << "m_spanSyoyouJikan"; });
  L->i32(F(S::m_bJikanSyuukeiJogai)).i32(F(S::m_nYobi2));
  // The fields of one link stay together: URL 0, title 0, flag 0, then URL 1 and so on, not three
  // arrays in a row. The prefixes u and l make a swapped URL and title visible.
  for (std::size_t i = 0; i < 5; ++i) {
    At(*L, &S::m_strLinkURL, i, "u" + std::to_string(L->Next()), "m_strLinkURL", AppendStr);
    At(*L, &S::m_strLinkTitle, i, "l" + std::to_string(L->Next()), "m_strLinkTitle", AppendStr);
    At(*L, &S::m_bLinkYuukou, i, L->NextInt(), "m_bLinkYuukou", AppendI32);
  }
  L->i32(F(S::m_nLinkCount)).i32(F(S::m_nCountInPage)).i32(F(S::m_nCountInGroup)).i32(F(S::m_nCountInLog));
  L->i32(F(S::m_nCountAll)).str(F(S::m_strLogEventTitle)).date(F(S::m_dtLogEventDate));
  L->i32(F(S::m_lLogOdometer)).u16(F(S::m_wYobi)).i32(F(S::m_nLogCountALL)).date(F(S::m_dtKousinNichiji));
  L->str(F(S::m_strGroupTitleInPageSection)).str(F(S::m_strGroupFileNameInPageSection));
  L->str(F(S::m_strWebPageTitleInPageSection)).str(F(S::m_strWebPageFileNameInPageSection));
  L->i32(F(S::m_nPageNoInPageSection)).i32(F(S::m_nPageNoInGroupInPageSection));
  L->i32(F(S::m_nGroupNoInPageSection)).i32(F(S::m_nYobi1));
  return L;
}

template <class T>
void AppendSections(Layout<T>& L, int count) {
  // Only the count is written here; the list itself grows in the steps below. The ASSERT leaves
  // just this lambda, so the later checks still run on a list of the wrong size.
  L.Field(
      [count](testenv::Bytes& b) { b.u16(static_cast<std::uint16_t>(count)); }, [](T&) {},
      [count](const T& o) { ASSERT_EQ(o.m_MyWebPageSectionList.size(), static_cast<std::size_t>(count)); });
  for (int i = 0; i < count; ++i) {
    // Seeds 100, 200 and so on give each section its own starting value, so sections loaded in the
    // wrong order are noticed.
    auto S = SectionLayout(100 * (i + 1));
    // The first section names its class; later ones refer to class index 3.
    const std::string head =
        i == 0 ? NewClassHead("CMyWebPageSectionData") : testenv::Bytes().u16(0x8003).data();
    // 0x8003 is the archive's class flag 0x8000 combined with index 3. Classes and objects share
    // one numbering, so an object written before the sections would shift that index and break
    // this head.
    L.Field([S, head](testenv::Bytes& b) { b.raw(head).raw(S->Bytes()); },
            [S](T& o) {
              // Appends instead of indexing, so the target object must start with an empty section
              // list; otherwise section i would not end up at position i.
              o.m_MyWebPageSectionList.push_back(std::make_unique<CMyWebPageSectionData>());
              S->ApplyTo(*o.m_MyWebPageSectionList.back());
            },
            [S, i](const T& o) {
              // Guards the index, since a failed size check above does not stop this one from
              // running.
              if (o.m_MyWebPageSectionList.size() > static_cast<std::size_t>(i))
                S->CheckOn(*o.m_MyWebPageSectionList[i]);
            });
  }
}

template <class T>
void AppendLogPart(Layout<T>& L, const PartOptions& opt) {
  AppendSections(L, opt.sections);
  // The file holds the code page 932 bytes, while the member holds the same word as the source
  // file spells it, so both forms are given.
  L.str(F(CLog::m_strEventTitle), "\x8b\x8b\x96\xfb", "給油");
  L.date(F(CLog::m_dtEventDate), 39150.5, 0);
  L.u16(F(CLog::m_wLogElementType), opt.elementType).u16(F(CLog::m_wLogElementMark), 100);
  L.date(F(CLog::m_dtSakusei)).date(F(CLog::m_dtKoushin), 39151.25, 1);  // an invalid stamp travels too
  L.u16(F(CLog::m_wRansu1)).u16(F(CLog::m_wRansu2)).i32(F(CLog::m_nGoukeiKingaku));
  for (std::size_t i = 0; i < 10; ++i)
    At(L, &CLog::m_strYobi, i, "y" + std::to_string(L.Next()), "m_strYobi", AppendStr);
  L.i32(F(CLog::m_nCount))
      .i32(F(CLog::m_nCountALL))
      .i32(F(CLog::m_nCountMostOld))
      .i32(F(CLog::m_nCountALLMostOld));
  // The stored count can be made to disagree with the lines that follow: with countInFile 5 and
  // moneyLines 2, the file says 5 but only two lines are written.
  L.i32(F(CLog::m_nMoneyLineCount), opt.countInFile.value_or(opt.moneyLines)).i32(F(CLog::m_nYobi1));
  for (std::size_t i = 0; i < 4; ++i) {
    At(L, &CLog::m_nYobi2, i, opt.yobi2 ? (*opt.yobi2)[i] : L.NextInt(), "m_nYobi2", AppendI32);
  }
  for (int i = 0; i < opt.moneyLines; ++i) {
    auto M = MoneyLineLayout(50 * i);
    // Fills slot i directly and adds none, so moneyLines must not exceed the slots that a fresh
    // object has.
    L.Field([M](testenv::Bytes& b) { b.raw(M->Bytes()); },
            [M, i](T& o) { M->ApplyTo(o.m_aMoneyLineData[i]); },
            [M, i](const T& o) { M->CheckOn(o.m_aMoneyLineData[i]); });
  }
}

template <class T>
void AppendKirokuboPart(Layout<T>& L, const PartOptions& opt) {
  L.str(F(CKirokubo::m_strShopJuusyo)).str(F(CKirokubo::m_strShopTel)).str(F(CKirokubo::m_strShopFax));
  L.str(F(CKirokubo::m_strShopBrand)).i32(F(CKirokubo::m_nShopSelf)).str(F(CKirokubo::m_strShopYuubinBangou));
  L.str(F(CKirokubo::m_strShopURL)).str(F(CKirokubo::m_strShopMail)).str(F(CKirokubo::m_strShopSyubetu));
  L.str(F(CKirokubo::m_strShopBikou))
      .str(F(CKirokubo::m_strShopName))
      .date(F(CKirokubo::m_dtShopTourokuNichiji));
  L.str(F(CKirokubo::m_strOdometer), "12345").u16(F(CKirokubo::m_wLogSyubetu), opt.logSyubetu);
  L.i32(F(CKirokubo::m_iShopYobi)).i32(F(CKirokubo::m_nOdometer), 12345);
  // Time required: 1 day 2 hours 30 minutes as three ints.
  const double days = 1.0 + 2.0 / 24.0 + 30.0 / 1440.0;
  // The file keeps whole days, hours and minutes, while the object keeps a fraction of days: 1 +
  // 2/24 + 30/1440 is about 1.104. The reader may round that sum differently, hence the DOUBLE_EQ.
  // The three ints carry no status, so the reader has to set it to valid itself.
  L.Field([](testenv::Bytes& b) { b.i32(1).i32(2).i32(30); },
          [days](T& o) { o.m_spanSyoyouJikan = COleDateTimeSpan(days); },
          [days](const T& o) {
            EXPECT_DOUBLE_EQ(o.m_spanSyoyouJikan.GetTotalDays(), days);
            EXPECT_EQ(o.m_spanSyoyouJikan.GetStatus(), COleDateTimeSpan::valid);
          });
  L.u16(F(CKirokubo::m_wKyoriTanni), 1);
}

template <class T>
void AppendTeikiPart(Layout<T>& L, const PartOptions& opt) {
  L.u16(F(CTeiki::m_wTeikiSyubetu), opt.teikiWord);
  const int category = opt.teikiCategory;
  // The member is an int but takes only two bytes in the file, so the i32 helper would shift every
  // field after it.
  L.Field([category](testenv::Bytes& b) { b.u16(static_cast<std::uint16_t>(category)); },
          [category](T& o) { o.m_iTeikiSyubetu = category; },
          [category](const T& o) { EXPECT_EQ(o.m_iTeikiSyubetu, category) << "m_iTeikiSyubetu"; });
  L.date(F(CTeiki::m_dtAlarmKeihouSetteiHiduke))
      .i32(F(CTeiki::m_iAlarmSyubetu), 2)
      .i32(F(CTeiki::m_nAlarmNen));
  L.i32(F(CTeiki::m_nAlarmTsuki)).i32(F(CTeiki::m_nAlarmKyori)).i32(F(CTeiki::m_nAlarmKeihouSetteiKyori));
  L.i32(F(CTeiki::m_nAlarmChuuihouSetteiKyori)).i32(F(CTeiki::m_nAlarmChuuihouNissuu));
  L.date(F(CTeiki::m_dtAlarmChuuihouSetteiHiduke)).i32(F(CTeiki::m_nAlarmChuuihouKyori));
  L.i32(F(CTeiki::m_nAlarmKeihouKakuninFlg)).i32(F(CTeiki::m_nAlarmChuuihouKakuninFlg));
  L.i32(F(CTeiki::m_nAlarmKeihouFlg))
      .i32(F(CTeiki::m_nAlarmChuuihouFlg))
      .i32(F(CTeiki::m_nAlarmHatureiJouken));
  L.str(F(CTeiki::m_strAlarmItemName), "\x83\x49\x83\x43\x83\x8b", "オイル")
      .date(F(CTeiki::m_dtAlarmTourokuNichiji));
}

/// The whole fixture of one entry: object-record head, then its layout's bytes.
template <class T>
std::string EntryBytes(const Layout<T>& L, const std::string& className) {
  return NewClassHead(className) + L.Bytes();
}

/// Checks the three directions of one entry layout: read and compare every member, write a populated
/// object and compare every byte, and a populated object's round trip.
template <class T>
void ExpectLayoutBothWays(const Layout<T>& L, const std::string& className) {
  const std::string fixture = EntryBytes(L, className);
  auto loaded = LoadOne<T>(fixture);
  ASSERT_TRUE(loaded);
  L.CheckOn(*loaded);

  // Starts from a fresh object, so a member that is stored but not set by the layout shows up as a
  // differing byte.
  T populated;
  L.ApplyTo(populated);
  const std::string written = StoreOne(populated);
  EXPECT_EQ(written, fixture) << FirstDifference(written, fixture);

  auto again = LoadOne<T>(written);
  ASSERT_TRUE(again);
  L.CheckOn(*again);
}
