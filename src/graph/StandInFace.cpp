/*
 * Asks isInstalled about the stored face and then about each candidate in turn; the first yes
 * wins, so the order of the list is the order of preference.
 */
#include "graph/StandInFace.h"

#include <vector>

std::string StandInFace(const std::string& strFace,
                        const std::function<bool(const std::string&)>& isInstalled) {
  if (!strFace.empty() && isInstalled(strFace)) return strFace;
  // Each face by its Latin name and by its Japanese one.
  std::vector<const char*> candidates = {
      "IPAGothic",   "IPAゴシック",   "IPAexGothic", "IPAexゴシック", "Noto Sans CJK JP",   "Noto Sans JP",
      "TakaoGothic", "Takaoゴシック", "VL Gothic",   "VL ゴシック",   "Droid Sans Fallback"};
  // Looks for the full-width letter, so an ASCII "P" does not count. The proportional faces go in
  // front, and the others remain as a fallback.
  if (strFace.find("Ｐ") != std::string::npos)
    candidates.insert(candidates.begin(), {"IPAPGothic", "IPA Pゴシック", "TakaoPGothic", "TakaoPゴシック",
                                           "VL PGothic", "VL Pゴシック"});
  for (const char* candidate : candidates)
    if (isInstalled(candidate)) return candidate;
  return "";
}
