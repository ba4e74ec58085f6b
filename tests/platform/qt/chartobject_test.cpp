#include "platform/qt/chartobject.h"

#include <gtest/gtest.h>

#include <QBarSet>
#include <QChart>
#include <QHorizontalStackedBarSeries>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QBarSeries>
#include <QValueAxis>
#include <memory>

namespace platform::qt {
namespace {

std::vector<double> Values(const QBarSet* set) {
  std::vector<double> values;
  for (int i = 0; i < set->count(); ++i) values.push_back(set->at(i));
  return values;
}

QValueAxis* ValueAxis(QChart* chart, Qt::Orientation orientation) {
  for (QAbstractAxis* axis : chart->axes(orientation)) {
    if (auto* v = qobject_cast<QValueAxis*>(axis)) return v;
  }
  return nullptr;
}

TEST(BuildQChart, OneBarSeriesKeepsEveryPointsColour) {
  Chart model;
  model.AddSeries(SeriesKind::Bar);  // empty series are not drawn
  Series& data = model.AddSeries(SeriesKind::Bar);
  data.marks.visible = true;
  data.Add(150, "", 0x485968);
  data.Add(120, "2", 0xFF0000);
  data.Add(90, "", 0x485968);
  Series& line = model.AddSeries(SeriesKind::FastLine);
  for (int i = 0; i < 3; ++i) line.Add(100, {}, 0x000000);
  model.left_axis.SetMaximum(200);
  std::unique_ptr<QChart> chart(BuildQChart(model));
  ASSERT_EQ(chart->series().size(), 2);
  auto* bars = qobject_cast<QStackedBarSeries*>(chart->series()[0]);
  ASSERT_NE(bars, nullptr);
  EXPECT_TRUE(bars->isLabelsVisible());
  ASSERT_EQ(bars->count(), 2);
  EXPECT_EQ(bars->barSets()[0]->color(), QColor(0x48, 0x59, 0x68));
  EXPECT_EQ(Values(bars->barSets()[0]), (std::vector<double>{150, 0, 90}));
  EXPECT_EQ(bars->barSets()[1]->color(), QColor(Qt::red));
  EXPECT_EQ(Values(bars->barSets()[1]), (std::vector<double>{0, 120, 0}));
  auto* reference = qobject_cast<QLineSeries*>(chart->series()[1]);
  ASSERT_NE(reference, nullptr);
  EXPECT_EQ(reference->count(), 3);
  EXPECT_EQ(reference->pen().color(), QColor(Qt::black));
  QValueAxis* axis = ValueAxis(chart.get(), Qt::Vertical);
  ASSERT_NE(axis, nullptr);
  EXPECT_EQ(axis->max(), 200);
  EXPECT_EQ(axis->min(), 0);
}

TEST(BuildQChart, TwoBarSeriesSideBySideWithAverageLines) {
  Chart model;
  Series& pupil = model.AddSeries(SeriesKind::Bar);
  pupil.color = 0x000000;
  pupil.brush = BrushStyle::ForwardDiagonal;
  Series& country = model.AddSeries(SeriesKind::Bar);
  country.color = 0x000000;
  country.brush = BrushStyle::BackwardDiagonal;
  pupil.Add(4, "Алг");
  pupil.Add(5, "Рус");
  country.Add(3);
  country.Add(4);
  Series& avg = model.AddAverageLine(1);
  avg.color = 0xF14C14;
  avg.line_width = 3;
  avg.line_style = PenStyle::Dot;
  model.band_tool = GridBandTool{};
  std::unique_ptr<QChart> chart(BuildQChart(model));
  ASSERT_EQ(chart->series().size(), 2);
  auto* bars = qobject_cast<QBarSeries*>(chart->series()[0]);
  ASSERT_NE(bars, nullptr);
  ASSERT_EQ(bars->count(), 2);
  EXPECT_EQ(bars->barSets()[0]->brush().style(), Qt::FDiagPattern);
  EXPECT_EQ(bars->barSets()[1]->brush().style(), Qt::BDiagPattern);
  EXPECT_EQ(Values(bars->barSets()[1]), (std::vector<double>{3, 4}));
  auto* line = qobject_cast<QLineSeries*>(chart->series()[1]);
  ASSERT_NE(line, nullptr);
  ASSERT_EQ(line->count(), 2);
  EXPECT_DOUBLE_EQ(line->at(0).y(), 3.5);
  EXPECT_DOUBLE_EQ(line->at(1).y(), 3.5);
  EXPECT_EQ(line->pen().style(), Qt::DotLine);
  EXPECT_EQ(line->pen().width(), 3);
  EXPECT_EQ(line->pen().color(), QColor(0xF1, 0x4C, 0x14));
  ASSERT_NE(ValueAxis(chart.get(), Qt::Vertical), nullptr);
  EXPECT_TRUE(ValueAxis(chart.get(), Qt::Vertical)->shadesVisible());
}

TEST(BuildQChart, PieAndHorizontalBars) {
  Chart pie_model;
  pie_model.legend_visible = false;
  Series& pie = pie_model.AddSeries(SeriesKind::Pie);
  pie.marks.visible = true;
  pie.marks.style = MarksStyle::LabelPercent;
  pie.Add(30, "Алг", 0xA5BCC7);
  pie.Add(10, "Физ");
  std::unique_ptr<QChart> chart(BuildQChart(pie_model));
  EXPECT_FALSE(chart->legend()->isVisible());
  auto* slices = qobject_cast<QPieSeries*>(chart->series().value(0));
  ASSERT_NE(slices, nullptr);
  ASSERT_EQ(slices->count(), 2);
  EXPECT_EQ(slices->slices()[0]->color(), QColor(0xA5, 0xBC, 0xC7));
  EXPECT_EQ(slices->slices()[0]->label(), QString("Алг 75%"));
  EXPECT_EQ(slices->slices()[1]->color(), QColor(0x00, 0x80, 0x00));  // second automatic colour

  Chart hbar_model;
  Series& h = hbar_model.AddSeries(SeriesKind::HorizBar);
  h.Add(7, "Педагогическое");
  h.Add(12, "Спортивное");
  chart.reset(BuildQChart(hbar_model));
  ASSERT_NE(qobject_cast<QHorizontalStackedBarSeries*>(chart->series().value(0)), nullptr);
  EXPECT_NE(ValueAxis(chart.get(), Qt::Horizontal), nullptr);

  chart.reset(BuildQChart(Chart()));
  EXPECT_TRUE(chart->series().isEmpty());
}

}  // namespace
}  // namespace platform::qt
