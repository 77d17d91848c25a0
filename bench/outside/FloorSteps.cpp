#include "FloorSteps.h"

#include <X11/keysym.h>

#include <chrono>
#include <thread>

bool FloorSteps::WaitReady(double timeoutMs) {
  const auto start = std::chrono::steady_clock::now();
  while (std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() <
         timeoutMs) {
    Settle(1000.0, timeoutMs);
    if (FindDocumentTabs()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  return false;
}

void FloorSteps::Turn() { m_input.Key(XK_space); }

// PageDown in the list, from a row at the foot of its first page, as in the list window's first tab.
void FloorSteps::ListKeys(int repetitions) {
  m_input.Click(m_listTabX, m_tabY);
  Rest();
  m_input.Click(m_grab.Width() / 2, m_grab.Height() * 7 / 10, 20);
  PageDowns("ichiran", repetitions);
}

// The glide over the picture, 20 rows of 11 moves (a row of the graph's date labels).
void FloorSteps::HoverRows(int repetitions) {
  m_input.Click(m_graphTabX, m_tabY);
  Rest();
  constexpr int kRows = 20;
  const int from = m_tabsBottom + S(30);
  for (int i = 0; i < repetitions; ++i) Glide(S(60), from, from + kRows * S(22) - 1, kRows);
}
