/*
 * Implements the class's archive support and answers title, memo and unset-text queries with
 * constants.
 */
#include "records/CTeikiRubber.h"

TAV_IMPLEMENT_SERIAL(CTeikiRubber, 1)

std::string CTeikiRubber::GetEventTitle() { return "未使用"; }

std::string CTeikiRubber::GetAllMemoData() { return "未使用"; }

std::string CTeikiRubber::GetStrMisettei() { return "未設定"; }
