// The slide show's waits. A wait keeps the window live: it handles pending window messages
// until the time has run out, so the show's buttons and keys act during it. Tests use
// FakeShowClock, whose waits take no time.
#pragma once

namespace presentation {

class ShowClock {
 public:
  virtual ~ShowClock() = default;
  // Waits `ms` milliseconds handling window messages; handles them at least once, also for
  // zero or less.
  virtual void Delay(int ms) = 0;
  // Handles the pending window messages and returns.
  virtual void ProcessMessages() = 0;
};

}  // namespace presentation
