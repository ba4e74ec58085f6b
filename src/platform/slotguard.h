// Every slot that calls core code runs through RunGuarded: an exception becomes a message box
// with its text and the program goes on.
#pragma once

#include <functional>

namespace platform { class Ui; }

namespace platform {

void RunGuarded(Ui& ui, const std::function<void()>& fn);

}  // namespace platform
