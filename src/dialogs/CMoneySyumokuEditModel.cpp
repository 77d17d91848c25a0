#include "dialogs/CMoneySyumokuEditModel.h"

#include "platform/Seams.h"
#include "tables/ConstStrings.h"

namespace {

const char kReservedTail[] = "はﾃﾞﾌｫﾙﾄで使用されています。別の名称を使用してください。";

}  // namespace

bool CMoneySyumokuEditModel::OnOK() const {
  if (m_strSyumoku.empty()) {
    platform::MessageBox("種目が空白です。");
    return false;
  }
  // The first and last tabs of the money lists carry these names already.
  for (const std::string& reserved : {std::string(g_strMoneySyumokuSonota), std::string("一覧")}) {
    if (m_strSyumoku == reserved) {
      platform::MessageBox(reserved + kReservedTail);
      return false;
    }
  }
  return true;
}
