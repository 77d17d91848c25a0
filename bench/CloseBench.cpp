// Closing a record book of 1,000, 10,000 and 20,000 entries once it has been opened and saved (nothing is
// left to write), or only opened (the totals of the open are written on close, as a user who looked and
// closed leaves them): the document goes with its entries and totals. The XDG home is the benchmark
// program's (DocumentBench.cpp).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "document/CSyuukeiData2Money.h"
#include "document/CTavimorDoc.h"
#include "document/QuietDocHost.h"
#include "platform/Archive.h"
#include "support/RecordBookGenerator.h"

namespace {

QuietDocHost g_closeHost;

// Args: entries, 1 when the book is saved before it is closed.
void BM_Close(benchmark::State& state) {
  const std::string path =
      (std::filesystem::temp_directory_path() /
       ("tavimor-close-" + std::to_string(getpid()) + "-" + std::to_string(state.range(0)) + ".car"))
          .string();
  {
    CTavimorDoc made(g_closeHost);
    recordbook::GeneratorOptions options;
    options.nEntries = static_cast<int>(state.range(0));
    if (!recordbook::RecordBookGenerator(options).WriteCarFile(made, path)) {
      state.SkipWithError("the book was not written");
      return;
    }
  }
  for (auto _ : state) {
    state.PauseTiming();
    auto doc = std::make_unique<CTavimorDoc>(g_closeHost);
    if (!doc->OnOpenDocument(path) || (state.range(1) == 1 && !doc->OnSaveDocument(path))) {
      state.SkipWithError("the book did not open or save");
      break;
    }
    state.ResumeTiming();
    doc.reset();
  }
  std::filesystem::remove(path);
}

BENCHMARK(BM_Close)
    ->ArgsProduct({{1000, 10000, 20000}, {1, 0}})
    ->ArgNames({"entries", "saved"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The bytes of the money totals file as the close of a book only opened makes them (the largest part
// of that close), without the open around it.
void BM_WriteMoneyTotals(benchmark::State& state) {
  CTavimorDoc doc(g_closeHost);
  recordbook::FillRecalculated(doc, static_cast<int>(state.range(0)));
  doc.RecalculateSyuukei();
  std::string buffer;
  for (auto _ : state) {
    CArchive ar;
    ar.UseBuffer(std::move(buffer));
    doc.m_pSyuukeiData2Money->Serialize(ar);
    buffer = ar.TakeBytes();
    benchmark::DoNotOptimize(buffer.data());
  }
}

BENCHMARK(BM_WriteMoneyTotals)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
