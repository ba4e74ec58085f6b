/*
 * Carries out the show's waits and message pumping through Qt's event loop.
 */
#include "presentation/ui/qtshowclock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace presentation::ui {

void QtShowClock::Delay(int ms) {
  // A zero or negative wait, or one during shutdown, only pumps pending events once.
  if (ms <= 0 || QCoreApplication::closingDown()) {
    ProcessMessages();
    return;
  }
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

void QtShowClock::ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

}  // namespace presentation::ui
