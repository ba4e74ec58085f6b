#include "platform/qt/screenfit.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <optional>

namespace platform::qt {

namespace {

struct Screen {
  QRect available;
  QMargins frame;
};

QMargins FrameOf(const QWidget& window) {
  const QRect outer = window.frameGeometry();
  const QRect inner = window.geometry();
  return {std::max(0, inner.left() - outer.left()), std::max(0, inner.top() - outer.top()),
          std::max(0, outer.right() - inner.right()), std::max(0, outer.bottom() - inner.bottom())};
}

// The free area of the screen `window` opens on, and the frame the window manager puts around
// it: known once the window has been shown; until then taken from a window on screen, which the
// window manager frames alike.
std::optional<Screen> ScreenOf(const QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return std::nullopt;
  QMargins frame = FrameOf(window);
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (!frame.isNull()) break;
    if (other != &window && other->isVisible() && !other->isFullScreen()) frame = FrameOf(*other);
  }
  return Screen{screen->availableGeometry(), frame};
}

}  // namespace

WindowPlace PlaceOnScreen(QSize wanted, QSize minimum, const QRect& available, const QMargins& frame) {
  const QSize room(std::max(1, available.width() - frame.left() - frame.right()),
                   std::max(1, available.height() - frame.top() - frame.bottom()));
  WindowPlace place;
  place.minimum = minimum.expandedTo(QSize(0, 0)).boundedTo(room);
  const QSize size = wanted.boundedTo(room).expandedTo(place.minimum);
  const int left = available.left() + (available.width() - (size.width() + frame.left() + frame.right())) / 2;
  const int top = available.top() + (available.height() - (size.height() + frame.top() + frame.bottom())) / 2;
  place.geometry = QRect(QPoint(left + frame.left(), top + frame.top()), size);
  return place;
}

void FitToScreen(QWidget& window, QSize wanted, QSize minimum) {
  const auto screen = ScreenOf(window);
  if (!screen) {
    if (!minimum.isEmpty()) window.setMinimumSize(minimum);
    window.resize(wanted);
    return;
  }
  // The window's own smallest size counts as its minimum when none is given.
  const QSize own = window.minimumSizeHint().expandedTo(window.minimumSize()).expandedTo(QSize(0, 0));
  const WindowPlace place = PlaceOnScreen(wanted, minimum.isEmpty() ? own : minimum, screen->available, screen->frame);
  if (!minimum.isEmpty() || place.minimum != own) window.setMinimumSize(place.minimum);
  window.setGeometry(place.geometry);
}

void FitFixedToScreen(QWidget& window, QSize wanted) {
  const auto screen = ScreenOf(window);
  if (!screen) {
    window.setFixedSize(wanted);
    return;
  }
  const WindowPlace place = PlaceOnScreen(wanted, {}, screen->available, screen->frame);
  window.setFixedSize(place.geometry.size());
  window.setGeometry(place.geometry);
}

}  // namespace platform::qt
