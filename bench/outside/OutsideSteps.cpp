#include "OutsideSteps.h"

#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "MemoryGrowths.h"
#include "ProcessFigures.h"
#include "StillWatch.h"

namespace {

using Clock = std::chrono::steady_clock;

double NowMs() { return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count(); }

void SleepMs(double ms) { std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms)); }

// The program's own glyph colours (the toolbar's window and page buttons, the list tabs) and the
// theme's underline of the selected tab.
constexpr Rgb kWindowButtons{40, 140, 90};
constexpr Rgb kPageButtons{100, 110, 120};
constexpr Rgb kTabUnderline{53, 132, 228};
struct ListTab {
  const char* name;
  Rgb colour;
};
constexpr ListTab kListTabs[] = {{"ichiran", {90, 90, 90}},  {"soukou", {190, 70, 50}},
                                 {"kyuuyu", {200, 120, 30}}, {"sensya", {40, 130, 190}},
                                 {"oil", {150, 120, 30}},    {"seibi", {40, 140, 90}},
                                 {"alarm", {200, 40, 40}}};

// Reads of the screen about every 2 ms (a read of a large screen takes longer by itself).
constexpr double kReadEveryMs = 2.0;
constexpr double kStillMs = 300.0;

bool IsText(Rgb p) { return p.r < 100 && p.g < 100 && p.b < 100; }

// With TAVIMOR_OUTSIDE_SHOTS set to a folder, the screen after each step's first run is kept there as
// <step>.ppm, to see that the clicks met what they were meant for.
void KeepShot(const PixelView& view, const std::string& step) {
  const char* folder = std::getenv("TAVIMOR_OUTSIDE_SHOTS");
  if (!folder) return;
  std::FILE* file = std::fopen((std::string(folder) + "/" + step + ".ppm").c_str(), "wb");
  if (!file) return;
  std::fprintf(file, "P6\n%d %d\n255\n", view.width, view.height);
  for (int y = 0; y < view.height; ++y)
    for (int x = 0; x < view.width; ++x) {
      const Rgb p = view.At(x, y);
      const unsigned char rgb[3] = {static_cast<unsigned char>(p.r), static_cast<unsigned char>(p.g),
                                    static_cast<unsigned char>(p.b)};
      std::fwrite(rgb, 1, 3, file);
    }
  std::fclose(file);
}

}  // namespace

OutsideSteps::OutsideSteps(ScreenGrab& grab, FakeInput& input, const XServer& server, pid_t pid, int scale)
    : m_grab(grab),
      m_input(input),
      m_server(server),
      m_pid(pid),
      m_scale(scale),
      m_blackBlocks(grab.Width(), grab.Height(), 8 * scale) {
  m_blackBlocks.Update(m_grab.View(), {0, 0, m_grab.Width() - 1, m_grab.Height() - 1});
}

StepSample OutsideSteps::Watch(const std::function<void()>& input, double stillMs, double giveUpMs) {
  if (m_grab.Grab()) m_blackBlocks.Update(m_grab.View(), m_grab.ChangedBox());
  const long blackBefore = m_blackBlocks.BlackPixels();
  long blackMost = blackBefore;
  const pid_t serverPid = m_server.Pid();
  const double cpu = ProcessCpuMs(m_pid);
  const double serverCpu = serverPid > 0 ? ProcessCpuMs(serverPid) : 0.0;
  // The CPU times as the read that showed the latest change left them: to the last pixel.
  double cpuLast = cpu;
  double serverCpuLast = serverCpu;
  const double start = NowMs();
  input();
  StillWatch watch(start, stillMs, giveUpMs);
  static const bool bTimeline = std::getenv("TAVIMOR_OUTSIDE_TIMELINE") != nullptr;
  m_timeline.clear();
  if (bTimeline) {
    // The input's time on the system's monotonic clock (steady_clock's here), to find the step in a
    // profile of the program recorded on that clock (perf record -k CLOCK_MONOTONIC).
    char at[64];
    std::snprintf(at, sizeof at, " input at %.6f s;", start / 1000.0);
    m_timeline = at;
  }
  double next = start;
  int reads = 0;
  while (!watch.Done()) {
    next += kReadEveryMs;
    const double now = NowMs();
    if (next > now) SleepMs(next - now);
    const double read = NowMs();
    const bool bChanged = m_grab.Grab();
    ++reads;
    watch.Saw(read, bChanged);
    if (bChanged) {
      cpuLast = ProcessCpuMs(m_pid);
      if (serverPid > 0) serverCpuLast = ProcessCpuMs(serverPid);
      m_blackBlocks.Update(m_grab.View(), m_grab.ChangedBox());
      blackMost = std::max(blackMost, m_blackBlocks.BlackPixels());
    }
    if (bChanged && bTimeline) {
      const Box box = m_grab.ChangedBox();
      char entry[96];
      std::snprintf(entry, sizeof entry, " +%.1f:%d,%d-%d,%d", read - start, box.left, box.top, box.right,
                    box.bottom);
      m_timeline += entry;
    }
  }
  m_reads += reads;
  m_readMs += NowMs() - start;
  m_figures["read_every_ms"] = m_readMs / m_reads;  // what "every 2 ms" came to on this screen
  StepSample sample;
  sample.ok = watch.Changed();
  sample.frameMs = watch.FrameMs();
  sample.cpuMs = ProcessCpuMs(m_pid) - cpu;
  sample.cpuLastMs = cpuLast - cpu;
  if (serverPid > 0) sample.serverCpuLastMs = serverCpuLast - serverCpu;
  sample.blackPixels = blackMost - blackBefore;
  return sample;
}

void OutsideSteps::Settle(double stillMs, double timeoutMs) {
  const double start = NowMs();
  double lastChange = start;
  if (m_grab.Grab()) m_blackBlocks.Update(m_grab.View(), m_grab.ChangedBox());
  while (NowMs() - lastChange < stillMs && NowMs() - start < timeoutMs) {
    SleepMs(5);
    if (m_grab.Grab()) {
      lastChange = NowMs();
      m_blackBlocks.Update(m_grab.View(), m_grab.ChangedBox());
    }
  }
}

void OutsideSteps::Record(const std::string& step, const StepSample& sample) {
  std::vector<StepSample>& samples = m_samples[step];
  if (samples.empty()) {
    KeepShot(m_grab.View(), step);
    if (!m_timeline.empty())
      std::fprintf(stderr, "timeline %s (ms after the input: changed area):%s\n", step.c_str(),
                   m_timeline.c_str());
  }
  if (!sample.ok) std::fprintf(stderr, "  %s: nothing changed on the screen\n", step.c_str());
  samples.push_back(sample);
}

// The pointer off every button and tab (no highlight, no tooltip), the screen still.
void OutsideSteps::Rest() {
  m_input.MoveTo(m_grab.Width() - S(4), m_grab.Height() - S(4));
  Settle();
}

bool OutsideSteps::WaitReady(double timeoutMs) {
  const double start = NowMs();
  while (NowMs() - start < timeoutMs) {
    Settle(1000.0, timeoutMs);
    if (FindDocumentTabs()) {
      const Box toolbars{0, 0, m_grab.Width() - 1, m_toolbarBottom};
      const auto buttons = FindColourBlobs(m_grab.View(), kWindowButtons, 6, S(8), S(3), toolbars);
      if (buttons.size() >= 2) {  // the list window's button, then the graph window's
        m_graphButtonX = buttons[1].CentreX();
        m_graphButtonY = buttons[1].CentreY();
        return true;
      }
    }
    SleepMs(200);
  }
  return false;
}

// The selected document tab's underline: the first bar of the theme's colour below the menus.
bool OutsideSteps::FindDocumentTabs() {
  const Box screen{0, S(40), m_grab.Width() - 1, m_grab.Height() - 1};
  const auto bars = FindColourBars(m_grab.View(), kTabUnderline, 10, S(60), screen);
  if (bars.empty()) return false;
  const Box& bar = bars.front();
  m_toolbarBottom = bar.top - S(30);
  m_tabY = bar.top - S(16);
  m_graphTabX = bar.CentreX();  // right once the graph window is the one shown
  m_listTabX = bar.left / 2;    // the list window's tab is the first
  m_tabsBottom = bar.bottom;
  return true;
}

// On a page with none before it, only 次頁 and 最後 are enabled (in their own colour); the four buttons
// stand at equal steps: 1頁, 前頁, 次頁, 最後.
bool OutsideSteps::FindPageButtons() {
  const Box toolbars{0, 0, m_grab.Width() - 1, m_toolbarBottom};
  const auto buttons = FindColourBlobs(m_grab.View(), kPageButtons, 6, S(8), S(3), toolbars);
  if (buttons.size() != 2 && buttons.size() != 4) return false;
  // On the first page 1頁 and 前頁 are greyed, and only 次頁 and 最後 are found.
  const Box& next = buttons[buttons.size() - 2];
  const int step = buttons.back().CentreX() - next.CentreX();
  m_nextX = next.CentreX();
  m_firstX = buttons.size() == 4 ? buttons.front().CentreX() : m_nextX - 2 * step;
  m_pageY = next.CentreY();
  m_bFirstPageButtons = buttons.size() == 4;
  return true;
}

StepSample OutsideSteps::FirstPage() {
  Rest();
  m_input.MoveTo(m_graphButtonX, m_graphButtonY);
  SleepMs(60);
  // The button's pressed look comes at once and the page may take longer than a step's still window to
  // follow; a second's stillness ends this step.
  StepSample sample = Watch([&] { m_input.Click(m_graphButtonX, m_graphButtonY); }, 1000.0, 20000.0);
  KeepShot(m_grab.View(), "first_page");
  if (!m_timeline.empty()) std::fprintf(stderr, "timeline first_page:%s\n", m_timeline.c_str());
  return sample;
}

bool OutsideSteps::FindTurn() { return FindPageButtons(); }

void OutsideSteps::PointAtTurn() {
  m_input.MoveTo(m_nextX, m_pageY);
  SleepMs(60);
}

void OutsideSteps::Turn() { m_input.Click(m_nextX, m_pageY); }

// The tabs and the page buttons, looked for again after a second's stillness while they are not found:
// on a busy machine a first page can rest longer than a step's still window before its last pixels.
bool OutsideSteps::FindTabsAndTurn() {
  Rest();
  for (int tries = 0; tries < 5; ++tries) {
    if (FindDocumentTabs() && FindTurn()) return true;
    Settle(1000.0);
  }
  return false;
}

void OutsideSteps::FirstTurn() {
  if (!FindTabsAndTurn()) {
    std::fprintf(stderr, "  the graph window's tab or page buttons were not found on the screen\n");
    return;
  }
  SleepMs(1000);
  PointAtTurn();
  Record("first_turn", Watch([&] { Turn(); }, kStillMs, 5000.0));
}

void OutsideSteps::RepeatedSteps(int repetitions) {
  if (!FindTabsAndTurn()) {
    std::fprintf(stderr, "  the graph window's tab or page buttons were not found on the screen\n");
    return;
  }
  TurnSteps(repetitions);
  TabBack(repetitions);
  HoverRows(3);
  ListKeys(repetitions);
}

void OutsideSteps::TurnSteps(int repetitions) {
  for (int i = 0; i < repetitions; ++i) {
    // A user who looked at the page for a second, then moved to 次頁 and clicked.
    Rest();
    SleepMs(1000);
    PointAtTurn();
    Record("turn_after_rest", Watch([&] { Turn(); }, kStillMs, 5000.0));
  }
  for (int i = 0; i < repetitions; ++i) {
    // A user tapping 次頁: the second click as soon as the first turn's page is on the screen (still for
    // 20 ms), the pointer on the button throughout.
    Rest();
    PointAtTurn();
    Watch([&] { Turn(); }, 20.0, 5000.0);
    Record("turn_after_turn", Watch([&] { Turn(); }, kStillMs, 5000.0));
  }
}

void OutsideSteps::TabBack(int repetitions) {
  for (int i = 0; i < repetitions; ++i) {
    // The list window's tab while the graph window is shown, then the graph window's tab again.
    m_input.MoveTo(m_listTabX, m_tabY);
    SleepMs(60);
    Record("graph_to_list_tab", Watch([&] { m_input.Click(m_listTabX, m_tabY); }, kStillMs, 5000.0));
    Rest();
    m_input.MoveTo(m_graphTabX, m_tabY);
    SleepMs(60);
    Record("tab_back", Watch([&] { m_input.Click(m_graphTabX, m_tabY); }, kStillMs, 5000.0));
  }
}

// PageDown in each of the list window's tabs, on the log list (the window's middle), from a row at the
// foot of the first page, so each key scrolls the rows by a page.
void OutsideSteps::ListKeys(int repetitions) {
  m_input.Click(m_listTabX, m_tabY);
  Rest();
  const Box band{0, m_tabsBottom, m_grab.Width() - 1, m_tabsBottom + S(50)};
  for (const ListTab& tab : kListTabs) {
    const auto icons = FindColourBlobs(m_grab.View(), tab.colour, 6, S(8), S(3), band);
    if (icons.empty()) {
      std::fprintf(stderr, "  the list tab %s was not found on the screen\n", tab.name);
      continue;
    }
    // A tab or a row pressed and released at once is not always taken (the tab is shown as chosen at the
    // next input, the row keeps the focus where it was); a hand holds the button a little.
    m_input.Click(icons.front().CentreX(), icons.front().CentreY(), 20);
    Rest();
    m_input.Click(m_grab.Width() / 2, m_grab.Height() * 7 / 10, 20);
    PageDowns(tab.name, repetitions);
  }
}

void OutsideSteps::PageDowns(const std::string& name, int repetitions) {
  m_input.Key(XK_Home);
  m_input.Key(XK_Next);
  Rest();
  for (int i = 0; i < repetitions; ++i) {
    StepSample sample = Watch([&] { m_input.Key(XK_Next); }, kStillMs, 1500.0);
    if (!sample.ok) {  // the list's end (the alarm tab's list is short): from the first page's foot again
      m_input.Key(XK_Home);
      m_input.Key(XK_Next);
      Rest();
      sample = Watch([&] { m_input.Key(XK_Next); }, kStillMs, 1500.0);
    }
    Record("pagedown_" + name, sample);
    Settle();
  }
}

// The pointer gliding down the date labels of the page shown, 11 moves to a row as a mouse sends them:
// the program's CPU time per row crossed.
void OutsideSteps::HoverRows(int repetitions) {
  m_input.Click(m_graphTabX, m_tabY);
  Rest();
  const PixelView view = m_grab.View();
  const int top = m_tabsBottom + S(200);
  const int bottom = m_grab.Height() - S(60);
  int left = -1;
  for (int x = S(5); x < S(300) && left < 0; ++x) {
    int dark = 0;
    for (int y = top; y < bottom; ++y) dark += IsText(view.At(x, y)) ? 1 : 0;
    if (dark >= S(20) && dark < (bottom - top) / 2) left = x;
  }
  if (left < 0) {
    std::fprintf(stderr, "  no date labels found on the graph\n");
    return;
  }
  const int x = left + S(20);
  std::vector<Box> rows;
  for (int y = top; y < bottom; ++y) {
    bool dark = false;
    for (int dx = -S(4); dx <= S(4) && !dark; ++dx) dark = IsText(view.At(x + dx, y));
    if (!dark) continue;
    if (!rows.empty() && y - rows.back().bottom <= S(3))
      rows.back().bottom = y;
    else
      rows.push_back({x, y, x, y});
  }
  std::erase_if(rows, [&](const Box& r) { return r.Height() < S(4); });
  if (rows.size() < 4) {
    std::fprintf(stderr, "  fewer than four date labels found on the graph\n");
    return;
  }
  for (int i = 0; i < repetitions; ++i)
    Glide(x, rows.front().top - S(6), rows.back().bottom, static_cast<int>(rows.size()));
  m_figures["hover_rows"] = static_cast<double>(rows.size());
}

// The CPU time from the first move to 30 ms after the last (before the program's rest timer, so drawing
// ahead is not counted), per row: as the step's frame and CPU figures.
void OutsideSteps::Glide(int x, int from, int to, int rows) {
  m_input.MoveTo(x, from);
  Settle();
  const pid_t serverPid = m_server.Pid();
  const double cpu = ProcessCpuMs(m_pid);
  const double serverCpu = serverPid > 0 ? ProcessCpuMs(serverPid) : 0.0;
  for (int y = from; y <= to; y += S(2)) {
    m_input.MoveTo(x, y);
    SleepMs(8);
  }
  SleepMs(30);
  StepSample sample;
  sample.ok = true;
  sample.cpuMs = sample.cpuLastMs = sample.frameMs = (ProcessCpuMs(m_pid) - cpu) / rows;
  if (serverPid > 0) sample.serverCpuLastMs = (ProcessCpuMs(serverPid) - serverCpu) / rows;
  m_samples["hover_cpu_per_row"].push_back(sample);
  Rest();
}

void OutsideSteps::NoteMemory(const std::string& name) {
  const ResidentParts parts = ProcessResidentParts(m_pid);
  m_figures["rss_" + name + "_MiB"] = parts.totalMiB;
  m_figures["rss_own_" + name + "_MiB"] = parts.ownMiB;
  m_figures["rss_shared_" + name + "_MiB"] = parts.sharedMiB;
  if (m_server.Pid() > 0) m_figures["x_rss_" + name + "_MiB"] = ProcessResidentParts(m_server.Pid()).totalMiB;
  const double pixmaps = m_server.ClientPixmapMiB(m_pid);
  if (pixmaps >= 0.0) m_figures["x_pixmaps_" + name + "_MiB"] = pixmaps;
}

void OutsideSteps::PageWalk(int pages) {
  if (!FindTabsAndTurn()) {
    std::fprintf(stderr, "  the page buttons were not found on the screen\n");
    return;
  }
  NoteMemory("first_page");
  int turned = 0;
  for (int i = 0; i < pages; ++i) turned += Watch([&] { Turn(); }, 20.0, 3000.0).ok ? 1 : 0;
  // Back by 1頁, found again now that it is not greyed.
  Rest();
  if (!FindPageButtons() || !m_bFirstPageButtons) {
    std::fprintf(stderr, "  1頁 was not found on the screen after the walk\n");
    return;
  }
  // The pointer stays on the button until the first page is on the screen: moved off at once, the
  // release can come to the toolbar away from the button, and the click does nothing.
  m_input.MoveTo(m_firstX, m_pageY);
  SleepMs(60);
  Watch([&] { m_input.Click(m_firstX, m_pageY); }, 300.0, 5000.0);
  Rest();
  Settle(1000.0);
  if (!FindPageButtons() || m_bFirstPageButtons) {
    std::fprintf(stderr, "  the walk did not come back to the first page\n");
    return;
  }
  m_figures["pages_turned"] = turned;
  NoteMemory("walked_back");
  AddMemoryGrowths(m_figures);
}
