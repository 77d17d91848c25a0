// Open, one edit and save of generated record books of 1,000, 10,000 and 20,000 entries, through the
// document's real paths: the open reads the .car file and recalculates the entries and all totals; the
// edit adds one refuelling entry through the refuelling path and runs the whole change sequence; the save
// writes the file. Runs in a private XDG home, since the document writes its totals into the data folder.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "document/CTavimorDoc.h"
#include "document/DocEditorValues.h"
#include "document/QuietDocHost.h"
#include "platform/Profile.h"
#include "platform/Seams.h"
#include "records/CLog.h"
#include "support/RecordBookGenerator.h"

namespace {

namespace fs = std::filesystem;

// Answers the refuelling editor with a full tank further on than every entry; everything else is quiet.
class BenchHost : public QuietDocHost {
 public:
  bool RunKyuuyuEditor(EditKyuuyuValues& v) override {
    v.m_strEventTitle = "給油";
    v.m_nOdometer = nOdometer;
    v.m_bMantan = 1;
    v.m_strNenryouSyurui = "レギュラー";
    v.m_nNenryouTanka = 168;
    v.m_dKyuuyuRyou = 35.5;
    v.m_nNenryouKingaku = 5964;
    v.m_nSyoukei = 5964;
    v.m_nGoukeiKingaku = 5964;
    v.m_nNenryouKingakuKeihiKomi = 5964;
    v.m_nZeiModeNenryou = 2;
    v.m_strShopName = "駅前SS";
    return true;
  }

  int nOdometer = 0;
};

BenchHost g_host;
std::string g_root;  // the private XDG home, ending with "/"
int g_nMessages = 0;

// Each book is generated and saved once, the first time a benchmark asks for it.
const std::string& BookPath(int nEntries) {
  static std::map<int, std::string> paths;
  auto it = paths.find(nEntries);
  if (it != paths.end()) return it->second;
  const std::string path = g_root + "book-" + std::to_string(nEntries) + ".car";
  recordbook::GeneratorOptions options;
  options.nEntries = nEntries;
  CTavimorDoc doc(g_host);
  if (!recordbook::RecordBookGenerator(options).WriteCarFile(doc, path))
    throw std::runtime_error("cannot write " + path);
  return paths.emplace(nEntries, path).first->second;
}

std::unique_ptr<CTavimorDoc> OpenBook(int nEntries) {
  auto doc = std::make_unique<CTavimorDoc>(g_host);
  if (!doc->OnOpenDocument(BookPath(nEntries))) return nullptr;
  return doc;
}

int LargestOdometer(CTavimorDoc& doc) {
  int n = 0;
  for (const auto& pLog : doc.m_LogList) n = std::max(n, pLog->GetOdometer());
  return n;
}

void BM_Open(benchmark::State& state) {
  const int nEntries = static_cast<int>(state.range(0));
  BookPath(nEntries);
  for (auto _ : state) {
    auto doc = std::make_unique<CTavimorDoc>(g_host);
    if (!doc->OnOpenDocument(BookPath(nEntries))) {
      state.SkipWithError("the book did not open");
      break;
    }
    state.PauseTiming();
    doc.reset();  // closing is not part of the open
    state.ResumeTiming();
  }
}

void BM_Edit(benchmark::State& state) {
  auto doc = OpenBook(static_cast<int>(state.range(0)));
  if (!doc) {
    state.SkipWithError("the book did not open");
    return;
  }
  g_host.nOdometer = LargestOdometer(*doc) + 420;
  for (auto _ : state) {
    doc->OnLogNewKyuuyu();
    state.PauseTiming();
    // The new entry is today's, the newest: take it out again. The next edit recalculates everything.
    if (doc->m_LogList.empty() || doc->m_LogList.back()->GetOdometer() != g_host.nOdometer) {
      state.SkipWithError("the new entry is not the newest");
      break;
    }
    doc->m_LogList.pop_back();
    state.ResumeTiming();
  }
}

void BM_Recalculate(benchmark::State& state) {
  auto doc = OpenBook(static_cast<int>(state.range(0)));
  if (!doc) {
    state.SkipWithError("the book did not open");
    return;
  }
  for (auto _ : state) {
    doc->RecalculateLogs();
    doc->RecalculateSyuukei();
  }
}

void BM_Save(benchmark::State& state) {
  auto doc = OpenBook(static_cast<int>(state.range(0)));
  if (!doc) {
    state.SkipWithError("the book did not open");
    return;
  }
  const std::string path = g_root + "saved-" + std::to_string(state.range(0)) + ".car";
  for (auto _ : state)
    if (!doc->OnSaveDocument(path)) {
      state.SkipWithError("the book was not saved");
      break;
    }
}

#define BOOK_SIZES Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime()
BENCHMARK(BM_Open)->BOOK_SIZES;
BENCHMARK(BM_Edit)->BOOK_SIZES;
BENCHMARK(BM_Recalculate)->BOOK_SIZES;
BENCHMARK(BM_Save)->BOOK_SIZES;

// A private XDG home for the run, removed afterwards.
class BenchHome {
 public:
  BenchHome() {
    // bench/first_open.sh keeps one home over its runs, as a user's data folder stays between starts.
    if (const char* kept = std::getenv("TAVIMOR_BENCH_HOME")) {
      g_root = std::string(kept) + "/";
      m_bKeep = true;
    } else {
      g_root = MakeTempHome();
    }
    setenv("XDG_CONFIG_HOME", (g_root + "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (g_root + "data").c_str(), 1);
    platform::Profile::ResetForTest();
  }
  ~BenchHome() {
    if (m_bKeep) return;
    std::error_code ec;
    fs::remove_all(g_root, ec);
  }

 private:
  static std::string MakeTempHome() {
    std::string templ = (fs::temp_directory_path() / "tavimor-bench-XXXXXX").string();
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) throw std::runtime_error("mkdtemp failed");
    return std::string(buf.data()) + "/";
  }
  bool m_bKeep = false;
};

}  // namespace

// The resident memory of this process now, in kB (VmRSS), or -1.
long ResidentKb() {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return -1;
  char line[256];
  long kb = -1;
  while (std::fgets(line, sizeof line, f))
    if (std::sscanf(line, "VmRSS: %ld kB", &kb) == 1) break;
  std::fclose(f);
  return kb;
}

// Heap figures for finding where memory goes (TAVIMOR_BENCH_HEAP=1).
void PrintHeap(const char* when) {
  if (!std::getenv("TAVIMOR_BENCH_HEAP")) return;
  const struct mallinfo2 mi = mallinfo2();
  std::fprintf(stderr, "%s: heap %zu kB, in use %zu kB, free %zu kB, top %zu kB, mapped %zu kB\n", when, mi.arena / 1024,
               mi.uordblks / 1024, mi.fordblks / 1024, mi.keepcost / 1024, mi.hblkhd / 1024);
}

double MsSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// What a user gets after starting the program: one open in a fresh process (run by bench/first_open.sh
// several times), then one edit, a save and the close, with the resident memory after each step.
int OpenOnce(const std::string& path) {
  const long rssStart = ResidentKb();
  auto t0 = std::chrono::steady_clock::now();
  auto doc = std::make_unique<CTavimorDoc>(g_host);
  if (!doc->OnOpenDocument(path)) return 1;
  const double open = MsSince(t0);
  const long rssOpen = ResidentKb();
  PrintHeap("open");
  g_host.nOdometer = LargestOdometer(*doc) + 420;
  t0 = std::chrono::steady_clock::now();
  doc->OnLogNewKyuuyu();
  const double edit = MsSince(t0);
  const long rssEdit = ResidentKb();
  PrintHeap("edit");
  t0 = std::chrono::steady_clock::now();
  if (!doc->OnSaveDocument(g_root + "saved.car")) return 1;
  const double save = MsSince(t0);
  const long rssSave = ResidentKb();
  PrintHeap("save");
  t0 = std::chrono::steady_clock::now();
  doc.reset();
  const double close = MsSince(t0);
  std::printf("rss_start_kb %ld open_ms %.2f rss_open_kb %ld edit_ms %.2f rss_edit_kb %ld save_ms %.2f rss_save_kb %ld close_ms %.2f\n",
              rssStart, open, rssOpen, edit, rssEdit, save, rssSave, close);
  return 0;
}

int main(int argc, char** argv) {
  BenchHome home;
  platform::SetFatalHandler([](std::string_view text) {
    std::fprintf(stderr, "[fatal] %.*s\n", static_cast<int>(text.size()), text.data());
    std::abort();
  });
  // A message during a run means the book or the code is wrong: show the first few, count them all.
  platform::SetMessageHandler([](std::string_view text, int, int) {
    if (++g_nMessages <= 5) std::fprintf(stderr, "[message box] %.*s\n", static_cast<int>(text.size()), text.data());
    return static_cast<int>(platform::IDOK);
  });
  // bench/first_open.sh: "--make-book N path" writes a generated book, "--open-once path" opens it.
  if (argc == 4 && std::string(argv[1]) == "--make-book") {
    recordbook::GeneratorOptions options;
    options.nEntries = std::atoi(argv[2]);
    CTavimorDoc doc(g_host);
    return recordbook::RecordBookGenerator(options).WriteCarFile(doc, argv[3]) ? 0 : 1;
  }
  if (argc == 3 && std::string(argv[1]) == "--open-once") return OpenOnce(argv[2]) != 0 || g_nMessages > 0;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (g_nMessages > 0) std::fprintf(stderr, "%d message boxes during the run\n", g_nMessages);
  return g_nMessages > 0 ? 2 : 0;
}
