// Start-up: from the start of the process to the main window shown, the splash pause skipped;
// against a bare window with one entry field shown the same way. One start per process:
// tools/bench runs each case in fresh processes, alternately, and takes the medians.
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "benchstats.h"
#include "online/ui/formreaportonline.h"
#include "ui/qtbenchmain.h"
#include "ui/startedprogram.h"

namespace {

// Shown: the window system has exposed it (bounded, in case it never does).
bool WaitExposed(QWidget* window) {
  for (int i = 0; i < 2000; ++i) {
    QApplication::processEvents();
    if (window->windowHandle() != nullptr && window->windowHandle()->isExposed()) return true;
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  return false;
}

// From exec to now: loading, the QApplication, then the window.
void Report(benchmark::State& state, bool shown) {
  const bench::ui::ProcessStart& start = bench::ui::StartOfProcess();
  const double ms = start.load_ms + bench::MsSince(start.main_entered);
  if (!shown) state.SkipWithError("the window was never shown");
  state.SetIterationTime(ms / 1000);
  state.counters["ms"] = ms;
  state.counters["load_ms"] = start.load_ms;
  state.counters["qapp_ms"] = start.application_ms;
  state.counters["peak_MiB"] = bench::ProcStatusMiB("VmHWM");
}

void Program(benchmark::State& state) {
  for (auto _ : state) {
    bench::ui::StartedProgram program;
    Report(state, WaitExposed(program.Application().MainWindow()));
  }
}

void Bare(benchmark::State& state) {
  for (auto _ : state) {
    QMainWindow window;
    window.setCentralWidget(new QLineEdit(&window));
    window.resize(1170, 730);
    window.show();
    Report(state, WaitExposed(&window));
  }
}

BENCHMARK(Program)->Name("startup/program")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Bare)->Name("startup/bare")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
