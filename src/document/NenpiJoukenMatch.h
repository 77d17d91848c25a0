#pragma once
// Whether an entry belongs to one fuel-economy total. It lives beside the condition, not in the entry,
// because the condition and its period are the totals' own types.
#include "platform/Types.h"

class CLog;
class CNenpiSyuukeiJouken;

namespace nenpijouken {

/// TRUE when the entry is a refuelling that the condition takes in (FALSE for any other entry and for null).
BOOL IsMatch(const CLog& log, const CNenpiSyuukeiJouken* pJouken);

}  // namespace nenpijouken
