// The document's recalculation command and the command that opens the maker's home page.
#include "document/CTavimorDoc.h"
#include "platform/Seams.h"
#include "platform/ShellOpenReporting.h"
#include "tables/ConstStrings.h"

void CTavimorDoc::OnLogRecalc() {
  RecalculateLogs();
  RecalculateSyuukei();
  // Not a change of the book (nothing is marked modified), but the windows must show the alarms and
  // figures as of today: without the refresh yesterday's alarms would stay on screen.
  UpdateAllViews();
}

void CTavimorDoc::OnHelpHomePage() { ShellOpenReporting(g_strAppInfo[4]); }

void CTavimorDoc::ShellOpenReporting(const std::string& strTarget) { ::ShellOpenReporting(strTarget); }
