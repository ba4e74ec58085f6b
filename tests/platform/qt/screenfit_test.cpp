#include "platform/qt/screenfit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWindow>
#include <QMainWindow>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QGuiApplication>
#include <QScreen>
#include <memory>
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
// 911 × 512), beside a panel and inside window managers' frames of several sizes; and a window
// opened where others already stand.
TEST(ScreenFit, PlaceOnScreen) {
  struct Case {
    const char* name;
    QSize wanted, minimum;
    QRect available;
    QMargins frame;
    std::vector<QPoint> taken;
    QRect geometry;
    QSize fitted_minimum;
    QSize kept{};  // the layout's minimum
  };
  const QRect laptop(0, 0, 1366, 768);
  const QMargins openbox(1, 20, 1, 5);
  const std::vector<Case> cases = {
      {"fits: its size, centred", {1425, 880}, {}, {0, 0, 1920, 1080}, {}, {}, {247, 100, 1425, 880}, {0, 0}},
      {"larger than a laptop", {1425, 880}, {}, laptop, {}, {}, {0, 0, 1366, 768}, {0, 0}},
      {"smallest size taller than a laptop", {1290, 800}, {1290, 800}, laptop, {}, {}, {38, 0, 1290, 768},
       {1290, 768}},
      {"a laptop at 150 %", {1290, 800}, {1290, 800}, {0, 0, 911, 512}, {}, {}, {0, 0, 911, 512}, {911, 512}},
      {"beside a panel on the left and one at the top", {1290, 800}, {1290, 800}, {64, 27, 1302, 741}, {}, {},
       {70, 27, 1290, 741}, {1290, 741}},
      {"inside a frame with a title bar", {1290, 800}, {1290, 800}, laptop, {1, 30, 1, 1}, {}, {38, 30, 1290, 737},
       {1290, 737}},
      {"a smallest size larger than the wanted one", {300, 200}, {400, 100}, {0, 0, 1000, 1000}, {}, {},
       {300, 400, 400, 200}, {400, 100}},
      // 1366 - 2 = 1364 wide, 768 - 25 = 743 high inside the frame.
      {"the slide show in a 20-pixel title bar on a laptop", {1100, 760}, {}, laptop, openbox, {},
       {133, 20, 1100, 743}, {0, 0}},
      {"the main window in it: its minimum cut, centred below the title bar", {1170, 730}, {1170, 715}, laptop,
       openbox, {}, {98, 26, 1170, 730}, {1170, 715}},
      // 1920 × 1080 at 150 % is 1280 × 720; a 30-pixel title bar leaves 1272 × 686.
      {"the main window at 150 % in a thick frame", {1170, 730}, {1170, 715}, {0, 0, 1280, 720}, {4, 30, 4, 4}, {},
       {55, 30, 1170, 686}, {1170, 686}},
      {"a frame larger than the area", {300, 200}, {300, 200}, {0, 0, 40, 30}, {30, 30, 30, 30}, {},
       {30, 30, 1, 1}, {1, 1}},
      // A second report of a shared key: a step (24, more than the 20-pixel title bar) lower and
      // to the right, its height cut by what the screen lacks below.
      {"a second window over the first", {1290, 800}, {1290, 800}, laptop, openbox, {{38, 20}},
       {62, 44, 1290, 719}, {1290, 719}},
      {"a third one", {1290, 800}, {1290, 800}, laptop, openbox, {{62, 44}, {38, 20}}, {86, 68, 1279, 695},
       {1279, 695}},
      // The slide show at 150 % below a report: a step down would leave its stage less than its
      // layout needs, and the panel below would cover the picture. It steps 10 down, 24 across.
      {"a step that would cut what the layout needs is shortened", {1000, 600}, {600, 590}, {0, 0, 1000, 600}, {},
       {{0, 0}}, {24, 10, 976, 590}, {600, 590}, {600, 590}},
      // The specialisation window (fixed) beside another: 13 pixels down, not 24 and 17 pixels shorter.
      {"a fixed window keeps its size and steps less far", {1214, 730}, {}, laptop, openbox, {{76, 26}},
       {100, 33, 1214, 730}, {0, 0}, {1214, 730}},
      // A third one beside two that could step down no further: the step it could take only to
      // the right, onto the second, is looked at where it would land, and it takes another.
      {"a third fixed window steps aside from a second that stepped only across", {1214, 727}, {}, laptop, {},
       {{76, 20}, {100, 41}, {124, 41}}, {148, 41, 1214, 727}, {0, 0}, {1214, 727}},
      {"a layout that needs less than the room leaves changes nothing", {1290, 800}, {1290, 800}, laptop, openbox,
       {{38, 20}}, {62, 44, 1290, 719}, {1290, 719}, {900, 600}},
      {"the step follows a thicker title bar", {400, 300}, {}, {0, 0, 1000, 1000}, {0, 40, 0, 0}, {{300, 370}},
       {340, 410, 400, 300}, {0, 0}},
      {"a window a whole step away stays", {1290, 800}, {1290, 800}, laptop, openbox, {{62, 20}},
       {38, 20, 1290, 743}, {1290, 743}},
      {"a window elsewhere on the screen stays", {400, 300}, {}, {0, 0, 1000, 1000}, {}, {{10, 10}},
       {300, 350, 400, 300}, {0, 0}},
      // Steps of 24 from 30: 54 is taken too, 78 lies past a third of 90: centred after all.
      {"no room left to step aside", {30, 30}, {}, {0, 0, 90, 90}, {}, {{30, 30}, {54, 54}}, {30, 30, 30, 30},
       {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WindowPlace place = PlaceOnScreen(c.wanted, c.minimum, c.available, c.frame, c.taken, c.kept);
    EXPECT_EQ(Text(place.geometry), Text(c.geometry));
    EXPECT_EQ(place.minimum, c.fitted_minimum);
  }
}

// Qt reports a scaled frame in whole pixels, rounded: at a fraction a side that has a frame is
// taken a pixel wider, so that the title bar is never cut by the rounding.
TEST(ScreenFit, FrameToLeave) {
  struct Case {
    const char* name;
    QMargins reported;
    double ratio;
    QMargins left;
  };
  const Case cases[] = {
      {"unscaled", {1, 20, 1, 5}, 1.0, {1, 20, 1, 5}},
      {"at 200 %", {1, 10, 1, 3}, 2.0, {1, 10, 1, 3}},
      {"at 150 %: 20 / 1.5 = 13.33 reported as 13", {1, 13, 1, 3}, 1.5, {2, 14, 2, 4}},
      {"at 125 %, a title bar only", {0, 16, 0, 0}, 1.25, {0, 17, 0, 0}},
      {"no frame at 150 %", {0, 0, 0, 0}, 1.5, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FrameToLeave(c.reported, c.ratio), c.left);
  }
}

namespace {

// Waits until queued window-system events (the expose of a shown window) are handled.
void Settle() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// Waits until `window` is on screen in its frame (a window manager frames it a little later)
// and stands still there. The bound only ends a wait for a window that is never framed; a busy
// machine may take seconds.
void SettleShown(const QWidget& window) {
  QElapsedTimer waited;
  waited.start();
  QRect last;
  int still = 0;
  while (waited.elapsed() < 60000 && still < 5) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    const bool framed = window.windowHandle() != nullptr && window.windowHandle()->isExposed() &&
                        window.frameGeometry() != window.geometry();
    still = framed && window.frameGeometry() == last ? still + 1 : 0;
    last = window.frameGeometry();
    QThread::msleep(10);
  }
}

// A window whose layout asks for `smallest`, from its first show on when `grows_when_shown`, as
// windows do that make their charts only when they are first shown.
class LaidOutWindow : public QWidget {
 public:
  LaidOutWindow(QSize smallest, bool grows_when_shown) : smallest_(smallest), grows_(grows_when_shown) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    inside_ = new QWidget(this);
    layout->addWidget(inside_);
    if (!grows_) inside_->setMinimumSize(smallest_);
  }

 protected:
  void showEvent(QShowEvent* event) override {
    QWidget::showEvent(event);
    if (grows_) inside_->setMinimumSize(smallest_);
  }

 private:
  QSize smallest_;
  bool grows_;
  QWidget* inside_;
};

}  // namespace

// On the offscreen screen, whose windows have a frame of 2 pixels once they exist: every window
// stands wholly on the free area, frame included, and its smallest size too, whether it asks for
// it, its layout does, or its layout does only in its show handler; one that fits keeps its size,
// centred; a fixed window is fixed at the size that fits.
TEST(ScreenFit, WindowsOpenWhollyOnTheScreen) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const QSize larger = area.size() + QSize(300, 200);
  QMainWindow asks;
  FitToScreen(asks, larger, area.size() + QSize(100, 100));
  LaidOutWindow laid_out(larger, false);
  FitToScreen(laid_out, {300, 200});
  LaidOutWindow grows(larger, true);
  FitToScreen(grows, {300, 200});
  QMainWindow small;
  FitToScreen(small, {300, 200});
  QMainWindow fixed;
  FitFixedToScreen(fixed, area.size() + QSize(300, 0));
  const std::vector<QWidget*> windows = {&asks, &laid_out, &grows, &small, &fixed};
  // One by one, each alone on the screen when it is made and shown, as the main window is at
  // start-up.
  for (QWidget* w : windows) {
    w->show();
    Settle();
    SCOPED_TRACE(Text(w->frameGeometry()));
    EXPECT_FALSE(w->frameGeometry() == w->geometry());  // framed
    EXPECT_TRUE(area.contains(w->frameGeometry())) << Text(w->frameGeometry()) << " on " << Text(area);
    const QSize room = area.size() - QSize(w->frameGeometry().width() - w->width(),
                                           w->frameGeometry().height() - w->height());
    EXPECT_LE(w->width(), room.width());
    EXPECT_LE(w->height(), room.height());
    EXPECT_LE(w->minimumWidth(), room.width());
    EXPECT_LE(w->minimumHeight(), room.height());
    w->hide();
  }
  EXPECT_EQ(small.size(), QSize(300, 200));
  EXPECT_LE((small.frameGeometry().center() - area.center()).manhattanLength(), 2);
  EXPECT_EQ(fixed.minimumSize(), fixed.maximumSize());
  EXPECT_LT(fixed.width(), area.width() + 300);
}

// Two windows of one size open one a step lower and to the right of the other, not on top of it.
TEST(ScreenFit, ASecondWindowOpensBesideTheFirst) {
  QMainWindow first;
  FitToScreen(first, {300, 200});
  first.show();
  Settle();
  QMainWindow second;
  FitToScreen(second, {300, 200});
  second.show();
  Settle();
  EXPECT_EQ(second.pos() - first.pos(), QPoint(kCascadeStep, kCascadeStep));
  EXPECT_EQ(second.size(), QSize(300, 200));
}


// Windows that open one over another on a screen with little room below them: each steps aside
// only as far as it can keep what it needs (a fixed window its size, one whose layout asks for a
// smallest size that size), and stands whole on the screen.
TEST(ScreenFit, ACascadeOnAShortScreenKeepsWhatEachWindowNeeds) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  // Nearly the screen's height, inside a title bar of up to 20 pixels: a whole step down would
  // leave less than that.
  const QSize wanted(area.width() / 2, area.height() - 40);
  const QSize smallest = wanted - QSize(0, 4);
  for (const bool fixed : {false, true}) {
    SCOPED_TRACE(fixed ? "a fixed size" : "a layout's smallest size");
    QMainWindow first;
    FitToScreen(first, wanted);
    first.show();
    SettleShown(first);
    std::vector<std::unique_ptr<QWidget>> windows;
    for (int i = 0; i < 2; ++i) {
      const QWidget& before = windows.empty() ? static_cast<const QWidget&>(first) : *windows.back();
      if (fixed) {
        windows.push_back(std::make_unique<QMainWindow>());
        FitFixedToScreen(*windows.back(), wanted);
      } else {
        windows.push_back(std::make_unique<LaidOutWindow>(smallest, false));
        FitToScreen(*windows.back(), wanted);
      }
      QWidget& w = *windows.back();
      w.show();
      SettleShown(w);
      SCOPED_TRACE(Text(w.frameGeometry()));
      EXPECT_TRUE(area.contains(w.frameGeometry())) << Text(w.frameGeometry()) << " on " << Text(area);
      if (fixed) {
        EXPECT_EQ(w.size(), wanted);
        EXPECT_EQ(w.minimumSize(), wanted);
        EXPECT_EQ(w.maximumSize(), wanted);
      } else {
        EXPECT_GE(w.height(), smallest.height());
        EXPECT_GE(w.minimumHeight(), smallest.height());
      }
      // Still aside: a whole step to the right, and down as far as the room allows.
      const int step = w.geometry().top() - w.frameGeometry().top();
      EXPECT_EQ(w.x() - before.x(), std::max(kCascadeStep, step));
      EXPECT_GE(w.y(), before.y());
      EXPECT_LT(w.y() - before.y(), std::max(kCascadeStep, step));
    }
  }
}

}  // namespace platform::qt
