// The fuel-economy totals of the document: the standard rows of every recalculation, the detailed rows
// the list window asks for, and their files.
#include "document/CNenpiSyuukeiJouken.h"
#include "document/CSyukeiData3Soukou.h"
#include "document/CSyuukeiData1.h"
#include "document/CSyuukeiData2Money.h"
#include "document/CTavimorDoc.h"
#include "document/NenpiSyuukeiKeisan.h"
#include "document/SyuukeiKikan.h"
#include "platform/Seams.h"
#include "records/CLog.h"
#include "settings/CSetteiCarData.h"

void CTavimorDoc::ClearNenpiSyuukeiList() { m_pSyuukeiData1->RemoveAllNenpiSyuukeiData(); }

void CTavimorDoc::CalSyuukeiDataNenpi() {
  if (m_LogList.empty()) return;
  m_dtOldestLog = m_LogList.front()->m_dtEventDate;
  m_dtNewestLog = m_LogList.back()->m_dtEventDate;
  const std::vector<syuukei::SyuukeiKikan> kikan =
      syuukei::MakeSyuukeiKikanList(syuukei::SyuukeiSyurui::nenpi, m_dtOldestLog, m_dtNewestLog,
                                    COleDateTime::GetCurrentTime(), *m_pSyuukeiData1);
  CalNenpiSyuukeiRows(m_LogList, m_NenpiSyuukeiJoukenList, kikan, m_pSetteiCarData->m_wKyoriTanni,
                      *m_pSyuukeiData1);
}

void CTavimorDoc::RebuildNenpiSyuukeiSyousai(NenpiSyuukeiProgress* pProgress) {
  // The standard rows are about to be replaced: their file first.
  WriteSyuukeiFiles();
  ClearNenpiSyuukeiList();
  MakeNenpiSyuukeiJoukenListSyousai();
  if (!m_LogList.empty()) {
    // The whole period runs to today; like every period named by its last day, all of today counts.
    const COleDateTime today = GetDateOnly(COleDateTime::GetCurrentTime());
    std::vector<syuukei::SyuukeiKikan> kikan =
        syuukei::MakeSyuukeiKikanList(syuukei::SyuukeiSyurui::nenpi, m_LogList.front()->m_dtEventDate,
                                      m_LogList.back()->m_dtEventDate, today, *m_pSyuukeiData1);
    kikan.front().timeSyuuryouMatch = syuukei::EndOfDay(today);
    CalNenpiSyuukeiRows(m_LogList, m_NenpiSyuukeiJoukenList, kikan, m_pSetteiCarData->m_wKyoriTanni,
                        *m_pSyuukeiData1, [&](std::size_t k) {
                          // The user periods advance the bar once per slot, used or not (below).
                          if (pProgress != nullptr && kikan[k].group != syuukei::KikanGroup::shitei)
                            pProgress->Step();
                        });
    for (int slot = 0; pProgress != nullptr && slot < ShiteiKikanSlots::kEditableCount; ++slot)
      pProgress->Step();
  }
  SaveSyuukeiData1File();
  m_bSyuukeiDataDirty = 0;
}

bool CTavimorDoc::SaveSyuukeiData1File() {
  m_nUnwrittenSyuukeiFiles &= ~static_cast<unsigned>(kUnwrittenNenpi);
  return m_pSyuukeiData1->SaveSyuukeiData1File(GetSyuukeiFileTitle());
}

void CTavimorDoc::WriteSyuukeiFiles() {
  // Named by this document's title, not by whichever car the profile names at the moment.
  const unsigned unwritten = m_nUnwrittenSyuukeiFiles;
  m_nUnwrittenSyuukeiFiles = 0;
  // However the book is closed (a menu, the window manager, a logout, its tab), a disk that takes none
  // of the three files is one box.
  const platform::MessageScope oneBoxPerFault;
  if (unwritten & kUnwrittenNenpi) m_pSyuukeiData1->SaveSyuukeiData1File(GetSyuukeiFileTitle());
  if (unwritten & kUnwrittenMoney) m_pSyuukeiData2Money->SaveSyuukeiData2File(GetSyuukeiFileTitle());
  if (unwritten & kUnwrittenSoukou) m_pSyukeiData3Soukou->SaveSyukeiData3SoukouFile(GetSyuukeiFileTitle());
}

std::string CTavimorDoc::GetSyuukeiFileTitle() const {
  return m_strTitle.empty() ? std::string("NoName") : m_strTitle;
}
