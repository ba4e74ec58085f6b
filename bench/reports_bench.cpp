// Report builds by the core: the document model of each report on a generated class, against
// the plain cost of appending the same items to a fresh document.
#include <benchmark/benchmark.h>

#include <string>

#include "benchclass.h"
#include "benchstats.h"

namespace {

void Build(benchmark::State& state, bench::Report report, int pupils) {
  auto c = bench::FetchClass(report, pupils);
  bench::Samples samples;
  int items = 0;
  for (auto _ : state) {
    classdata::ClassState work = c->fetched.state;
    auto start = bench::Clock::now();
    const auto built = bench::BuildReport(*c, work, TALVERIA_SOURCE_DIR);
    const double measured = bench::MsSince(start);
    if (!c->fetched.ui.messages.empty()) {
      state.SkipWithError(("the build failed: " + c->fetched.ui.messages.front()).c_str());
      break;
    }
    start = bench::Clock::now();
    const reportmodel::RichDocument contents = bench::ReplayDocument(built->Views().rvTop);
    const reportmodel::RichDocument document = bench::ReplayDocument(built->Views().RichView1);
    const double reference = bench::MsSince(start);
    items = document.ItemCount();
    benchmark::DoNotOptimize(contents.ItemCount());
    samples.Add(state, measured, reference);
  }
  samples.Report(state);
  // The document's size, so that a build that stopped early shows.
  state.counters["items"] = items;
}

const bool registered = [] {
  for (bench::Report report : bench::kReports)
    for (int pupils : bench::kPupilCounts) {
      const std::string name = "build/" + std::string(bench::ReportName(report)) + "/" + std::to_string(pupils);
      benchmark::RegisterBenchmark(name.c_str(), Build, report, pupils)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond)
          ->MinTime(1.0);
    }
  return true;
}();

}  // namespace
