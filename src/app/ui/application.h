#pragma once

namespace app::ui {

// Starts the program and runs its message loop; returns the exit code.
int RunApplication(int argc, char** argv);

}  // namespace app::ui
