// The show's waits on Qt: a local event loop that a single-shot timer ends, so the window stays
// live (buttons, keys, menus, painting) while the show waits. No busy loop, no thread.
#pragma once

#include "presentation/showclock.h"

namespace presentation::ui {

class QtShowClock : public ShowClock {
 public:
  void Delay(int ms) override;
  void ProcessMessages() override;
};

}  // namespace presentation::ui
