// Report windows (offscreen): open to laid out, and printing to PDF, each against the same
// text shown or printed plain; and the memory of the program after one or ten reports have been
// read through screen by screen. Run each case in a fresh process (tools/bench does): then the
// first open or print pays what a user's first one pays, and memory does not pile up.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "benchclass.h"
#include "benchstats.h"
#include "callgrindzone.h"
#include "ui/reportwindows.h"
#include "ui/startedprogram.h"

namespace {

using bench::Report;

// Opens or prints per case: few, since a 99-pupil report prints for seconds. Under callgrind
// (instructions counted) two of each: the second is counted as the repeat.
constexpr int kRuns = 5;
const int kOpens = bench::CallgrindZone::Counting() ? 2 : kRuns;
const int kPrints = bench::CallgrindZone::Counting() ? 2 : kRuns;

bool BuildFailed(benchmark::State& state, const bench::BenchClass& c) {
  if (c.fetched.ui.messages.empty()) return false;
  state.SkipWithError(("the report failed: " + c.fetched.ui.messages.front()).c_str());
  return true;
}

void Layout(benchmark::State& state, Report report, int pupils) {
  auto c = bench::FetchClass(report, pupils);
  bench::Samples samples;
  for (auto _ : state) {
    classdata::ClassState work = c->fetched.state;
    const auto start = bench::Clock::now();
    bench::ui::OpenedReport opened;
    {
      bench::CallgrindZone zone(samples.Count() == 0 ? "layout-first" : samples.Count() == 1 ? "layout-repeat" : nullptr);
      opened = bench::ui::OpenReport(*c, work);
    }
    const double measured = bench::MsSince(start);
    if (BuildFailed(state, *c)) break;
    const double reference = bench::ui::PlainLayoutMs(bench::ui::DocumentText(*opened.window),
                                                      bench::ui::DocumentViewSize(*opened.window));
    samples.Add(state, measured, reference);
  }
  samples.Report(state);
}

// How much narrower a window is made: a drag of its edge that narrows the document's tables.
constexpr int kNarrower = 160;

// The window opened, then made kNarrower pixels narrower and wide again, as a user drags its
// edge: each width laid out whole. Against a plain browser of the document's text resized alike.
void Resize(benchmark::State& state, Report report, int pupils) {
  auto c = bench::FetchClass(report, pupils);
  const bench::ui::OpenedReport opened = bench::ui::OpenReport(*c, c->fetched.state);
  if (BuildFailed(state, *c)) return;
  reportdoc::ui::ReportWindow& window = *opened.window;
  const QSize wide = window.size();
  const QSize narrow(wide.width() - kNarrower, wide.height());
  const QString text = bench::ui::DocumentText(window);
  const QSize view = bench::ui::DocumentViewSize(window);
  bench::Samples samples;
  for (auto _ : state) {
    // The second: the first narrowing measures what the open did not need yet.
    const bool counted = samples.Count() == 1;
    const auto start = bench::Clock::now();
    {
      bench::CallgrindZone zone(counted ? "resize-narrower" : nullptr);
      bench::ui::ResizeUntilLaidOut(window, narrow);
    }
    {
      bench::CallgrindZone zone(counted ? "resize-wider" : nullptr);
      bench::ui::ResizeUntilLaidOut(window, wide);
    }
    const double measured = bench::MsSince(start);
    samples.Add(state, measured, bench::ui::PlainResizeMs(text, view, kNarrower));
  }
  samples.Report(state);
}

// The first print right after the window opened, as a user's first "Печать"; then repeat prints,
// each beside the floor: the document's plain text printed and its chart pictures written to a
// PDF with no layout (what any print of the report has to do at least).
void Print(benchmark::State& state, Report report, int pupils) {
  auto c = bench::FetchClass(report, pupils);
  const bench::ui::OpenedReport opened = bench::ui::OpenReport(*c, c->fetched.state);
  if (BuildFailed(state, *c)) return;
  const QString text = bench::ui::DocumentText(*opened.window);
  QTemporaryDir dir(QDir::tempPath() + "/bench-print-XXXXXX");
  const QString report_pdf = dir.filePath("report.pdf");
  const QString plain_pdf = dir.filePath("plain.pdf");
  const QString pictures_pdf = dir.filePath("pictures.pdf");
  bool printed = false;
  auto start = bench::Clock::now();
  {
    bench::CallgrindZone zone("print-first");
    printed = opened.print_to_pdf(report_pdf);
  }
  const double first_ms = bench::MsSince(start);
  const std::vector<bench::ui::ChartPicture> pictures = bench::ui::ChartPicturesOf(*opened.window);
  std::vector<double> floors;
  bench::Samples samples;
  for (auto _ : state) {
    if (!printed) {
      state.SkipWithError("the PDF was not written");
      break;
    }
    // The second: the first replays of the pictures read them in once.
    const bool counted = samples.Count() == 1;
    start = bench::Clock::now();
    {
      bench::CallgrindZone zone(counted ? "print-repeat" : nullptr);
      printed = opened.print_to_pdf(report_pdf);
    }
    const double measured = bench::MsSince(start);
    double floor = 0;
    {
      bench::CallgrindZone zone(counted ? "print-floor" : nullptr);
      floor = bench::ui::PlainPrintMs(text, plain_pdf) + bench::ui::PicturesPdfMs(pictures, pictures_pdf);
    }
    floors.push_back(floor);
    samples.Add(state, measured, floor);
  }
  samples.Report(state);
  state.counters["first_ms"] = first_ms;
  state.counters["floor_ms"] = bench::Median(floors);
  state.counters["first_ratio"] = first_ms / bench::Median(floors);
  state.counters["charts"] = static_cast<double>(pictures.size());
  state.counters["pdf_KiB"] = static_cast<double>(QFileInfo(report_pdf).size()) / 1024;
}

// The program as started (every window of the run made, the splash pause skipped), then
// `count` windows of the report opened and read through; they stay open, as in the program.
void Memory(benchmark::State& state, Report report, int pupils, int count) {
  const bench::ui::StartedProgram program;
  QApplication::processEvents();
  auto c = bench::FetchClass(report, pupils);
  const double base = bench::ProcStatusMiB("VmRSS");
  std::vector<bench::ui::OpenedReport> windows;
  int screens = 0;
  for (auto _ : state) {
    const auto start = bench::Clock::now();
    for (int i = 0; i < count; ++i) {
      windows.push_back(bench::ui::OpenReport(*c, c->fetched.state));
      if (BuildFailed(state, *c)) return;
      screens += bench::ui::PaintEveryScreen(*windows.back().window);
    }
    state.SetIterationTime(bench::MsSince(start) / 1000);
  }
  state.counters["base_MiB"] = base;
  state.counters["rss_MiB"] = bench::ProcStatusMiB("VmRSS");
  state.counters["peak_MiB"] = bench::ProcStatusMiB("VmHWM");
  state.counters["screens"] = screens;
}

const bool registered = [] {
  for (Report report : bench::kReports)
    for (int pupils : bench::kPupilCounts) {
      const std::string tail = "/" + std::string(bench::ReportName(report)) + "/" + std::to_string(pupils);
      benchmark::RegisterBenchmark(("layout" + tail).c_str(), Layout, report, pupils)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond)
          ->Iterations(kOpens);
      benchmark::RegisterBenchmark(("resize" + tail).c_str(), Resize, report, pupils)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond)
          ->Iterations(kOpens);
      benchmark::RegisterBenchmark(("print" + tail).c_str(), Print, report, pupils)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond)
          ->Iterations(kPrints);
      for (const auto& [name, count] : {std::pair{"one", 1}, std::pair{"ten", 10}})
        benchmark::RegisterBenchmark(("memory/" + std::string(name) + tail).c_str(), Memory, report, pupils, count)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
  return true;
}();

}  // namespace
