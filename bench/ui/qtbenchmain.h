// The entry of the Qt benchmark programs: a QApplication on the offscreen platform (unless a
// display is chosen), then the benchmarks the command line selects.
#pragma once

#include <string>

#include "benchstats.h"

namespace bench::ui {

struct ProcessStart {
  double load_ms = 0;              // from exec to main (libraries loaded), in 10 ms steps
  Clock::time_point main_entered;  // then main: the QApplication is made first
  double application_ms = 0;       // how long that took
};
const ProcessStart& StartOfProcess();
// The offscreen platform with a 1920 × 1080 screen.
std::string DesktopScreenPlatform();

}  // namespace bench::ui
