/*
 * Decides from the times of the screen reads when a step is over and when its last change came.
 */
#include "StillWatch.h"

StillWatch::StillWatch(double inputMs, double stillMs, double giveUpMs)
    : m_input(inputMs),
      m_still(stillMs),
      m_giveUp(giveUpMs),
      m_lastRead(inputMs),
      m_lastChange(inputMs),
      m_latest(inputMs) {}

void StillWatch::Saw(double grabMs, bool bChanged) {
  if (bChanged) {
    // The change fell somewhere between two reads, so the middle is taken: reads at 100 and 104
    // give 102, at most 2 off.
    m_lastChange = (m_lastRead + grabMs) / 2.0;
    ++m_nChanges;
  }
  m_lastRead = grabMs;
  m_latest = grabMs;
}

bool StillWatch::Done() const {
  // Before the first change stillness proves nothing, so only the longer wait counts.
  if (m_nChanges == 0) return m_latest - m_input >= m_giveUp;
  return m_latest - m_lastChange >= m_still;
}

double StillWatch::FrameMs() const { return m_lastChange - m_input; }
