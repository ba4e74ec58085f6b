// The busy cursor over every window of the program while a long call (a download) runs on the
// window thread; the cursor before it comes back when the scope ends, whichever way it ends.
#pragma once

namespace platform::qt {

class BusyCursor {
 public:
  BusyCursor();
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace platform::qt
