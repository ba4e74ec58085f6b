#include "charts/qt/pielabels.h"

#include <gtest/gtest.h>

#include <QLineF>
#include <cmath>
#include <numbers>

#include "charts/qt/chartfit.h"

namespace charts::qt {
namespace {

TEST(PieLabels, MarksOfSmallSlicesNeverMeet) {
  // The class report's small pies: a few large slices and many of a minute or two, their marks
  // ("Инф 1" beside "Физ 13") outside the pie, none meeting another, each joined to its slice.
  struct Case {
    const char* name;
    QRectF plot;
    std::vector<double> values;
  };
  const Case cases[] = {
      {"class pie", QRectF(4, 20, 292, 200), {1, 13, 2, 1, 1, 25, 3, 1, 1, 2}},
      {"one large slice", QRectF(4, 20, 292, 200), {200, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {"small chart", QRectF(2, 16, 186, 139), {1, 2, 1, 1, 30, 1, 1, 1, 2, 1}},
      {"all equal", QRectF(4, 20, 292, 200), std::vector<double>(10, 5)},
      {"zeros among them", QRectF(4, 20, 292, 200), {0, 0, 10, 0, 5, 0}},
  };
  const char* names[] = {"Алг", "Физ", "Хим", "Ист", "Био", "Ино", "Лит", "Рус", "Гео", "Инф", "Доп"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each slice's middle, clockwise from the top as Qt Charts draws the slices.
    double total = 0;
    for (double v : c.values) total += v;
    std::vector<double> middle;
    double start = 0;
    for (double v : c.values) {
      middle.push_back((start + v / 2) / total * 2 * std::numbers::pi);
      start += v;
    }
    QStringList marks;
    for (size_t i = 0; i < c.values.size(); ++i) marks << QString("%1 %2").arg(names[i]).arg(c.values[i]);
    const PieLabels labels = PlacePieLabels(c.plot, c.values, marks, 8);
    ASSERT_EQ(labels.boxes.size(), c.values.size());
    EXPECT_GE(labels.point_size, kSmallestPoint);
    EXPECT_GT(labels.radius, 0);
    for (size_t i = 0; i < labels.boxes.size(); ++i) {
      const QRectF& box = labels.boxes[i];
      EXPECT_NEAR(box.width(), TextWidth(marks[static_cast<int>(i)], labels.point_size), 0.01);  // whole
      EXPECT_TRUE(c.plot.adjusted(-0.5, -0.5, 0.5, 0.5).contains(box)) << i;
      // Outside the pie.
      const QLineF to_centre(box.center(), labels.centre);
      EXPECT_GT(std::min(std::abs(box.left() - labels.centre.x()), std::abs(box.right() - labels.centre.x())),
                labels.radius - 0.5)
          << i;
      for (size_t j = i + 1; j < labels.boxes.size(); ++j) {
        EXPECT_FALSE(box.adjusted(0.25, 0.25, -0.25, -0.25).intersects(labels.boxes[j])) << marks[static_cast<int>(i)].toStdString()
                                                                                         << " meets " << marks[static_cast<int>(j)].toStdString();
      }
      // The leader starts on the rim at its slice's middle and ends at its mark, which stands on
      // the slice's side of the pie: right of it for a slice on the right half, else left.
      ASSERT_GE(labels.leaders[i].size(), 2);
      EXPECT_NEAR(QLineF(labels.centre, labels.leaders[i].front()).length(), labels.radius, 0.5);
      const QPointF rim = labels.leaders[i].front() - labels.centre;
      EXPECT_NEAR(rim.x(), labels.radius * std::sin(middle[i]), 0.5) << i;
      EXPECT_NEAR(rim.y(), -labels.radius * std::cos(middle[i]), 0.5) << i;
      if (std::sin(middle[i]) > 0) {
        EXPECT_GT(box.left(), labels.centre.x() + labels.radius) << marks[static_cast<int>(i)].toStdString();
      } else if (std::sin(middle[i]) < 0) {
        EXPECT_LT(box.right(), labels.centre.x() - labels.radius) << marks[static_cast<int>(i)].toStdString();
      }
      const QPointF end = labels.leaders[i].back();
      EXPECT_LE(std::min(std::abs(end.x() - box.left()), std::abs(end.x() - box.right())), 2);
      EXPECT_NEAR(end.y(), box.center().y(), 0.5);
    }
  }
}

TEST(PieLabels, APieWithoutMarksFillsItsPlot) {
  const PieLabels labels = PlacePieLabels(QRectF(0, 0, 200, 100), {1, 2, 3}, {}, 8);
  EXPECT_NEAR(labels.radius, 0.85 * 50, 0.01);
  for (const QRectF& box : labels.boxes) EXPECT_TRUE(box.isEmpty());
}

}  // namespace
}  // namespace charts::qt
