/*
 * Moves the texts about the owner and the workplace between a car record and the dialog's members,
 * and tests single fields. Both copy directions share the pairs in Transfer, and the lambda passed
 * in decides which side is assigned. TestField takes its rule and its member from a row of
 * kTextFields; the two CheckHankakuSuuji functions are a separate check that answers with a text,
 * and TestField does not call them.
 */
#include "dialogs/CToolCarData3DlgModel.h"

#include "dialogs/FieldChecks.h"
#include "platform/Seams.h"
#include "platform/StringHelpers.h"
#include "settings/CSetteiCarData.h"

using M = CToolCarData3DlgModel;

// Only the workplace mail has bLower set; the owner's mail, tested by the same rule, does not.
const std::array<M::TextField, 15> CToolCarData3DlgModel::kTextFields = {{
    {1193, &M::m_strOwnerName, 30, Test::none, false},
    {1194, &M::m_strOwnerID, 30, Test::none, false},
    {1180, &M::m_strOwnerYuubinBangou, 20, Test::suuji, false},
    {1181, &M::m_strOwnerJuusyo, 60, Test::none, false},
    {1182, &M::m_strOwnerTel, 36, Test::suuji, false},
    {1183, &M::m_strOwnerFax, 36, Test::suuji, false},
    {1184, &M::m_strOwnerKeitai, 36, Test::suuji, false},
    {1185, &M::m_strOwnerMail, 50, Test::hankaku, false},
    {1186, &M::m_strKinmusakiName, 50, Test::none, false},
    {1188, &M::m_strKinmusakiYuubinBangou, 20, Test::suuji, false},
    {1187, &M::m_strKinmusakiJuusyo, 60, Test::none, false},
    {1189, &M::m_strKinmusakiTel, 30, Test::suuji, false},
    {1190, &M::m_strKinmusakiFax, 30, Test::suuji, false},
    {1191, &M::m_strKinmusakiMail, 50, Test::hankaku, true},
    {1192, &M::m_strOwnerBikou, 100, Test::none, false},
}};

namespace {

// The one place where the record's landed names meet the dialog's.
template <class Model, class Car, class Move>
void Transfer(Model& m, Car& car, Move move) {
  move(m.m_strOwnerName, car.m_strOwnerName);
  move(m.m_strOwnerID, car.m_strOwnerId);
  move(m.m_strOwnerYuubinBangou, car.m_strOwnerYuubin);
  move(m.m_strOwnerJuusyo, car.m_strOwnerAddress);
  move(m.m_strOwnerTel, car.m_strOwnerTel);
  move(m.m_strOwnerFax, car.m_strOwnerFax);
  move(m.m_strOwnerKeitai, car.m_strOwnerKeitai);
  move(m.m_strOwnerMail, car.m_strOwnerMail);
  move(m.m_strKinmusakiName, car.m_strKinmusakiName);
  move(m.m_strKinmusakiYuubinBangou, car.m_strKinmusakiYuubin);
  move(m.m_strKinmusakiJuusyo, car.m_strKinmusakiAddress);
  move(m.m_strKinmusakiTel, car.m_strKinmusakiTel);
  move(m.m_strKinmusakiFax, car.m_strKinmusakiFax);
  move(m.m_strKinmusakiMail, car.m_strKinmusakiMail);
  move(m.m_strOwnerBikou, car.m_strOwnerBikou);
}

}  // namespace

void CToolCarData3DlgModel::FromCarData(const CSetteiCarData& car) {
  // All pairs are strings here, so the lambda names the type; a field of another type would need a
  // generic one.
  Transfer(*this, car, [](std::string& member, const std::string& field) { member = field; });
}

void CToolCarData3DlgModel::ToCarData(CSetteiCarData& car) const {
  Transfer(*this, car, [](const std::string& member, std::string& field) { field = member; });
}

std::string CToolCarData3DlgModel::CheckHankakuSuujiChar(std::string_view ch) {
  // The size test turns away an empty piece and anything longer than one byte, so a full-width
  // digit gives "ERROR".
  return ch.size() == 1 && dialogs::IsHankakuSuujiString(ch) ? std::string(ch) : std::string("ERROR");
}

std::string CToolCarData3DlgModel::CheckHankakuSuujiString(std::string_view text) {
  // An empty text skips the loop and comes back empty, which counts as passing. "03-1" passes byte
  // by byte and is returned; "03a" gives "ERROR" at its third byte.
  for (std::size_t i = 0; i < text.size(); ++i)
    if (CheckHankakuSuujiChar(text.substr(i, 1)) == "ERROR") return "ERROR";
  return std::string(text);
}

bool CToolCarData3DlgModel::TestField(const TextField& field) const {
  // Unlike the shop editor, this passes no digits message of its own.
  return dialogs::TestFieldForm(field.test, this->*field.member);
}
