// Windows that fit the screen they open on: a window keeps its designed size where the screen's
// free area holds it; on a smaller screen (a laptop, a scaled display) it takes the free area
// instead, never with a smallest size larger than it, and stands wholly on it.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace platform::qt {

struct WindowPlace {
  QRect geometry;  // the window without the frame the window manager draws around it
  QSize minimum;
};

// Where a window that wants `wanted`, and is never smaller than `minimum` (empty: no minimum),
// goes on a free area `available` when a frame of `frame` surrounds it: centred, at the wanted
// size cut to the room the area leaves inside the frame (but not below the minimum), the minimum
// cut likewise.
WindowPlace PlaceOnScreen(QSize wanted, QSize minimum, const QRect& available, const QMargins& frame = {});

// Places `window` (a top-level window) on the free area of the screen it opens on. Without a
// `minimum` the window's own smallest size is kept, cut to the screen where it is larger.
void FitToScreen(QWidget& window, QSize wanted, QSize minimum = {});
// The same for a window of fixed size: fixed at the wanted size where it fits, else at the
// largest the screen holds.
void FitFixedToScreen(QWidget& window, QSize wanted);

}  // namespace platform::qt
