/*
 * Builds window captions from plain values, so the caller supplies the window count and numbers.
 */
#include "shell/FrameCaption.h"

std::string ChildFrameCaption(const std::string& strDocTitle, int nDocumentFrames,
                              const std::string& strViewText) {
  if (nDocumentFrames > 1) return strDocTitle + ":" + strViewText;
  return strDocTitle;
}

std::string DocumentCaptionTitle(const std::string& strDocTitle, int nUntitledNumber) {
  // Without a title, a number of 0 or less means no number was given, and the empty title is
  // returned.
  if (!strDocTitle.empty() || nUntitledNumber <= 0) return strDocTitle;
  return "Car" + std::to_string(nUntitledNumber);
}

std::string MainFrameCaption(const std::string& strActiveChildCaption, bool bHasActiveChild) {
  if (!bHasActiveChild) return "Tavimor";
  return "Tavimor - " + strActiveChildCaption;
}
