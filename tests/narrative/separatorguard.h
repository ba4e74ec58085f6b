// Pins the decimal separator to '.' for one test and restores it afterwards.
#pragma once

#include "platform/numbertext.h"

namespace narrativetest {

struct PointSeparator {
  char saved = platform::DecimalSeparator();
  PointSeparator() { platform::SetDecimalSeparator('.'); }
  ~PointSeparator() { platform::SetDecimalSeparator(saved); }
};

}  // namespace narrativetest
