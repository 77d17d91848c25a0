// The inspection certificate renderings of a car record at the three security levels.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "settings/CSetteiCarData.h"

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

// The 36 rows of a new record, labels and values with their units, grouped as the certificate is.
const Rows kRegistration = {{"管轄", ""},     {"分類番号", ""},   {"かな", ""},
                            {"登録番号", ""}, {"登録年月日", ""}, {"初度登録年月", ""}};
// A new record is not blank in this group: the choice rows carry defaults such as 普通 and ガソリン, and
// the measured rows show a bare unit, because the unit is appended even to an empty value.
const Rows kVehicle = {{"自動車の種別", "普通"},
                       {"用途", "乗用"},
                       {"自家用・事業用の別", "自家用"},
                       {"車体の形状", "ステーションワゴン"},
                       {"車名", ""},
                       {"型式", ""},
                       {"乗車定員", "人"},
                       {"最大積載量", "kg"},
                       {"車両重量", "kg"},
                       {"車両総重量", "kg"},
                       {"車台番号", ""},
                       {"原動機の型式", ""},
                       {"長さ", "cm"},
                       {"幅", "cm"},
                       {"高さ", "cm"},
                       {"総排気量", "kW l"},
                       {"燃料の種類", "ガソリン"},
                       {"型式指定番号", ""},
                       {"類別区分番号", ""}};
// The group that level 1 already leaves out; it is kept apart so that the other groups can be
// joined around it.
const Rows kPersonal = {{"所有者の氏名", ""},
                        {"所有者の住所", ""},
                        {"使用者の氏名", ""},
                        {"使用者の住所", ""},
                        {"使用の本拠の位置", ""}};
const Rows kFinal = {{"前前軸重", "kg"}, {"前後軸重", "kg"},           {"後前軸重", "kg"},
                     {"後後軸重", "kg"}, {"有効期間の満了する日", ""}, {"備考", ""}};

// Takes pointers so that the list copies no tables. The order of the arguments becomes the order
// of the rows, which counts because whole renderings are compared.
Rows Join(std::initializer_list<const Rows*> groups) {
  Rows all;
  for (const Rows* g : groups) all.insert(all.end(), g->begin(), g->end());
  return all;
}

// Inserts values as they are, so a row with markup characters would have to be given already
// escaped. An empty value keeps the space after the colon: "かな : <br>".
std::string Text(const Rows& rows) {
  std::string s;
  for (const auto& [label, value] : rows) s += label + " : " + value + "<br>\n";
  return s;
}

std::string Html(const Rows& rows) {
  std::string s = "<table border=\"1\" rules=\"all\">\n";
  for (const auto& [label, value] : rows)
    s += "\t<tr>\n\t\t<td nowrap>" + label + "</td>\n\t\t<td nowrap>" + value + "</td>\n\t</tr>\n";
  return s + "</table>\n";
}

struct LevelCase {
  int level;
  Rows rows;
};

TEST(ShakenshouTest, RowsShownAtEachSecurityLevel) {
  const Rows all = Join({&kRegistration, &kVehicle, &kPersonal, &kFinal});
  const Rows noPersonal = Join({&kRegistration, &kVehicle, &kFinal});
  const Rows vehicleOnly = Join({&kVehicle, &kFinal});
  // 6 + 19 + 5 + 6 = 36 and 19 + 6 = 25, so a row lost from the tables stops the test here and not
  // in a long text mismatch.
  ASSERT_EQ(all.size(), 36u);
  ASSERT_EQ(vehicleOnly.size(), 25u);
  // -1 and 5 lie outside the three levels: below 0 everything is shown as at 0, above 2 the rows
  // are those of 2.
  const LevelCase cases[] = {{-1, all}, {0, all}, {1, noPersonal}, {2, vehicleOnly}, {5, vehicleOnly}};
  CSetteiCarData car;
  for (const auto& c : cases) {
    EXPECT_EQ(car.GetShakenshouText(c.level), Text(c.rows)) << "level " << c.level;
    EXPECT_EQ(car.GetShakenshouHtmlTable(c.level), Html(c.rows)) << "level " << c.level;
  }
}

TEST(ShakenshouTest, DatesAndValuesWithTheirUnits) {
  CSetteiCarData car;
  car.m_strKankatu = "品川";
  car.m_dtTourokuNengappi = COleDateTime(2020, 4, 1, 0, 0, 0);
  car.m_dtSyodoTourokuNengetu = COleDateTime(2018, 12, 15, 0, 0, 0);
  car.m_strJousyaTeiin = "5";
  car.m_strSouHaikiryou = "1.79";
  car.m_dtYuukouKikanManryoubi = COleDateTime(2026, 3, 31, 0, 0, 0);
  car.m_strSyakenBikou = "なし";
  // Level 1 is enough here, since each field set above belongs to a group that it still shows.
  const std::string text = car.GetShakenshouText(1);
  // Cuts the text before the first vehicle row, leaving the whole registration group. Months and
  // days are padded to two digits, and the 15th is dropped from the year-and-month row.
  EXPECT_EQ(text.substr(0, text.find("自動車の種別")),
            "管轄 : 品川<br>\n分類番号 : <br>\nかな : <br>\n登録番号 : <br>\n"
            "登録年月日 : 2020 年 04月 01日<br>\n初度登録年月 : 2018 年 12月<br>\n");
  EXPECT_NE(text.find("乗車定員 : 5人<br>\n"), std::string::npos);
  EXPECT_NE(text.find("総排気量 : 1.79kW l<br>\n"), std::string::npos);
  EXPECT_NE(text.find("有効期間の満了する日 : 2026 年 03月 31日<br>\n"), std::string::npos);
  EXPECT_TRUE(text.ends_with("備考 : なし<br>\n"));
  EXPECT_NE(car.GetShakenshouHtmlTable(0).find("<td nowrap>2026 年 03月 31日</td>"), std::string::npos);
}

TEST(ShakenshouTest, UserTextIsEscapedInBothForms) {
  CSetteiCarData car;
  car.m_strSyamei = "<b>A&B</b>";
  car.m_strSyoyuusyaName = "\"O'Neil\"";
  // The ampersand of "&lt;" must not be escaped again: replacing "&" after "<" would give
  // "&amp;lt;". The owner's name below needs level 0, the vehicle name does not.
  EXPECT_NE(car.GetShakenshouHtmlTable(0).find("<td nowrap>&lt;b&gt;A&amp;B&lt;/b&gt;</td>"),
            std::string::npos);
  EXPECT_NE(car.GetShakenshouHtmlTable(0).find("<td nowrap>&quot;O&apos;Neil&quot;</td>"), std::string::npos);
  EXPECT_NE(car.GetShakenshouText(0).find("車名 : &lt;b&gt;A&amp;B&lt;/b&gt;<br>\n"), std::string::npos);
  // The "<br>" ending each row does not match "<b>", so a hit could come only from the user's
  // text.
  EXPECT_EQ(car.GetShakenshouText(0).find("<b>"), std::string::npos);
}

}  // namespace
