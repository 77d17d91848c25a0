#pragma once
// The rows of the fuel-economy totals for a list of conditions and a list of periods, worked out in one
// walk over the entries: each counted full-tank section is added to the (period, condition) buckets it
// belongs to, the periods found by SyuukeiKikanFinder and the conditions by NenpiJoukenIndex. Rows come
// out period by period and, within a period, in condition order; a pair that no section entered makes no
// row. The answers are those of testing every condition against every entry for every period.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "document/SyuukeiKikan.h"
#include "platform/Types.h"

class CLog;
class CNenpiSyuukeiData;
class CNenpiSyuukeiJouken;
class CSyuukeiData1;

/// Appends the rows to out (stamped by AddSyuukeiRecord). onPeriodDone, when given, is called with each
/// period's index after that period's rows. A distance unit other than 0 (km) or 1 (mile) leaves the
/// averages at 0.0 after one message for the whole call.
void CalNenpiSyuukeiRows(const std::vector<std::unique_ptr<CLog>>& logs,
                         const std::vector<std::unique_ptr<CNenpiSyuukeiJouken>>& jouken,
                         const std::vector<syuukei::SyuukeiKikan>& kikan, WORD wKyoriTanni,
                         CSyuukeiData1& out, const std::function<void(std::size_t)>& onPeriodDone = {});

/// A row's averages from its distance, fuel and cost sums: the eight values of one section (money
/// values at the section's own cost); all 0.0 when the fuel sum is 0. False when there is fuel but the
/// distance unit is neither 0 nor 1 (the averages stay 0.0).
bool SetNenpiHeikin(CNenpiSyuukeiData& row, WORD wKyoriTanni);

/// The condition with the period's start, end, text and kind, as a row records it.
void SetJoukenKikan(CNenpiSyuukeiJouken& jouken, const syuukei::SyuukeiKikan& kikan);
