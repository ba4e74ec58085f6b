#include "ui/qtbenchmain.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace bench::ui {

namespace {
ProcessStart process_start;
}

const ProcessStart& StartOfProcess() { return process_start; }

}  // namespace bench::ui

int main(int argc, char** argv) {
  auto& start = bench::ui::process_start;
  start.main_entered = bench::Clock::now();
  start.load_ms = bench::ProcessAgeMs();
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  start.application_ms = bench::MsSince(start.main_entered);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
