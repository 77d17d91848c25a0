/*
 * Registers the class for archives and answers its texts with fixed words.
 */
#include "records/CTeikiLight.h"

TAV_IMPLEMENT_SERIAL(CTeikiLight, 1)

std::string CTeikiLight::GetEventTitle() { return "未使用"; }

std::string CTeikiLight::GetAllMemoData() { return "未使用"; }

std::string CTeikiLight::GetStrMisettei() { return "未設定"; }
