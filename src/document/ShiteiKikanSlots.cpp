/*
 * Gives the ten period slots their defaults and carries them to or from an archive.
 */
#include "document/ShiteiKikanSlots.h"

#include "document/SyuukeiArchive.h"

void ShiteiKikanSlots::InitShiteiKikan() {
  const COleDateTime now = COleDateTime::GetCurrentTime();
  // One clock reading serves both dates, so start and end match even around midnight.
  const COleDateTime today(now.GetYear(), now.GetMonth(), now.GetDay(), 0, 0, 0);
  m_timeShiteiKikanKaishi.fill(today);
  m_timeShiteiKikanSyuuryou.fill(today);
  m_strShiteiKikanName.fill(std::string());
  m_bShiteiKikanYuukou.fill(0);
}

void ShiteiKikanSlots::SerializeShiteiKikan(CArchive& ar) {
  ShiteiKikanSlots read(*this);
  // Loading goes into the copy, so an exception part way leaves these slots unchanged.
  ShiteiKikanSlots& slots = ar.IsStoring() ? *this : read;
  for (int k = 0; k < kCount; ++k) {
    syuukei::Xfer(ar, slots.m_timeShiteiKikanKaishi[k]);
    syuukei::Xfer(ar, slots.m_timeShiteiKikanSyuuryou[k]);
    syuukei::Xfer(ar, slots.m_strShiteiKikanName[k]);
    syuukei::Xfer(ar, slots.m_bShiteiKikanYuukou[k]);
  }
  if (ar.IsLoading()) *this = read;
}
