/*
 * Runs fn. Any exception escaping it becomes an info message: its what() text, or a fixed text for
 * non-standard exceptions.
 */
#include "platform/slotguard.h"

#include <exception>

#include "platform/ui.h"

namespace platform {

void RunGuarded(Ui& ui, const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    ui.InfoMessage(e.what());
  } catch (...) {
    ui.InfoMessage("Неизвестная ошибка");
  }
}

}  // namespace platform
