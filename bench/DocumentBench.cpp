// Open, one edit and save of generated record books of 1,000, 10,000 and 20,000 entries, through the
// document's real paths: the open reads the .car file and recalculates the entries and all totals; an
// edit is one new entry of each kind through its editor, or the change of an existing one, with the whole
// change sequence; the save writes the file. Runs in a private XDG home, since the document writes its
// totals into the data folder.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/prctl.h>
#include <sys/resource.h>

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
#include "document/EditTeikiPages.h"
#include "document/QuietDocHost.h"
#include "platform/Profile.h"
#include "platform/Seams.h"
#include "records/CKyuuyu.h"
#include "records/CLog.h"
#include "support/RecordBookGenerator.h"

namespace {

namespace fs = std::filesystem;

// The editors' answers: a new entry of each kind on the newest entry's date and a little further on (a
// book kept up to date), and the change of an existing refuelling to the odometer and fuel amount in
// `change`. Everything else is quiet.
class BenchHost : public QuietDocHost {
 public:
  struct Change {
    int nOdometer = 0;
    int nNenryouKingaku = 0;
  };

  bool RunKyuuyuEditor(EditKyuuyuValues& v) override {
    if (!v.m_bShinki) {
      const int d = change.nNenryouKingaku - v.m_nNenryouKingaku;
      v.m_nOdometer = change.nOdometer;
      v.m_nNenryouKingaku += d;
      v.m_nNenryouKingakuKeihiKomi += d;
      v.m_nSyoukei += d;
      v.m_nGoukeiKingaku += d;
      return true;
    }
    v.m_strEventTitle = "給油";
    v.m_timeHiduke = date;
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

  bool RunSoukouEditor(EditSoukouValues& v) override {
    if (!v.m_bShinki) return false;
    v.m_strEventTitle = "通勤";
    v.m_timeNyuukoHiduke = date;
    v.m_timeSyukkoHiduke = CTavimorDoc::GetDateOnly(date);
    v.m_timeSyukkoJikan = date;
    v.m_timeNyuukoJikan = date;
    v.m_nOdometerSyukko = nOdometer - 30;
    v.m_nOdometerNyuuko = nOdometer;
    v.m_nKukanSoukouKyori = 30;
    v.m_nHeikinSoukouKyori = 30;
    v.m_iTenkou = 1;
    v.m_strMokutekiti = "会社";
    v.m_nMoneyLineCount = 1;
    v.m_aMoneyLineData[0].m_strSyumoku = "駐車場";
    v.m_aMoneyLineData[0].m_nGoukeiKingaku = 500;
    v.m_aMoneyLineData[0].m_nGoukeiKingakuKeihiKomi = 500;
    v.m_nMoneyGoukei = 500;
    return true;
  }

  // The maintenance of element type `wTeikiType` on the first of the generated book's spots of that type.
  bool RunTeikiWizard(EditTeikiPages& p) override {
    if (!p.m_aEventPage.m_bShinki) return false;
    const recordbook::Spot* spot = nullptr;
    for (const recordbook::Spot& s : recordbook::Spots())
      if (s.nElementType == wTeikiType) {
        spot = &s;
        break;
      }
    if (!spot) return false;
    const bool bSensya = wTeikiType == 50;
    EditTeikiEventPage& ev = p.m_aEventPage;
    ev.m_wLogElementType = wTeikiType;
    ev.m_wLogSyubetu = bSensya ? 203 : 200;
    ev.m_nTeikiSeibiFlg = bSensya ? 1 : 0;
    ev.m_nTeikiType = bSensya ? 1 : spot->nCategory;
    ev.m_timeHiduke = date;
    ev.m_nOdometer = nOdometer;
    ev.m_strEventTitle = bSensya ? "洗車" : "定期交換作業";
    p.m_aOilPage.m_strOilType = spot->name;
    p.m_aOilPage.m_wOilType = static_cast<WORD>(spot->nOilSyurui);
    p.m_aOilPage.m_fOilRyou = 4.0f;
    p.m_aSeibiPage.m_strSeibiKasyo = spot->name;
    p.m_aSeibiPage.m_fSuuryou = 1.0f;
    p.m_aSeibiPage.m_strShopName = "近所の整備工場";
    p.m_aAlarmPage.m_iAlarmSyubetu = spot->nAlarmSyubetu;
    p.m_aAlarmPage.m_nAlarmKyori = spot->nAlarmKyori;
    p.m_aAlarmPage.m_nAlarmKeihouSetteiKyori = nOdometer + spot->nAlarmKyori;
    p.m_aAlarmPage.m_nAlarmNen = spot->nAlarmTsuki / 12;
    p.m_aAlarmPage.m_nAlarmTuki = spot->nAlarmTsuki % 12;
    p.m_aMoneyPage.m_nMoneyLineCount = 1;
    CMoneyLineData& line = p.m_aMoneyPage.m_aMoneyLineData[0];
    line.m_strSyumoku = "部品";
    line.m_strHinmei = spot->name;
    line.m_nGoukeiKingaku = line.m_nGoukeiKingakuKeihiKomi = 3800;
    p.m_aMoneyPage.m_nMoneyGoukei = 3800;
    return true;
  }

  COleDateTime date;
  int nOdometer = 0;
  WORD wTeikiType = 2;
  Change change;
};

BenchHost g_host;
std::string g_root;  // the private XDG home, ending with "/"
int g_nMessages = 0;
int g_nExpectedQuestions = 0;  // the delete questions the run asks itself, answered OK and not counted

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

// The next new entry goes after every entry: on the newest one's date (a new entry goes after the others
// of its date) and further on than every reading.
void AimAfterNewest(const CTavimorDoc& doc) {
  int n = 0;
  for (const auto& pLog : doc.m_LogList) n = std::max(n, pLog->GetOdometer());
  g_host.nOdometer = n + 420;
  if (!doc.m_LogList.empty()) g_host.date = doc.m_LogList.back()->m_dtEventDate;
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

// One user edit with the whole change sequence: a new entry of one element type (through the driving or
// refuelling editor, else the maintenance wizard), or the change of an existing entry (type -1).
struct EditKind {
  const char* name;
  int nType;
};
constexpr EditKind kEditKinds[] = {{"driving", 0}, {"refuelling", 1}, {"oil", 2},    {"water", 3},
                                   {"air", 4},     {"rubber", 5},     {"bulb", 6},   {"filter", 7},
                                   {"solid", 8},   {"car wash", 50},  {"change", -1}};
constexpr int kEditKindCount = static_cast<int>(sizeof kEditKinds / sizeof kEditKinds[0]);

void InsertEntry(CTavimorDoc& doc, int nType) {
  if (nType == 0) {
    doc.OnLogNewSoukou();
  } else if (nType == 1) {
    doc.OnLogNewKyuuyu();
  } else {
    g_host.wTeikiType = static_cast<WORD>(nType);
    doc.OnLogNewTeiki();
  }
}

// Takes the new entry (the newest) out again through the document's delete, its question
// answered OK. False when the newest entry is not the one just made.
bool RemoveNewest(CTavimorDoc& doc) {
  if (doc.m_LogList.empty() || doc.m_LogList.back()->GetOdometer() != g_host.nOdometer) return false;
  g_nExpectedQuestions = 1;
  doc.DeleteLog(doc.m_LogList.size() - 1);
  return g_nExpectedQuestions == 0;
}

// A refuelling in the middle of the book whose reading can go one down and stay past the entry before it,
// and which keeps its place when changed (a changed entry goes after the others of its date).
CKyuuyu* MiddleRefuelling(CTavimorDoc& doc) {
  const auto& logs = doc.m_LogList;
  for (std::size_t i = logs.size() / 2; i + 1 < logs.size(); ++i)
    if (auto* k = dynamic_cast<CKyuuyu*>(logs[i].get()))
      if (k->m_nOdometer - 1 > logs[i - 1]->GetOdometer() && logs[i + 1]->m_dtEventDate > k->m_dtEventDate)
        return k;
  return nullptr;
}

// Changes the entry through its editor, wherever it stands now; false when it did not take the values.
bool ChangeEntry(CTavimorDoc& doc, CKyuuyu& entry, const BenchHost::Change& change) {
  g_host.change = change;
  for (std::size_t i = 0; i < doc.m_LogList.size(); ++i)
    if (doc.m_LogList[i].get() == &entry) {
      doc.EditLog2(FALSE, i);
      return entry.m_nOdometer == change.nOdometer &&
             entry.m_nNenryouGoukeiKingakuKonkai == change.nNenryouKingaku;
    }
  return false;
}

// Args: entries, the row of kEditKinds.
void BM_Edit(benchmark::State& state) {
  const EditKind& kind = kEditKinds[state.range(1)];
  state.SetLabel(kind.name);
  auto doc = OpenBook(static_cast<int>(state.range(0)));
  if (!doc) {
    state.SkipWithError("the book did not open");
    return;
  }
  AimAfterNewest(*doc);
  CKyuuyu* target = kind.nType < 0 ? MiddleRefuelling(*doc) : nullptr;
  if (kind.nType < 0 && !target) {
    state.SkipWithError("no refuelling to change");
    return;
  }
  const BenchHost::Change before =
      target ? BenchHost::Change{target->m_nOdometer, target->m_nNenryouGoukeiKingakuKonkai}
             : BenchHost::Change{};
  const BenchHost::Change after{before.nOdometer - 1, before.nNenryouKingaku + 120};
  // Every iteration must make the same edit on the same book, so the new entry is deleted again or the
  // change undone, untimed and through the document's own paths, which keep what it holds about its
  // entries true for the next edit.
  for (auto _ : state) {
    bool bDone = target ? ChangeEntry(*doc, *target, after) : (InsertEntry(*doc, kind.nType), true);
    state.PauseTiming();
    bDone = bDone && (target ? ChangeEntry(*doc, *target, before) : RemoveNewest(*doc));
    state.ResumeTiming();
    if (!bDone) {
      state.SkipWithError("the edit was not made or not undone");
      break;
    }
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
BENCHMARK(BM_Edit)
    ->ArgsProduct({{1000, 10000, 20000}, benchmark::CreateDenseRange(0, kEditKindCount - 1, 1)})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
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

// The page faults of this process so far that needed no reading from the disk (pages given at once by
// the kernel on request count too).
long MinorFaults() {
  struct rusage ru {};
  return getrusage(RUSAGE_SELF, &ru) == 0 ? ru.ru_minflt : -1;
}

// The processor time of this process so far, user and system, in ms: on a busy machine a figure of its
// own beside the wall-clock time.
double CpuMs() {
  struct rusage ru {};
  if (getrusage(RUSAGE_SELF, &ru) != 0) return -1.0;
  return (ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1000.0 +
         (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1000.0;
}

// Heap figures for finding where memory goes (TAVIMOR_BENCH_HEAP=1).
void PrintHeap(const char* when) {
  if (!std::getenv("TAVIMOR_BENCH_HEAP")) return;
  const struct mallinfo2 mi = mallinfo2();
  std::fprintf(stderr, "%s: heap %zu kB, in use %zu kB, free %zu kB, top %zu kB, mapped %zu kB\n", when,
               mi.arena / 1024, mi.uordblks / 1024, mi.fordblks / 1024, mi.keepcost / 1024, mi.hblkhd / 1024);
}

double MsSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// What a user gets after starting the program: one open in a fresh process (run by bench/first_open.sh
// several times), then one edit of each sort (a new drive, refuelling and oil change, and the change of
// an existing refuelling), a save and the close, with the resident memory after each step.
int OpenOnce(const std::string& path) {
  const long rssStart = ResidentKb();
  const long faultsStart = MinorFaults();
  const double cpuStart = CpuMs();
  auto t0 = std::chrono::steady_clock::now();
  auto doc = std::make_unique<CTavimorDoc>(g_host);
  if (!doc->OnOpenDocument(path)) return 1;
  const double open = MsSince(t0);
  const double openCpu = CpuMs() - cpuStart;
  const long openFaults = MinorFaults() - faultsStart;
  const long rssOpen = ResidentKb();
  PrintHeap("open");
  CKyuuyu* target = MiddleRefuelling(*doc);
  if (!target) return 1;
  const BenchHost::Change change{target->m_nOdometer - 1, target->m_nNenryouGoukeiKingakuKonkai + 120};
  double edits[4] = {};
  for (int i = 0; i < 4; ++i) {
    AimAfterNewest(*doc);
    t0 = std::chrono::steady_clock::now();
    if (i < 3)
      InsertEntry(*doc, i);
    else if (!ChangeEntry(*doc, *target, change))
      return 1;
    edits[i] = MsSince(t0);
  }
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
  std::printf(
      "rss_start_kb %ld open_ms %.2f open_cpu_ms %.2f open_faults %ld rss_open_kb %ld edit_soukou_ms %.2f "
      "edit_kyuuyu_ms %.2f "
      "edit_teiki_ms %.2f edit_change_ms %.2f rss_edit_kb %ld save_ms %.2f rss_save_kb %ld close_ms %.2f\n",
      rssStart, open, openCpu, openFaults, rssOpen, edits[0], edits[1], edits[2], edits[3], rssEdit, save,
      rssSave, close);
  return 0;
}

int main(int argc, char** argv) {
  // TAVIMOR_BENCH_NO_LARGE_PAGES=1: the kernel gives this process no large pages, as on a machine
  // where they are off.
  if (const char* off = std::getenv("TAVIMOR_BENCH_NO_LARGE_PAGES"); off && *off == '1')
    prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0);
  BenchHome home;
  platform::SetFatalHandler([](std::string_view text) {
    std::fprintf(stderr, "[fatal] %.*s\n", static_cast<int>(text.size()), text.data());
    std::abort();
  });
  // A message during a run means the book or the code is wrong: show the first few, count them all.
  platform::SetMessageHandler([](std::string_view text, int, int) {
    if (g_nExpectedQuestions > 0) {
      --g_nExpectedQuestions;
      return static_cast<int>(platform::IDOK);
    }
    if (++g_nMessages <= 5)
      std::fprintf(stderr, "[message box] %.*s\n", static_cast<int>(text.size()), text.data());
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
