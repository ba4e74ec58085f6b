/*
 * Pushes Qt's wait cursor on construction and pops it on destruction; nested scopes restore in
 * order.
 */
#include "platform/qt/busycursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace platform::qt {

BusyCursor::BusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

BusyCursor::~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }

}  // namespace platform::qt
