/*
 * Registers the class for archives and answers its texts with fixed words.
 */
#include "records/CTeikiAir.h"

TAV_IMPLEMENT_SERIAL(CTeikiAir, 1)

std::string CTeikiAir::GetEventTitle() { return "未使用"; }

std::string CTeikiAir::GetAllMemoData() { return "未使用"; }

std::string CTeikiAir::GetStrMisettei() { return "未設定"; }
