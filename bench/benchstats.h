// What every benchmark reports: the measured path and a plain reference timed in the same
// iteration, so that a busy machine slows both and their ratio stays put; and the process's
// memory as /proc reports it.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string_view>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start);
double Median(std::vector<double> values);

// Per-iteration times of the measured path and of its reference.
class Samples {
 public:
  // Also hands `measured_ms` to the framework as the iteration's (manual) time.
  void Add(benchmark::State& state, double measured_ms, double reference_ms);
  // Counters: ms and ref_ms (medians), ratio (median of the iterations' ratios) and first_ms
  // (the first iteration, which in a fresh process pays for what later ones find warm).
  void Report(benchmark::State& state) const;
  size_t Count() const { return measured_.size(); }

 private:
  std::vector<double> measured_;
  std::vector<double> reference_;
};

// How long ago the process was started (exec, loading included), in ms; /proc counts in clock
// ticks, so this moves in 10 ms steps.
double ProcessAgeMs();

// A field of /proc/self/status in MiB ("VmRSS": now, "VmHWM": the peak); 0 when unreadable.
double ProcStatusMiB(std::string_view field);

}  // namespace bench
