#include "platform/qt/screenfit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <string>
#include <vector>

namespace platform::qt {

namespace {

std::string Text(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

}  // namespace

// The report windows' sizes on a desktop, on a 1366 × 768 laptop, at 150 % (1366 × 768 shows
// 911 × 512), beside a panel and inside a window manager's frame.
TEST(ScreenFit, PlaceOnScreen) {
  struct Case {
    const char* name;
    QSize wanted, minimum;
    QRect available;
    QMargins frame;
    QRect geometry;
    QSize fitted_minimum;
  };
  const std::vector<Case> cases = {
      {"fits: its size, centred", {1425, 880}, {}, {0, 0, 1920, 1080}, {}, {247, 100, 1425, 880}, {0, 0}},
      {"larger than a laptop", {1425, 880}, {}, {0, 0, 1366, 768}, {}, {0, 0, 1366, 768}, {0, 0}},
      {"smallest size taller than a laptop", {1290, 800}, {1290, 800}, {0, 0, 1366, 768}, {},
       {38, 0, 1290, 768}, {1290, 768}},
      {"a laptop at 150 %", {1290, 800}, {1290, 800}, {0, 0, 911, 512}, {}, {0, 0, 911, 512}, {911, 512}},
      {"beside a panel on the left and one at the top", {1290, 800}, {1290, 800}, {64, 27, 1302, 741}, {},
       {70, 27, 1290, 741}, {1290, 741}},
      {"inside a frame with a title bar", {1290, 800}, {1290, 800}, {0, 0, 1366, 768}, {1, 30, 1, 1},
       {38, 30, 1290, 737}, {1290, 737}},
      {"a smallest size larger than the wanted one", {300, 200}, {400, 100}, {0, 0, 1000, 1000}, {},
       {300, 400, 400, 200}, {400, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WindowPlace place = PlaceOnScreen(c.wanted, c.minimum, c.available, c.frame);
    EXPECT_EQ(Text(place.geometry), Text(c.geometry));
    EXPECT_EQ(place.minimum, c.fitted_minimum);
  }
}

// On the offscreen screen, beside a window already shown (whose frame tells what the window
// manager adds): a window larger than the screen stands wholly on its free area, frame included;
// one that fits keeps its size, centred; a fixed window is fixed at the size that fits.
TEST(ScreenFit, WindowsOpenWhollyOnTheScreen) {
  QMainWindow shown;
  shown.resize(200, 100);
  shown.show();
  QApplication::processEvents();
  const QRect area = shown.screen()->availableGeometry();

  QMainWindow large;
  FitToScreen(large, area.size() + QSize(300, 200), area.size() + QSize(100, 100));
  QMainWindow small;
  FitToScreen(small, {300, 200});
  QMainWindow fixed;
  FitFixedToScreen(fixed, area.size() + QSize(300, 0));
  for (QMainWindow* w : {&large, &small, &fixed}) w->show();
  QApplication::processEvents();

  EXPECT_TRUE(area.contains(large.frameGeometry())) << Text(large.frameGeometry()) << " on " << Text(area);
  EXPECT_LE(large.minimumWidth(), area.width());
  EXPECT_LE(large.minimumHeight(), area.height());
  EXPECT_EQ(small.size(), QSize(300, 200));
  EXPECT_LE((small.frameGeometry().center() - area.center()).manhattanLength(), 2);
  EXPECT_TRUE(area.contains(fixed.frameGeometry())) << Text(fixed.frameGeometry()) << " on " << Text(area);
  EXPECT_EQ(fixed.minimumSize(), fixed.maximumSize());
  EXPECT_LT(fixed.width(), area.width() + 300);
}

}  // namespace platform::qt
