// Instruction counts of one stretch of a benchmark, for a machine too busy for stable times.
// Under `valgrind --tool=callgrind --instr-atstart=no` each zone is counted alone and dumped
// under its name (tools/bench reads the dumps); in a plain run a zone does nothing.
#pragma once

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define RUNNING_ON_VALGRIND 0
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name) (void)(name)
#endif

namespace bench {

class CallgrindZone {
 public:
  // A zone without a name counts nothing.
  explicit CallgrindZone(const char* name) : name_(name) {
    if (name_ == nullptr) return;
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
  }
  ~CallgrindZone() {
    if (name_ == nullptr) return;
    CALLGRIND_DUMP_STATS_AT(name_);
    CALLGRIND_STOP_INSTRUMENTATION;
  }
  CallgrindZone(const CallgrindZone&) = delete;
  CallgrindZone& operator=(const CallgrindZone&) = delete;

  // Under valgrind a run is slow and its counts do not vary: one run is enough.
  static bool Counting() { return RUNNING_ON_VALGRIND != 0; }

 private:
  const char* name_;
};

}  // namespace bench
