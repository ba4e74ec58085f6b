/*
 * Builds the application with no splash pause and the source folder as program folder, then starts
 * it at construction. ui_ and http_ are declared before application_, so they exist first.
 */
#include "ui/startedprogram.h"

#include <chrono>

namespace bench::ui {

namespace {

app::ui::StartOptions NoPause() {
  app::ui::StartOptions options;
  options.splash_pause = std::chrono::milliseconds(0);
  options.program_folder = TALVERIA_SOURCE_DIR;
  return options;
}

}  // namespace

StartedProgram::StartedProgram() : application_(ui_, http_, NoPause()) { application_.Start(); }

}  // namespace bench::ui
