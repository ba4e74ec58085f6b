#include "charts/qt/valuemarks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace charts::qt {
namespace {

// A bar chart's texts: one bar series of `values` with their values shown, and lines.
ChartTexts Bars(std::vector<double> values, std::vector<LineValues> lines, bool horizontal = false) {
  ChartTexts t;
  t.size = QSizeF(600, 300);
  t.horizontal = horizontal;
  BarValues bars;
  for (double v : values) {
    bars.values.emplace_back(v);
    bars.marks << QString::number(v);
    t.categories << QString();
  }
  t.bars.push_back(bars);
  t.lines = std::move(lines);
  return t;
}

// `n` values falling evenly from `from` to `to`.
std::vector<double> Falling(int n, double from, double to) {
  std::vector<double> values;
  for (int i = 0; i < n; ++i) values.push_back(std::round(from - (from - to) * i / (n - 1)));
  return values;
}

// The exam charts' recommendations sorted from the lowest: a few weak pupils' below zero (-1 and
// -0.6), the others' up to 19.
std::vector<double> Recommendations(int n) {
  std::vector<double> values;
  for (int i = 0; i < n; ++i) values.push_back(i % 7 == 3 ? -1 : i % 7 == 5 ? -0.6 : 4 + (i * 5) % 16);
  std::sort(values.begin(), values.end());
  return values;
}

// Values up and down by turns, a bar of 90 among them now and then.
std::vector<double> Zigzag(int n) {
  std::vector<double> values;
  for (int i = 0; i < n; ++i) values.push_back(i % 7 == 0 ? 90 : 20 + (i % 3) * 15);
  return values;
}

LineValues Line(double value, int points, qreal width = 2, QString mark = {}) {
  LineValues line;
  line.values.assign(static_cast<size_t>(points), value);
  line.width = width;
  line.mark = std::move(mark);
  return line;
}

ChartPlan Plot(double max, int marks_size = 8, bool upright = false) {
  ChartPlan plan;
  plan.size = QSizeF(600, 300);
  plan.plot = QRectF(40, 20, 500, 240);
  plan.value_min = 0;
  plan.value_max = max;
  plan.marks_size = marks_size;
  plan.marks_upright = upright;
  return plan;
}

// The band a line's pen covers along the value axis.
bool StrikesLine(const QRectF& mark, const ValueScale& scale, const LineValues& line, bool horizontal) {
  const qreal at = scale.At(line.values.front());
  const qreal half = line.width / 2;
  return horizontal ? mark.left() < at + half && mark.right() > at - half
                    : mark.top() < at + half && mark.bottom() > at - half;
}

TEST(ValueMarks, ValuesStandBeyondTheirBarsAndAboveTheLinesTheyWouldTouch) {
  struct Case {
    const char* name;
    std::vector<double> values;
    std::vector<LineValues> lines;
    bool horizontal;
    bool upright;
  };
  const Case cases[] = {
      {"no line", {10, 50, 90}, {}, false, false},
      {"a line just over some bars", {10, 48, 49, 50, 51, 90}, {Line(50, 6)}, false, false},
      {"two lines close together", {20, 39, 40, 41, 42}, {Line(40, 5, 2), Line(42, 5, 3)}, false, false},
      {"upright values", {30, 59, 60, 61, 62, 63, 64, 65}, {Line(60, 8)}, false, true},
      {"lying bars", {10, 48, 50, 90}, {Line(49, 4)}, true, false},
      // Upright values wider than their bars: each stands as near its bar as its neighbours leave
      // it, in rows, none meeting another, sorted or not, equal or not.
      {"narrow bars falling", Falling(99, 95, 40), {Line(60, 99)}, false, true},
      {"narrow bars equal", std::vector<double>(60, 50), {Line(51, 60), Line(55, 60, 3)}, false, true},
      {"narrow bars rising and falling", Zigzag(80), {Line(40, 80)}, false, true},
      // Below zero a value stands beyond its bar's end the other way (left of a lying bar, under
      // an upright one), inside the plot, whose axis reaches further down for it.
      {"upright bars below zero", {-40, -5, 0, 20, 90}, {Line(-30, 5)}, false, false},
      {"narrow bars below zero", Falling(99, 60, -60), {Line(-20, 99)}, false, true},
      {"lying bars below zero", {-1, -0.6, 3, 19}, {}, true, false},
      {"lying bars below zero and a line", {-20, -12, -11, -10, 30}, {Line(-10.5, 5)}, true, false},
      {"many lying bars below zero", Recommendations(99), {}, true, false},
      {"lying bars all below zero", {-9, -7, -7, -3}, {}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ChartTexts texts = Bars(c.values, c.lines, c.horizontal);
    ChartPlan plan = Plot(100, 8, c.upright);
    plan.value_min = std::min(0.0, *std::min_element(c.values.begin(), c.values.end()));
    const ValueRange range = RoomyRange(texts, plan);
    plan.value_min = range.min;
    plan.value_max = range.max;
    const ValueScale scale = ScaleOf(texts, plan);
    const std::vector<PlacedMark> marks = PlaceValueMarks(texts, plan);
    ASSERT_EQ(marks.size(), c.values.size());
    for (size_t k = 0; k < marks.size(); ++k) {
      const QRectF& mark = marks[k].rect;
      const QRectF bar = BarRect(scale, 0, 1, static_cast<int>(k), c.values[k]);
      EXPECT_EQ(marks[k].upright, c.upright);
      // Beyond its bar's end, at its middle (one at the plot's end moved inside it).
      const bool at_end = k == 0 || k + 1 == marks.size();
      const bool below = c.values[k] < 0;
      EXPECT_EQ(marks[k].below, below);
      if (c.horizontal) {
        if (below) {
          EXPECT_LE(mark.right(), bar.left() - kMarkGap + 0.01);
        } else {
          EXPECT_GE(mark.left(), bar.right() + kMarkGap - 0.01);
        }
        EXPECT_NEAR(mark.center().y(), bar.center().y(), 0.01);
      } else {
        if (below) {
          EXPECT_GE(mark.top(), bar.bottom() + kMarkGap - 0.01);
        } else {
          EXPECT_LE(mark.bottom(), bar.top() - kMarkGap + 0.01);
        }
        EXPECT_NEAR(mark.center().x(), bar.center().x(), at_end ? mark.width() / 2 : 0.01);
      }
      for (const LineValues& line : c.lines) EXPECT_FALSE(StrikesLine(mark, scale, line, c.horizontal)) << k;
      // Inside the plot along the value axis, which has been made long enough, and inside the
      // chart across it (a lying bar's value at the plot's foot or top is taller than its bar).
      if (c.horizontal) {
        EXPECT_GE(mark.left(), plan.plot.left() - 0.01) << k;
        EXPECT_LE(mark.right(), plan.plot.right() + 0.01) << k;
        EXPECT_TRUE(QRectF(QPointF(0, 0), plan.size).contains(mark)) << k;
      } else {
        EXPECT_TRUE(plan.plot.adjusted(-0.01, -0.01, 0.01, 0.01).contains(mark)) << k;
      }
      for (size_t j = k + 1; j < marks.size(); ++j) {
        EXPECT_FALSE(mark.intersects(marks[j].rect)) << marks[k].text.toStdString() << " meets " << marks[j].text.toStdString();
      }
      // Over no other bar.
      for (size_t j = 0; j < marks.size(); ++j) {
        if (j != k) { EXPECT_FALSE(mark.intersects(BarRect(scale, 0, 1, static_cast<int>(j), c.values[j]))) << k << " on " << j; }
      }
    }
  }
}

TEST(ValueMarks, TheAxisGrowsOnlyAsFarAsTheValuesNeed) {
  // The tallest bar reaches a fixed end: the end moves so its value stands inside the plot;
  // with room to spare it stays.
  const ChartTexts full = Bars({20, 10}, {});
  const ChartPlan plan = Plot(20);
  const double end = RoomyRange(full, plan).max;
  EXPECT_GT(end, 20);
  // The value's height over the plot's: (end - 20) / end of 240 pixels hold a line and its gap.
  EXPECT_NEAR((end - 20) / end * 240, LineHeight(8) + kMarkGap, 0.5);
  EXPECT_EQ(RoomyRange(Bars({10, 5}, {}), plan).max, 20);
}

TEST(ValueMarks, TheAxisStaysFiniteAndHoldsTheValuesBothWays) {
  // -7 and 9999 beside lying bars: where the plot holds both values the axis reaches just far
  // enough both ways for them; where it is too narrow for both at once it still ends finite, its
  // ends beyond the bars, which keep a tenth of the plot, each way's room beyond them in
  // proportion to its value's width.
  const qreal neg = TextWidth("-7", 8) + kMarkGap;
  const qreal pos = TextWidth("9999", 8) + kMarkGap;
  struct Case {
    const char* name;
    std::vector<double> values;
    qreal plot_width;
    bool holds;
  };
  const Case cases[] = {
      {"wide", {-7, -7, 3, 9999, 9999}, 300, true},
      {"narrow", {-7, -7, 3, 9999, 9999}, 60, true},
      // The values together take 85 % of the plot, or one of them alone: still held whole.
      {"both values nearly all of it", {-7, -7, 3, 9999, 9999}, (neg + pos) / 0.85, true},
      {"one value nearly all of it", {3, 9999, 9999}, pos / 0.85, true},
      {"too narrow", {-7, -7, 3, 9999, 9999}, (neg + pos) / 1.2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ChartTexts texts = Bars(c.values, {}, true);
    ChartPlan plan = Plot(9999);
    plan.value_min = std::min(0.0, c.values.front());
    plan.plot.setWidth(c.plot_width);
    const ValueRange range = RoomyRange(texts, plan);
    ASSERT_TRUE(std::isfinite(range.min) && std::isfinite(range.max));
    EXPECT_LE(range.min, plan.value_min);
    EXPECT_GE(range.max, 9999);
    if (!c.holds) {
      const double bars = 9999 - plan.value_min;
      EXPECT_GE(bars / (range.max - range.min), 0.1 - 1e-6);
      EXPECT_NEAR((range.max - 9999) / (plan.value_min - range.min), pos / neg, 1e-6);
      continue;
    }
    plan.value_min = range.min;
    plan.value_max = range.max;
    for (const PlacedMark& m : PlaceValueMarks(texts, plan)) {
      EXPECT_GE(m.rect.left(), plan.plot.left() - 0.01) << m.text.toStdString();
      EXPECT_LE(m.rect.right(), plan.plot.right() + 0.01) << m.text.toStdString();
    }
  }
}

TEST(ValueMarks, UprightValuesStandAtTheirOwnBarsWhereTheirNeighboursLeaveThemAPixel) {
  // Upright values of narrow bars keep a pixel from each other's lines across the axis and touch
  // the bars beside them: where they have that room, each stands at its own bar's end, in one
  // row; none is lifted over a taller neighbour that it only comes near.
  const qreal line = LineHeight(8);  // an upright value's breadth
  struct Case {
    const char* name;
    std::vector<double> values;
    qreal slot;  // each category's room across the axis
  };
  const Case cases[] = {
      // Neighbouring values a pixel and a half apart.
      {"equal bars", std::vector<double>(15, 50), line + 1.5},
      // A short bar's value half a pixel from its tall neighbours' bars (a bar takes the middle
      // half of its slot), its neighbours' values far above it.
      {"short bars between tall ones", {90, 10, 90, 10, 90, 10, 90, 10, 90}, (line / 2 + 0.5) / (1 - kBarShare / 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ChartTexts texts = Bars(c.values, {});
    ChartPlan plan = Plot(100, 8, true);
    plan.plot.setWidth(c.slot * static_cast<qreal>(c.values.size()));
    const ValueScale scale = ScaleOf(texts, plan);
    const std::vector<PlacedMark> marks = PlaceValueMarks(texts, plan);
    ASSERT_EQ(marks.size(), c.values.size());
    for (size_t k = 0; k < marks.size(); ++k) {
      const QRectF bar = BarRect(scale, 0, 1, static_cast<int>(k), c.values[k]);
      EXPECT_NEAR(marks[k].rect.bottom(), bar.top() - kMarkGap, 0.01) << k;
    }
  }
}

TEST(ValueMarks, ValuesBelowZeroLeaveTheValuesAboveZeroWhereTheyStand) {
  // Values below zero stand the other way and never meet those above it: crowded values above
  // zero stand where they would without the bars below zero, in rows (columns) as they would.
  struct Case {
    const char* name;
    std::vector<double> values;
    bool horizontal;
    bool upright;
  };
  std::vector<double> rising;
  for (int i = 0; i < 80; ++i) rising.push_back(i % 9 == 4 ? -30 : 10 + (i * 37) % 60);
  const Case cases[] = {
      {"narrow upright bars", rising, false, true},
      {"crowded lying bars", Recommendations(99), true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ChartTexts texts = Bars(c.values, {}, c.horizontal);
    ChartTexts above = texts;
    for (size_t k = 0; k < c.values.size(); ++k) {
      if (c.values[k] >= 0) continue;
      above.bars[0].values[k].reset();
      above.bars[0].marks[static_cast<int>(k)].clear();
    }
    ChartPlan plan = Plot(100, 8, c.upright);
    plan.value_min = -60;
    std::vector<QRectF> alone;
    for (const PlacedMark& m : PlaceValueMarks(above, plan)) alone.push_back(m.rect);
    std::vector<QRectF> beside;
    for (const PlacedMark& m : PlaceValueMarks(texts, plan)) {
      if (!m.below) beside.push_back(m.rect);
    }
    ASSERT_EQ(beside.size(), alone.size());
    for (size_t i = 0; i < alone.size(); ++i) EXPECT_EQ(beside[i], alone[i]) << i;
  }
}

TEST(ValueMarks, ALinesValueStandsAtItsPointsOrOnceBesideThePlot) {
  // At every point where those stand clear of the bars and their values; once beside the plot,
  // at the line's height, where they would meet them.
  struct Case {
    const char* name;
    std::vector<double> values;
    QString mark;
    size_t at_points;  // 0: once beside
  };
  const Case cases[] = {
      {"bars far below the line", {10, 12, 11, 10}, "50", 4},
      {"bars around the line", {40, 45, 50, 55, 60, 48, 52, 49, 51, 50}, "50", 0},
      {"values wider than their bars' room", std::vector<double>(31, 20), "131.88", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LineValues line = Line(50, static_cast<int>(c.values.size()), 2, c.mark);
    const ChartTexts texts = Bars(c.values, {line});
    ChartPlan plan = Plot(100);
    plan.line_room = TextWidth(c.mark, 8) + 6;
    plan.plot.setRight(plan.plot.right() - plan.line_room);
    const ValueScale scale = ScaleOf(texts, plan);
    std::vector<QRectF> values;
    std::vector<QRectF> line_values;
    for (const PlacedMark& m : PlaceValueMarks(texts, plan)) (m.line >= 0 ? line_values : values).push_back(m.rect);
    if (c.at_points == 0) {
      ASSERT_EQ(line_values.size(), 1u);
      EXPECT_GE(line_values[0].left(), plan.plot.right());
      EXPECT_LE(line_values[0].right(), plan.size.width());
      EXPECT_NEAR(line_values[0].center().y(), scale.At(50), 0.5);
    } else {
      ASSERT_EQ(line_values.size(), c.at_points);
      for (size_t k = 0; k < line_values.size(); ++k) {
        EXPECT_NEAR(line_values[k].center().x(), scale.Centre(static_cast<int>(k)), 0.01);
        EXPECT_FALSE(StrikesLine(line_values[k], scale, line, false));
        EXPECT_LE(line_values[k].bottom(), scale.At(50));
      }
    }
    for (const QRectF& lv : line_values) {
      for (const QRectF& v : values) EXPECT_FALSE(lv.intersects(v));
    }
  }
}

TEST(ValueMarks, BarsStandAsQtChartsLaysThemOut) {
  // Category k of n spans a unit centred on k; bars take half of it, side by side.
  ValueScale scale;
  scale.plot = QRectF(0, 0, 400, 100);
  scale.min = 0;
  scale.max = 10;
  scale.categories = 4;
  EXPECT_EQ(BarRect(scale, 0, 1, 1, 5), QRectF(125, 50, 50, 50));
  EXPECT_EQ(BarRect(scale, 1, 2, 1, 10), QRectF(150, 0, 25, 100));
  scale.horizontal = true;
  EXPECT_EQ(BarRect(scale, 0, 1, 0, 5), QRectF(0, 81.25, 200, 12.5));  // the first category lies lowest
}

}  // namespace
}  // namespace charts::qt
