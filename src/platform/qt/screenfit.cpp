#include "platform/qt/screenfit.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform::qt {

namespace {

QMargins ReportedFrame(const QWidget& window) {
  const QRect outer = window.frameGeometry();
  const QRect inner = window.geometry();
  return {std::max(0, inner.left() - outer.left()), std::max(0, inner.top() - outer.top()),
          std::max(0, outer.right() - inner.right()), std::max(0, outer.bottom() - inner.bottom())};
}

// Another window of the program that the user sees: a window or a dialog, not a menu, a tip or
// the splash.
bool IsOtherShownWindow(const QWidget& other, const QWidget& window) {
  if (&other == &window || !other.isWindow() || !other.isVisible() || other.isFullScreen() || other.isMinimized())
    return false;
  const Qt::WindowType type = other.windowType();
  return type == Qt::Window || type == Qt::Dialog;
}

// Places its window on the screen when it is made, first shown and first on screen.
class Fitter : public QObject {
 public:
  static constexpr const char* kName = "talveria-screen-fit";

  explicit Fitter(QWidget& window) : QObject(&window), window_(window) {
    setObjectName(kName);
    window_.installEventFilter(this);
  }

  void Set(QSize wanted, QSize minimum, bool fixed) {
    wanted_ = wanted;
    minimum_ = minimum;
    fixed_ = fixed;
  }

  void Fit();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
  QSize wanted_;
  QSize minimum_;
  bool fixed_ = false;
  // The smallest size this fitter gave the window, to tell it from the window's own.
  QSize set_minimum_{-1, -1};
  bool shown_ = false;
  QPointer<QWindow> handle_;
};

void Fitter::Fit() {
  const QScreen* screen = window_.screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) {
    if (fixed_) {
      window_.setFixedSize(wanted_);
    } else {
      if (!minimum_.isEmpty()) window_.setMinimumSize(minimum_);
      window_.resize(wanted_);
    }
    return;
  }
  // The window's own frame once it has one; until then that of a window on screen, which the
  // window manager frames alike.
  QMargins frame = ReportedFrame(window_);
  std::vector<QPoint> taken;
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (!IsOtherShownWindow(*other, window_)) continue;
    if (frame.isNull()) frame = ReportedFrame(*other);
    taken.push_back(other->geometry().topLeft());
  }
  frame = FrameToLeave(frame, screen->devicePixelRatio());

  if (fixed_) {
    // A fixed window has no smaller size to give: short of room it steps less far, or not at all.
    const WindowPlace place = PlaceOnScreen(wanted_, {}, screen->availableGeometry(), frame, taken, wanted_);
    window_.setFixedSize(place.geometry.size());
    window_.setGeometry(place.geometry);
    return;
  }
  // The window's own smallest size (its layout's) counts as well as the one it asks for.
  QSize own = window_.minimumSizeHint().expandedTo(QSize(0, 0));
  if (window_.minimumSize() != set_minimum_) own = own.expandedTo(window_.minimumSize());
  const QSize minimum = minimum_.isEmpty() ? own : minimum_.expandedTo(own);
  const WindowPlace place = PlaceOnScreen(wanted_, minimum, screen->availableGeometry(), frame, taken, own);
  if (!minimum_.isEmpty() || place.minimum != own) {
    window_.setMinimumSize(place.minimum);
    set_minimum_ = place.minimum;
  }
  window_.setGeometry(place.geometry);
}

bool Fitter::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::Show && !shown_) {
    // Before the window's own show handler: a report laid out at the window's width then keeps it.
    shown_ = true;
    Fit();
    handle_ = window_.windowHandle();
    if (handle_ != nullptr) handle_->installEventFilter(this);
  } else if (watched == handle_ && event->type() == QEvent::Expose && handle_->isExposed()) {
    // On screen: the window manager has framed it, and its show handler has made its insides.
    handle_->removeEventFilter(this);
    window_.removeEventFilter(this);
    handle_ = nullptr;
    Fit();
  }
  return false;
}

void Fit(QWidget& window, QSize wanted, QSize minimum, bool fixed) {
  auto* fitter = window.findChild<QObject*>(Fitter::kName, Qt::FindDirectChildrenOnly);
  auto* own = fitter != nullptr ? static_cast<Fitter*>(fitter) : new Fitter(window);
  own->Set(wanted, minimum, fixed);
  own->Fit();
}

}  // namespace

int CascadeStep(const QMargins& frame) { return std::max(kCascadeStep, frame.top()); }

WindowPlace PlaceOnScreen(QSize wanted, QSize minimum, const QRect& available, const QMargins& frame,
                          const std::vector<QPoint>& taken, QSize kept) {
  const QRect room(available.left() + frame.left(), available.top() + frame.top(),
                   std::max(1, available.width() - frame.left() - frame.right()),
                   std::max(1, available.height() - frame.top() - frame.bottom()));
  const QSize fitted_minimum = minimum.expandedTo(QSize(0, 0)).boundedTo(room.size());
  const QSize size = wanted.boundedTo(room.size()).expandedTo(fitted_minimum);
  const QPoint centred =
      room.topLeft() + QPoint((room.width() - size.width()) / 2, (room.height() - size.height()) / 2);

  const int step = CascadeStep(frame);
  const auto covered = [&](QPoint corner) {
    return std::any_of(taken.begin(), taken.end(), [&](QPoint t) {
      return std::abs(t.x() - corner.x()) < step && std::abs(t.y() - corner.y()) < step;
    });
  };
  const int farthest = std::min(room.width(), room.height()) / 3;
  int shift = 0;
  while (covered(centred + QPoint(shift, shift))) {
    shift += step;
    if (shift > farthest) {
      shift = 0;
      break;
    }
  }
  // The corner `shift` down and to the right of the centre, as far as the room leaves for what
  // the window keeps.
  const QSize least = kept.expandedTo(QSize(0, 0)).boundedTo(size);
  const auto corner_at = [&](int shift) {
    return QPoint(std::max(room.left(), std::min(centred.x() + shift, room.left() + room.width() - least.width())),
                  std::max(room.top(), std::min(centred.y() + shift, room.top() + room.height() - least.height())));
  };
  // A step cut short where the room ends can land on a window all the same (a third fixed window
  // that can step down no further, onto the second): further steps, where one lands clear.
  for (int further = shift + step; covered(corner_at(shift)) && further <= farthest; further += step)
    if (!covered(corner_at(further))) shift = further;
  const QPoint corner = corner_at(shift);
  const QSize placed(std::min(size.width(), room.left() + room.width() - corner.x()),
                     std::min(size.height(), room.top() + room.height() - corner.y()));
  return {QRect(corner, placed), fitted_minimum.boundedTo(placed)};
}

QMargins FrameToLeave(const QMargins& reported, double device_pixel_ratio) {
  if (std::abs(device_pixel_ratio - std::round(device_pixel_ratio)) < 1e-6) return reported;
  const auto wider = [](int side) { return side > 0 ? side + 1 : side; };
  return {wider(reported.left()), wider(reported.top()), wider(reported.right()), wider(reported.bottom())};
}

void FitToScreen(QWidget& window, QSize wanted, QSize minimum) { Fit(window, wanted, minimum, false); }

void FitFixedToScreen(QWidget& window, QSize wanted) { Fit(window, wanted, {}, true); }

}  // namespace platform::qt
