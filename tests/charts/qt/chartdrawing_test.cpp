#include "charts/qt/chartdrawing.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace charts::qt {
namespace {

// A 40 × 40 document-pixel swatch painted as a 1200 dpi printer paints a 96 dpi document: 12.5
// device pixels to the document pixel.
constexpr qreal kPrintScale = 12.5;

QImage Printed(const Swatch& swatch) {
  QImage image(500, 500, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.scale(kPrintScale, kPrintScale);
  PaintSwatch(&painter, QRectF(0, 0, 40, 40), swatch);
  return image;
}

bool Dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// Of the dark pixels on one row, the share that are dark too `d` pixels further along it and `d`
// pixels down (forward hatching "\") or up (backward "/").
double Along(const QImage& image, int d, bool down) {
  int dark = 0;
  int kept = 0;
  const int y = 250;
  for (int x = 50; x < 450; ++x) {
    if (!Dark(image, x, y)) continue;
    ++dark;
    if (Dark(image, x + d, down ? y + d : y - d)) ++kept;
  }
  return dark == 0 ? 0 : static_cast<double>(kept) / dark;
}

TEST(Hatching, ForwardAndBackwardPrintAsLinesOfTheirOwnDirection) {
  // Qt's pattern brushes are patterns of device pixels: on a printer both diagonal hatchings turn
  // into the same grey stipple. Drawn in lines at the document's scale, they stay stripes about a
  // millimetre apart, each running its own way.
  Swatch forward;
  forward.fill = Qt::white;
  forward.hatch = Hatch::Forward;
  forward.ink = Qt::black;
  Swatch backward = forward;
  backward.hatch = Hatch::Backward;
  EXPECT_NE(forward, backward);
  const QImage f = Printed(forward);
  const QImage b = Printed(backward);
  // 13 device pixels along the other diagonal lands half a spacing off the line.
  EXPECT_GT(Along(f, 13, true), 0.9);
  EXPECT_LT(Along(f, 13, false), 0.1);
  EXPECT_GT(Along(b, 13, false), 0.9);
  EXPECT_LT(Along(b, 13, true), 0.1);
  // Stripes, not stipple: along a row, dark runs stand a hatch spacing apart (4 document pixels,
  // 50 device pixels), far more than a device pattern's 8.
  int runs = 0;
  for (int x = 51; x < 451; ++x) runs += Dark(f, x, 250) && !Dark(f, x - 1, 250) ? 1 : 0;
  EXPECT_GE(runs, 6);
  EXPECT_LE(runs, 10);
}

TEST(Hatching, ASwatchsOutlineFramesIt) {
  Swatch framed;
  framed.fill = Qt::red;
  framed.outline = 1.6;
  framed.outline_colour = Qt::black;
  const QImage image = Printed(framed);
  EXPECT_TRUE(Dark(image, 5, 250));     // within the outline, at the left edge
  EXPECT_TRUE(Dark(image, 250, 494));   // and at the bottom
  EXPECT_EQ(image.pixelColor(250, 250), QColor(Qt::red));
}

}  // namespace
}  // namespace charts::qt
