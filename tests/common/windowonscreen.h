// Checks that a window fits the free area of the screen it is on: its designed size where the
// area holds it, cut to the area where it does not.
#pragma once

#include <gtest/gtest.h>

#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWidget>

namespace screentest {

inline QRect FreeArea(const QWidget& window) { return window.screen()->availableGeometry(); }

// `designed`, each side cut to the free area's.
inline QSize Fitted(const QWidget& window, QSize designed) { return designed.boundedTo(FreeArea(window).size()); }

// The window is no larger than the free area, its smallest size neither, and its top left corner
// (where the menu begins) lies on it. (Where it stands exactly depends on the frame the window
// manager adds, which a window opened while no other is on screen cannot know.)
inline void ExpectWholeOnScreen(const QWidget& window) {
  const QRect area = FreeArea(window);
  EXPECT_TRUE(area.contains(window.frameGeometry().topLeft()));
  EXPECT_LE(window.width(), area.width());
  EXPECT_LE(window.height(), area.height());
  EXPECT_LE(window.minimumWidth(), area.width());
  EXPECT_LE(window.minimumHeight(), area.height());
}

}  // namespace screentest
