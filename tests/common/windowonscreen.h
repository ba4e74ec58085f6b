// Checks that a window fits the free area of the screen it is on, with the frame around it: its
// designed size where the area holds it, cut to the area where it does not.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWidget>
#include <QWindow>
#include <string>

namespace screentest {

inline QRect FreeArea(const QWidget& window) { return window.screen()->availableGeometry(); }

// Waits until the shown window is on screen, placed for the last time (see platform/qt/screenfit.h),
// as a window is long before the user opens the next one. At once offscreen; under a window
// manager once it has framed the window. The bound only ends a wait for a window never shown.
inline void WaitUntilOnScreen(const QWidget& window) {
  QElapsedTimer waited;
  waited.start();
  QApplication::processEvents();
  while (!(window.windowHandle() != nullptr && window.windowHandle()->isExposed()) && waited.elapsed() < 60000)
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
  QApplication::processEvents();
}

// The frame around a shown window (the offscreen platform draws one of 2 pixels).
inline QMargins FrameOf(const QWidget& window) {
  const QRect outer = window.frameGeometry();
  const QRect inner = window.geometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

// What the free area leaves for the window inside its frame.
inline QSize Room(const QWidget& window) {
  const QMargins frame = FrameOf(window);
  const QSize area = FreeArea(window).size();
  return {area.width() - frame.left() - frame.right(), area.height() - frame.top() - frame.bottom()};
}

// `designed`, each side cut to the room.
inline QSize Fitted(const QWidget& window, QSize designed) { return designed.boundedTo(Room(window)); }

inline std::string Text(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

// The window with its frame (title bar and close box) lies on the free area, and neither it nor
// its smallest size is larger than the room inside the frame, whatever its own layout asks for.
inline void ExpectWholeOnScreen(const QWidget& window) {
  const QRect area = FreeArea(window);
  const std::string name = window.metaObject()->className();
  EXPECT_TRUE(area.contains(window.frameGeometry())) << name << ": " << Text(window.frameGeometry()) << " on "
                                                      << Text(area);
  const QSize room = Room(window);
  EXPECT_LE(window.width(), room.width()) << name;
  EXPECT_LE(window.height(), room.height()) << name;
  EXPECT_LE(window.minimumWidth(), room.width()) << name;
  EXPECT_LE(window.minimumHeight(), room.height()) << name;
}

}  // namespace screentest
