/*
 * Implements the class's archive support and returns constant title, memo and unset texts.
 */
#include "records/CTeikiWater.h"

TAV_IMPLEMENT_SERIAL(CTeikiWater, 1)

std::string CTeikiWater::GetEventTitle() { return "未使用"; }

std::string CTeikiWater::GetAllMemoData() { return "未使用"; }

std::string CTeikiWater::GetStrMisettei() { return "未設定"; }
