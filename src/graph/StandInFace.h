#pragma once
// The installed face a graph page draws a stored face with. Books name Windows faces ("ＭＳ ゴシック");
// where a face is not installed a Japanese face stands in for it. Font lists name a face in the user's
// language where the face has such a name: under a Japanese locale IPA Gothic is listed as "IPAゴシック"
// only, and a list of Latin names alone found none but the last resort, a Chinese-shaped fallback face.
#include <functional>
#include <string>

/// strFace itself when installed, else the first installed Japanese face by either of its names (a
/// proportional one first for a proportional stored face, "Ｐ"), else "" (the system's default).
std::string StandInFace(const std::string& strFace,
                        const std::function<bool(const std::string&)>& isInstalled);
