// Charts at the size a document gives them: a plot that keeps its height on paper, every label
// whole and apart, every value shown at a readable size and clear of the lines.
#include "reportmodel/qt/paperscale.h"

#include <gtest/gtest.h>

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "charts/qt/chart_fixture.h"
#include "charts/qt/chartfit.h"
#include "charts/qt/fittedchart.h"
#include "charts/qt/qchartbuilder.h"
#include "charts/qt/valuemarks.h"

namespace reportmodel::qt {
namespace {

using charts::Chart;
using charts::qt::BarRect;
using charts::qt::BuildQChart;
using charts::qt::DrawnSwatch;
using charts::qt::DrawnText;
using charts::qt::FittedChart;
using charts::qt::Hatch;
using charts::qt::MinPlotHeight;
using charts::qt::ScaleOf;
using charts::qt::TextRole;
using charts::qt::ValueScale;
using charts::qt::testing::Distribution;
using charts::qt::testing::DrawnTexts;
using charts::qt::testing::FindText;
using charts::qt::testing::Fitted;
using charts::qt::testing::Inside;
using charts::qt::testing::LabelRects;
using charts::qt::testing::Named;
using charts::qt::testing::OfRole;
using charts::qt::testing::Overlap;
using charts::qt::testing::PlacedText;
using charts::qt::testing::PupilKeys;
using charts::qt::testing::TextsOf;

TEST(DocumentCharts, EveryPupilHasHisBarAndTheChosenOneStandsOut) {
  struct Case {
    int pupils;
    std::vector<int> chosen;
    std::string blank;
  };
  const Case cases[] = {
      {1, {0}, ""},   {30, {0}, ""},  {30, {29}, ""},     {60, {0}, ""},     {60, {59}, ""},
      {99, {0}, ""},  {99, {98}, ""}, {99, {0, 98}, ""},  // two rows with the chosen key: both marked
      {99, {49}, " "},                                     // blanks as the slide show writes them
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.pupils << " pupils, first chosen " << c.chosen.front() + 1 << ", blank '"
                                      << c.blank << "'");
    const Chart model = Distribution(690, 150, c.pupils, c.chosen, c.blank);
    std::unique_ptr<QChart> chart(charts::qt::BuildQChart(model, DocumentChartSize(model), DocumentLeastPlot(690)));
    const FittedChart& fitted = Fitted(chart.get());
    auto* bars = qobject_cast<QBarSeries*>(chart->series().value(0));
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->count(), 1);
    ASSERT_EQ(bars->barSets()[0]->count(), c.pupils);
    // The chosen pupils' bars are filled by the chart: red, striped and outlined, so that on a
    // black-and-white printer they print lighter than their neighbours and framed; no other
    // bar is.
    const std::vector<DrawnSwatch>& filled = fitted.Drawing().bars;
    const QRectF plot = chart->plotArea();
    const std::vector<PlacedText> labels = OfRole(DrawnTexts(chart.get()), TextRole::Category);
    const ValueScale scale = ScaleOf(fitted.Texts(), fitted.Plan());
    if (c.pupils == 1) {
      EXPECT_TRUE(filled.empty());  // nobody to stand out from
    } else {
      ASSERT_EQ(filled.size(), c.chosen.size());
      for (const DrawnSwatch& bar : filled) {
        EXPECT_EQ(bar.swatch.fill, QColor(Qt::red));
        EXPECT_GT(bar.swatch.outline, 1);
        EXPECT_NE(bar.swatch.hatch, Hatch::None);
      }
    }
    for (size_t n = 0; n < c.chosen.size(); ++n) {
      const int k = c.chosen[n];
      const qreal x = scale.Centre(k);
      if (c.pupils > 1) { EXPECT_NEAR(filled[n].rect.center().x(), x, 0.5); }
      // The chosen pupil's place stands under his bar, whole and inside the chart.
      const PlacedText* place = FindText(labels, QString::number(k + 1), plot.bottom());
      ASSERT_NE(place, nullptr) << TextsOf(labels).join(" | ").toStdString();
      EXPECT_NEAR(place->rect.center().x(), x, 1.0);
      EXPECT_GE(place->rect.top(), plot.bottom());
      EXPECT_TRUE(Inside(place->rect, chart->size()));
    }
    // Every pupil's value is shown.
    EXPECT_EQ(static_cast<int>(OfRole(DrawnTexts(chart.get()), TextRole::Value).size()), c.pupils);
  }
}

TEST(DocumentCharts, LabelsStayWholeAtTheReportSizes) {
  const std::vector<std::pair<int, int>> sizes = {{207, 120}, {230, 150}, {675, 100}, {675, 130}, {690, 150}};
  struct LabelSet {
    const char* name;
    std::vector<std::string> labels;
  };
  const LabelSet sets[] = {
      {"3 categories", {"Учащийся", "Класс", "Страна"}},
      {"10 subjects", {"Алг", "Физ", "Хим", "Ист", "Био", "Ин.яз", "Лит", "Рус", "Гео", "Инф"}},
      {"25 pupils", PupilKeys(25)},
      {"99 pupils", PupilKeys(99)},
  };
  for (auto [width, height] : sizes) {
    for (const LabelSet& set : sets) {
      SCOPED_TRACE(::testing::Message() << width << "x" << height << " " << set.name);
      const Chart model = Named(width, height, set.labels);
      std::unique_ptr<QChart> chart(charts::qt::BuildQChart(model));
      EXPECT_EQ(chart->size(), QSizeF(width, height));
      EXPECT_GE(chart->plotArea().height(), MinPlotHeight(height) - 0.5);
      for (const QRectF& rect : LabelRects(chart.get(), set.labels)) EXPECT_TRUE(Inside(rect, chart->size()));

      // Where the size is too small for the labels to stand apart, a document gives the chart the
      // height they need above a plot that keeps its height on paper, and there no two of them
      // meet (99 keys across 230 pixels, under two pixels a bar, find no such height).
      const bool apart = set.labels.size() < 99 || width >= 675;
      const QSizeF readable = DocumentChartSize(model);
      EXPECT_EQ(readable.width(), width);
      EXPECT_GE(readable.height(), height);
      chart.reset(charts::qt::BuildQChart(model, readable, DocumentLeastPlot(width)));
      if (apart) { EXPECT_GE(chart->plotArea().height(), DocumentLeastPlot(width) - 0.5); }
      const std::vector<QRectF> rects = LabelRects(chart.get(), set.labels);
      for (size_t i = 0; i < rects.size(); ++i) {
        EXPECT_TRUE(Inside(rects[i], readable));
        for (size_t j = i + 1; apart && j < rects.size(); ++j) {
          EXPECT_FALSE(Overlap(rects[i], rects[j])) << set.labels[i] << " meets " << set.labels[j];
        }
      }
    }
  }
  // A page of 99 keys needs more than its own height.
  EXPECT_GT(DocumentChartSize(Named(675, 135, PupilKeys(99))).height(), 135);
}

TEST(DocumentCharts, ValuesAtTheChartsOwnSizeWhereTheyHaveRoom) {
  // The reports ask 7 points for the values of their distributions; the chart's own texts are 8:
  // values take 8 where their bars leave room, less only where they are narrow, 6 at the least.
  struct Case {
    int pupils;
    int at_least;
    int at_most;
  };
  for (const Case c : {Case{1, 8, 8}, Case{10, 8, 8}, Case{60, 6, 8}, Case{99, 6, 8}}) {
    SCOPED_TRACE(c.pupils);
    const Chart model = Distribution(690, 150, c.pupils, {0});
    std::unique_ptr<QChart> chart(charts::qt::BuildQChart(model, DocumentChartSize(model), DocumentLeastPlot(690)));
    const std::vector<PlacedText> values = OfRole(DrawnTexts(chart.get()), TextRole::Value);
    ASSERT_EQ(static_cast<int>(values.size()), c.pupils);
    for (const PlacedText& v : values) {
      EXPECT_GE(v.point_size, c.at_least);
      EXPECT_LE(v.point_size, c.at_most);
    }
  }
  // A chart asking for larger values keeps them.
  Chart large = charts::qt::testing::SubjectsChart();
  large.SeriesAt(0).marks.font_size = 10;
  std::unique_ptr<QChart> chart(charts::qt::BuildQChart(large));
  EXPECT_EQ(OfRole(DrawnTexts(chart.get()), TextRole::Value).front().point_size, 10);
}

TEST(DocumentCharts, ValuesStandOutsideTheirBarsAndClearOfTheLines) {
  // Marks wider than their bar turn upright; every value stands beyond its bar's end inside the
  // plot, and none meets a line's pen.
  struct Case {
    int pupils;
    double reference;
    std::optional<bool> upright;  // none: as the font's widths give it
  };
  for (const Case c : {Case{10, 4.1, false}, Case{31, 3.5, {}}, Case{60, 3.0, true}, Case{99, 4.9, true}}) {
    SCOPED_TRACE(c.pupils);
    const Chart model = Distribution(675, 120, c.pupils, {0}, "", c.reference);
    std::unique_ptr<QChart> chart(charts::qt::BuildQChart(model, DocumentChartSize(model), DocumentLeastPlot(675)));
    const FittedChart& fitted = Fitted(chart.get());
    const ValueScale scale = ScaleOf(fitted.Texts(), fitted.Plan());
    const qreal line_y = scale.At(c.reference);
    const QRectF plot = chart->plotArea();
    const std::vector<double>& values = fitted.Texts().lines.front().values;
    ASSERT_FALSE(values.empty());
    int k = 0;
    for (const DrawnText& t : fitted.Drawing().texts) {
      if (t.role != TextRole::Value) continue;
      if (c.upright) { EXPECT_EQ(t.upright, *c.upright); }
      const double value = fitted.Texts().bars[0].values[static_cast<size_t>(k)].value();
      const QRectF bar = BarRect(scale, 0, 1, k, value);
      EXPECT_LE(t.rect.bottom(), bar.top() + 0.01) << k;
      // Over its bar's middle (one at the plot's ends moved inside it).
      EXPECT_NEAR(t.rect.center().x(), bar.center().x(), t.rect.width() / 2);
      EXPECT_TRUE(plot.adjusted(-0.5, -0.5, 0.5, 0.5).contains(t.rect)) << k;
      EXPECT_FALSE(t.rect.top() < line_y + 1.5 && t.rect.bottom() > line_y - 1.5) << t.Text().toStdString();
      ++k;
    }
    EXPECT_EQ(k, c.pupils);
  }
}

TEST(DocumentCharts, APlotKeepsItsHeightOnPaperHoweverManyPupils) {
  // The attestation report's pupil distributions: 675 pixels wide and 135 high as designed, a bar
  // per pupil numbered under it. In the document the chart grows so that its plot prints at least
  // 35 mm high, its title at its own size.
  for (int pupils : {1, 31, 60, 99}) {
    SCOPED_TRACE(pupils);
    Chart model = Named(675, 135, {});
    model.bottom_axis.label_angle = 90;
    for (int i = 0; i < pupils; ++i) model.SeriesAt(0).Add(3 + i % 17, std::to_string(i + 1), 0xC0C0C0);
    const QSizeF size = DocumentChartSize(model);
    std::unique_ptr<QChart> chart(charts::qt::BuildQChart(model, size, DocumentLeastPlot(size.width())));
    const FittedChart& fitted = Fitted(chart.get());
    // On paper: document pixels at the document's resolution, the chart scaled to the text's
    // 170 mm where it is wider.
    const qreal mm_per_pixel = 25.4 / DocumentDpi();
    const qreal scale = std::min<qreal>(1, 170 / (size.width() * mm_per_pixel));
    EXPECT_GE(chart->plotArea().height() * mm_per_pixel * scale, 35 - 0.1);
    EXPECT_EQ(fitted.Plan().title_size, 8);
    EXPECT_TRUE(fitted.Plan().labels_fit);
  }
}

TEST(DocumentCharts, DegenerateSizesDoNotHang) {
  for (auto [width, height] : {std::pair{0, 0}, {40, 30}, {690, 20}}) {
    Chart model = charts::qt::testing::SubjectsChart();
    model.width = width;
    model.height = height;
    std::unique_ptr<QChart> chart(charts::qt::BuildQChart(model));
    EXPECT_EQ(chart->series().size(), 1);
    EXPECT_GE(DocumentChartSize(model).height(), height);
  }
}

}  // namespace
}  // namespace reportmodel::qt
