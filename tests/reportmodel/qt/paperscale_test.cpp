#include "reportmodel/qt/paperscale.h"

#include <gtest/gtest.h>

namespace reportmodel::qt {
namespace {

TEST(DocumentLeastPlot, ThirtyFiveMillimetresOnPaper) {
  // Document pixels print at DocumentDpi to the inch; a chart wider than the A4 text (210 mm less
  // two 20 mm margins) is scaled down to its 170 mm.
  const qreal per_mm = DocumentDpi() / 25.4;
  const qreal text = 170 * per_mm;
  struct Case {
    qreal width;
    qreal mm_per_pixel;  // on paper
  };
  for (const Case c : {Case{300, 1 / per_mm}, Case{text, 1 / per_mm}, Case{690, 170 / 690.0}, Case{1380, 170 / 1380.0}}) {
    SCOPED_TRACE(c.width);
    const qreal least = DocumentLeastPlot(c.width);
    EXPECT_GE(least * c.mm_per_pixel, 35 - 1e-9);
    EXPECT_LT((least - 1) * c.mm_per_pixel, 35);
  }
}

}  // namespace
}  // namespace reportmodel::qt
