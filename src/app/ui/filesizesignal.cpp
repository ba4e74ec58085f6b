/*
 * Sets SIGXFSZ to be ignored, so oversized writes fail instead.
 */
#include "app/ui/filesizesignal.h"

#include <csignal>

namespace app::ui {

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace app::ui
