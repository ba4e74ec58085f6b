/*
 * Timing and /proc readers shared by the benchmarks. Samples gathers a measured and a reference
 * time per iteration through Add, and Report turns them into medians once the loop ends.
 * ProcessAgeMs and ProcStatusMiB read the process's age and memory from /proc.
 */
#include "benchstats.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace bench {

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes a copy so sorting leaves the caller's order alone; {3,1,2} gives 2, {1,2,3,4} gives 2.5.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t mid = values.size() / 2;
  return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

void Samples::Add(benchmark::State& state, double measured_ms, double reference_ms) {
  // The framework takes seconds, so 40 ms becomes 0.04.
  state.SetIterationTime(measured_ms / 1000);
  measured_.push_back(measured_ms);
  reference_.push_back(reference_ms);
}

void Samples::Report(benchmark::State& state) const {
  if (measured_.empty()) return;
  std::vector<double> ratios;
  for (size_t i = 0; i < measured_.size(); ++i)
    if (reference_[i] > 0) ratios.push_back(measured_[i] / reference_[i]);
  state.counters["ms"] = Median(measured_);
  state.counters["ref_ms"] = Median(reference_);
  state.counters["ratio"] = Median(ratios);
  state.counters["first_ms"] = measured_.front();
}

double ProcessAgeMs() {
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The command name may hold blanks and parentheses; the fields after it are plain. The
  // start time is field 22, the 20th after the name.
  const size_t name_end = text.rfind(')');
  // No ')' means the file could not be read, so the age is 0.
  if (name_end == std::string::npos) return 0;
  std::istringstream fields(text.substr(name_end + 1));
  std::string field;
  // After 20 reads, `field` holds the start time in clock ticks since boot.
  for (int i = 0; i < 20; ++i) fields >> field;
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  // With 100 ticks a second, 250 ticks is a start 2.5 s after boot.
  const double started_s = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
  return (static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9 - started_s) * 1000;
}

double ProcStatusMiB(std::string_view field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // The name must be followed directly by ':', so a longer field that shares the prefix is
    // skipped; "VmRSS:  2048 kB" gives 2.
    if (!line.starts_with(field) || line.size() <= field.size() || line[field.size()] != ':') continue;
    std::istringstream rest(line.substr(field.size() + 1));
    double kib = 0;
    rest >> kib;
    return kib / 1024;
  }
  return 0;
}

}  // namespace bench
