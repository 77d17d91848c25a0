#include "records/GraphProtSlots.h"

GraphProtSlots::Block& GraphProtSlots::Use() const {
  m_bUsed = true;
  if (!m_pBlock) {
    m_pBlock = std::make_unique<Block>();
    // The nine look as if they had always existed: cleared by every page started so far, and plot
    // object 1 carrying what a reset while it was clear writes (its page and its label's place).
    if (m_bPaged)
      for (CGraphProt& p : *m_pBlock) p.InitProtData();
    if (m_nPendingPage != 0) {
      CGraphProt& p = (*m_pBlock)[0];
      p.m_nPage = m_nPendingPage;
      p.PlaceLabel();
    }
  }
  return *m_pBlock;
}

bool GraphProtSlots::NextPage() {
  m_bPaged = true;
  m_nPendingPage = 0;
  if (m_pBlock && !m_bUsed) m_pBlock.reset();
  m_bUsed = false;
  return m_pBlock != nullptr;
}

bool GraphProtSlots::Release(int nPendingPage) {
  if (!m_pBlock) return true;
  // Used since the last look: the window may still hold a pointer into them (the label it highlighted).
  if (m_bUsed) {
    m_bUsed = false;
    return false;
  }
  m_pBlock.reset();
  m_nPendingPage = nPendingPage;
  return true;
}
