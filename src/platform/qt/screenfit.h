// Windows that fit the screen they open on: a window keeps its designed size where the screen's
// free area holds it; on a smaller screen (a laptop, a scaled display) it takes the free area
// instead, never with a smallest size larger than it, and stands wholly on it, the frame that
// the window manager draws around it included. A window that would open exactly over another
// window of the program opens one step lower and to the right of it.
//
// The frame is known only once the window manager has framed the window: a window is fitted
// when it is made (with the frame of a window already on screen, or none), again when it is
// first shown (its own layout has set its smallest size by then) and once more when it is first
// on screen with its frame.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace platform::qt {

struct WindowPlace {
  QRect geometry;  // the window without the frame the window manager draws around it
  QSize minimum;
};

// The smallest step between two windows that open one over the other.
inline constexpr int kCascadeStep = 24;

// How far a window moves away from one that stands where it would open: the frame's title bar,
// never less than kCascadeStep, so that the title bar of the window below stays in sight.
int CascadeStep(const QMargins& frame);

// Where a window that wants `wanted`, and is never smaller than `minimum` (empty: no minimum),
// goes on a free area `available` when a frame of `frame` surrounds it: centred, at the wanted
// size cut to the room the area leaves inside the frame (but not below the minimum), the minimum
// cut likewise.
// `taken` holds the top left corners of the windows already on screen. Where one of them lies
// less than a step (CascadeStep) from the window's corner in both directions, the window moves
// a step down and to the right, as often as it takes, and further where a step cut short by the
// room's end would land it on a window and a further one lands clear; where the room ends it is
// made smaller by what it lacks there, its minimum with it. It moves at most a third of the room: past that
// it opens centred, over whatever stands there. `kept`, the least its contents need (its
// layout's minimum), it never gives up for a step: where the room lacks it, it steps less far
// that way.
WindowPlace PlaceOnScreen(QSize wanted, QSize minimum, const QRect& available, const QMargins& frame = {},
                          const std::vector<QPoint>& taken = {}, QSize kept = {});

// The frame to leave room for, from the frame Qt reports in device-independent pixels. On a
// display scaled by a fraction (150 %) Qt rounds the frame to whole pixels, and a title bar of
// 20 pixels becomes 13 for 13.33: each side that has a frame is taken one pixel wider.
QMargins FrameToLeave(const QMargins& reported, double device_pixel_ratio);

// Places `window` (a top-level window) on the free area of the screen it opens on, now and
// again as its frame and smallest size become known (see above). Without a `minimum` the
// window's own smallest size is kept, cut to the screen where it is larger.
void FitToScreen(QWidget& window, QSize wanted, QSize minimum = {});
// The same for a window of fixed size: fixed at the wanted size where it fits, else at the
// largest the screen holds; beside another window it is never made smaller.
void FitFixedToScreen(QWidget& window, QSize wanted);

}  // namespace platform::qt
