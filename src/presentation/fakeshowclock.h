// A ShowClock for tests: waits take no time, only add up; actions queued for the n-th wait run
// inside it, as a user's click would.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "presentation/showclock.h"

namespace presentation {

class FakeShowClock : public ShowClock {
 public:
  std::vector<int> delays;            // every wait asked for, in order
  long long elapsed = 0;              // their sum (negative waits count as 0)
  int messages = 0;                   // message passes outside waits
  std::map<int, std::function<void()>> during_delay;  // by the wait's index (0-based)
  std::function<void()> on_delay;     // runs at the start of every wait
  std::function<void()> on_messages;  // runs at every message pass outside waits

  void Delay(int ms) override {
    const int index = static_cast<int>(delays.size());
    delays.push_back(ms);
    elapsed += ms > 0 ? ms : 0;
    if (on_delay) on_delay();
    const auto found = during_delay.find(index);
    if (found != during_delay.end()) {
      auto action = found->second;
      during_delay.erase(found);
      action();
    }
  }
  void ProcessMessages() override {
    ++messages;
    if (on_messages) on_messages();
  }
};

}  // namespace presentation
