/*
 * Copies the inspection-certificate fields between a car record and the dialog's members.
 * FromCarData and ToCarData both run through Transfer and differ only in the lambda they hand it,
 * so a field is paired once and the two directions cannot drift apart. kTextFields separately ties
 * the text members to their controls and input rules; the three dates take part in Transfer but
 * have no row in that table.
 */
#include "dialogs/CToolCarData2Model.h"

#include "platform/Seams.h"
#include "settings/CSetteiCarData.h"

using M = CToolCarData2Model;

// A new text member needs a row here as well as a line in Transfer. The size is fixed at 34: an
// extra row does not compile, while a missing one leaves a last entry with control 0 and a null
// member pointer. The ids are not in ascending order (1166 stands before 1165), so a lookup must
// not assume that they are.
const std::array<M::TextField, 34> CToolCarData2Model::kTextFields = {{
    {1084, &M::m_strKankatu, 10, false, false},
    {1138, &M::m_strBunruiBangou, 0, true, false},
    {1139, &M::m_strKana, 0, false, false},
    {1140, &M::m_strTourokuBangou, 8, true, false},
    {1148, &M::m_strJidousyaSyubetu, 10, false, false},
    {1149, &M::m_strJidousyaYouto, 10, false, false},
    {1142, &M::m_strJikayouJigyouyou, 10, false, false},
    {1143, &M::m_strSyataiKeijou, 30, false, false},
    {1150, &M::m_strSyamei, 50, false, false},
    {1151, &M::m_strKatashiki, 30, false, false},
    {1152, &M::m_strJousyaTeiin, 10, true, true},
    {1153, &M::m_strSaidaiSekisairyou, 0, true, true},
    {1154, &M::m_strSyaryouJuuryou, 10, true, true},
    {1155, &M::m_strSyaryouSouJuuryou, 10, true, true},
    {1156, &M::m_strSyadaiBangou, 50, false, false},
    {1157, &M::m_strGendoukiKatashiki, 30, false, true},
    {1158, &M::m_strNagasa, 8, true, true},
    {1159, &M::m_strHaba, 6, true, true},
    {1160, &M::m_strTakasa, 6, true, true},
    {1161, &M::m_strSouhaikiryou, 12, false, true},
    {1162, &M::m_strNenryouSyurui, 20, false, false},
    {1163, &M::m_strKatashikiSiteiBangou, 16, false, false},
    {1164, &M::m_strRuibetuKubunBangou, 10, false, false},
    {1166, &M::m_strSyoyuusyaName, 60, false, false},
    {1165, &M::m_strSyoyuusyaJuusyo, 80, false, false},
    {1167, &M::m_strSiyousyaName, 60, false, false},
    {1178, &M::m_strSiyousyaJuusyo, 80, false, false},
    {1168, &M::m_strSiyouHonkyo, 80, false, false},
    {1169, &M::m_strZenzenJikujuu, 8, true, true},
    {1171, &M::m_strZengoJikujuu, 8, true, true},
    {1170, &M::m_strKouzenJikujuu, 8, true, true},
    {1172, &M::m_strKougoJikujuu, 8, true, true},
    {1198, &M::m_strSyakenBikou, 80, false, false},
    {1319, &M::m_strSyakenSoukouKyori, 7, true, true},
}};

// The dates start at the current time and keep it until FromCarData replaces them. Now is called
// separately for each, so the three values need not be identical.
CToolCarData2Model::CToolCarData2Model()
    : m_timeTourokuNengappi(platform::Now()),
      m_timeSyodoTourokuNengetu(platform::Now()),
      m_timeYuukouKigen(platform::Now()) {}

namespace {

// The one place where the record's landed names meet the dialog's.
template <class Model, class Car, class Move>
void Transfer(Model& m, Car& car, Move move) {
  // Here move is the callable passed in, not std::move: nothing is emptied. The dialog's member
  // comes first and the record's field second, an order both lambdas rely on.
  move(m.m_strKankatu, car.m_strKankatu);
  move(m.m_strBunruiBangou, car.m_strBunruiBangou);
  move(m.m_strKana, car.m_strKana);
  move(m.m_strTourokuBangou, car.m_strTourokuBangou);
  move(m.m_timeTourokuNengappi, car.m_dtTourokuNengappi);
  move(m.m_timeSyodoTourokuNengetu, car.m_dtSyodoTourokuNengetu);
  move(m.m_strJidousyaSyubetu, car.m_strJidousyaSyubetu);
  // Some pairs differ in name or spelling, as here, with Juusyo against Address, or Katashiki
  // against Katasiki, so they cannot be matched by name alone.
  move(m.m_strJidousyaYouto, car.m_strYouto);
  move(m.m_strJikayouJigyouyou, car.m_strJikayouJigyouyou);
  move(m.m_strSyataiKeijou, car.m_strSyataiKeijou);
  move(m.m_strSyamei, car.m_strSyamei);
  move(m.m_strKatashiki, car.m_strKatasiki);
  move(m.m_strJousyaTeiin, car.m_strJousyaTeiin);
  move(m.m_strSaidaiSekisairyou, car.m_strSaidaiSekisairyou);
  move(m.m_strSyaryouJuuryou, car.m_strSyaryouJuuryou);
  move(m.m_strSyaryouSouJuuryou, car.m_strSyaryouSouJuuryou);
  move(m.m_strSyadaiBangou, car.m_strSyadaiBangou);
  move(m.m_strGendoukiKatashiki, car.m_strGendoukiKatasiki);
  move(m.m_strNagasa, car.m_strNagasa);
  move(m.m_strHaba, car.m_strHaba);
  move(m.m_strTakasa, car.m_strTakasa);
  move(m.m_strSouhaikiryou, car.m_strSouHaikiryou);
  move(m.m_strNenryouSyurui, car.m_strNenryouSyurui);
  move(m.m_strKatashikiSiteiBangou, car.m_strKatasikiSiteiBangou);
  move(m.m_strRuibetuKubunBangou, car.m_strRuibetuKubunBangou);
  move(m.m_strSyoyuusyaName, car.m_strSyoyuusyaName);
  move(m.m_strSyoyuusyaJuusyo, car.m_strSyoyuusyaAddress);
  move(m.m_strSiyousyaName, car.m_strSiyousyaName);
  move(m.m_strSiyousyaJuusyo, car.m_strSiyousyaAddress);
  move(m.m_strSiyouHonkyo, car.m_strSiyouHonkyoIchi);
  move(m.m_strZenzenJikujuu, car.m_strZenzenJikujuu);
  move(m.m_strZengoJikujuu, car.m_strZengoJikujuu);
  move(m.m_strKouzenJikujuu, car.m_strKouzenJikujuu);
  move(m.m_strKougoJikujuu, car.m_strKougoJikujuu);
  move(m.m_timeYuukouKigen, car.m_dtYuukouKikanManryoubi);
  move(m.m_strSyakenBikou, car.m_strSyakenBikou);
  move(m.m_strSyakenSoukouKyori, car.m_strSyakenSoukouKyori);
}

}  // namespace

void CToolCarData2Model::FromCarData(const CSetteiCarData& car) {
  // The parameters are auto because the pairs hold dates as well as strings. Car is deduced as
  // const, so this direction cannot alter the record.
  Transfer(*this, car, [](auto& member, const auto& field) { member = field; });
}

void CToolCarData2Model::ToCarData(CSetteiCarData& car) const {
  // In this const method Model is deduced as const, so assigning to the wrong side would not
  // compile.
  Transfer(*this, car, [](const auto& member, auto& field) { field = member; });
}
