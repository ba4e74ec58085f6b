/*
 * Entry point of the Qt benchmarks. It records when the process reached main and how long
 * QApplication took. Unless QT_QPA_PLATFORM is already set, it points the offscreen platform at a
 * 1920 × 1080 screen. It then runs the registered benchmarks, which can read the timings through
 * StartOfProcess.
 */
#include "ui/qtbenchmain.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace bench::ui {

namespace {
// Written only by main before any benchmark runs; benchmarks read it through StartOfProcess.
ProcessStart process_start;
}

// The offscreen platform's own screen is 800 × 800, where report windows open smaller than
// users see them; the benchmarks give it a common desktop instead.
std::string DesktopScreenPlatform() {
  const std::string path = "/tmp/talveria-bench-screen.json";
  // If the file cannot be written, the config path is still returned.
  if (FILE* f = std::fopen(path.c_str(), "w")) {
    std::fputs(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
               R"( "logicalDpiX": 96, "logicalDpiY": 96, "dpr": 1}]})",
               f);
    std::fclose(f);
  }
  return "offscreen:configfile=" + path;
}

const ProcessStart& StartOfProcess() { return process_start; }

}  // namespace bench::ui

int main(int argc, char** argv) {
  auto& start = bench::ui::process_start;
  // Taken before anything else so application_ms covers the QApplication constructor alone.
  start.main_entered = bench::Clock::now();
  start.load_ms = bench::ProcessAgeMs();
  // An existing platform setting is kept.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", bench::ui::DesktopScreenPlatform().c_str(), 1);
  QApplication app(argc, argv);
  start.application_ms = bench::MsSince(start.main_entered);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
