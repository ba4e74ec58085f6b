/*
 * Checks that BuildQChart turns a reportmodel::Chart into a QChart whose series, colours, axes,
 * legend and texts match the model, and that the fitting functions (DocumentChartSize,
 * ReadableHeight, PlanChart) choose sizes at which labels stay whole and apart. Helper builders
 * make charts shaped like the reports' own: subjects, pupils, class distributions, pies and
 * horizontal bars. VisibleTexts walks the built chart's graphics items, so FindText, LabelRects
 * and Inside can check where each text was actually placed. The last tests cover ChartPictures:
 * pictures recorded once per content and size, evicted by a byte limit, drawn alike at two
 * resolutions, and shared by documents through SharedChartPictures, including recording when the
 * event loop is idle.
 */
#include "platform/qt/chartobject.h"
#include "platform/qt/chartpictures.h"
#include "platform/qt/qchartbuilder.h"

#include <gtest/gtest.h>

#include <QBarSet>
#include <QChart>
#include <QHorizontalStackedBarSeries>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QBarSeries>
#include <QBarCategoryAxis>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QPainter>
#include <QLegend>
#include <QLegendMarker>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPicture>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QValueAxis>
#include <algorithm>
#include <functional>
#include <QRegularExpression>
#include <memory>

#include "platform/numbertext.h"
#include "platform/qt/chartfit.h"
#include "platform/qt/documentrenderer.h"
#include "reportdemo_fixture.h"

namespace platform::qt {

using reportmodel::BrushStyle;
using reportmodel::Chart;
using reportmodel::Color;
using reportmodel::GridBandTool;
using reportmodel::MarksStyle;
using reportmodel::PenStyle;
using reportmodel::Series;
using reportmodel::SeriesKind;
namespace {

// Reads a bar set's values in index order so a whole set compares against one vector; where a set
// holds no point of its own it reads 0.
std::vector<double> Values(const QBarSet* set) {
  std::vector<double> values;
  for (int i = 0; i < set->count(); ++i) values.push_back(set->at(i));
  return values;
}

// The first value axis of that orientation, skipping category axes; nullptr when the chart has
// none, which the callers assert against.
QValueAxis* ValueAxis(QChart* chart, Qt::Orientation orientation) {
  for (QAbstractAxis* axis : chart->axes(orientation)) {
    if (auto* v = qobject_cast<QValueAxis*>(axis)) return v;
  }
  return nullptr;
}

// One drawn bar series with points of two colours becomes a stacked series with one bar set per
// colour, each holding a point's value only at that point's index: 150, 120, 90 coloured grey,
// red, grey split into {150, 0, 90} and {0, 120, 0}.
TEST(BuildQChart, OneBarSeriesKeepsEveryPointsColour) {
  Chart model;
  // The series count of 2 asserted below counts only this data series and the line, so the empty
  // series must be skipped.
  model.AddSeries(SeriesKind::Bar);  // empty series are not drawn
  Series& data = model.AddSeries(SeriesKind::Bar);
  data.marks.visible = true;
  data.Add(150, "", 0x485968);
  data.Add(120, "2", 0xFF0000);
  data.Add(90, "", 0x485968);
  Series& line = model.AddSeries(SeriesKind::FastLine);
  for (int i = 0; i < 3; ++i) line.Add(100, {}, 0x000000);
  // Only the maximum is set; the axis is still expected to start at 0.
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

// Two titled bar series go side by side in an unstacked QBarSeries; their brush styles map to Qt's
// diagonal patterns, and the band tool turns on the value axis's shades.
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
  // The average line of series 1 (the country's 3 and 4) stands at 3.5 on every category; the
  // pupil's series would give 4.5.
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

TEST(BuildQChart, SideBySideBarsKeepThePointColours) {
  // A class beside the country, the report's own subject black among silver bars in both series
  // (the second series' own colour is not used by any point), a white series beside it, and a
  // series in its own colour throughout.
  Chart model;
  model.width = 675;
  model.height = 135;
  Series& own = model.AddSeries(SeriesKind::Bar);
  own.color = 0xC0C0C0;
  Series& country = model.AddSeries(SeriesKind::Bar);
  country.color = 0x808080;
  Series& white = model.AddSeries(SeriesKind::Bar);
  white.color = 0xFFFFFF;
  Series& plain = model.AddSeries(SeriesKind::Bar);
  plain.color = 0x0000FF;
  const double values[4] = {3, 4, 4.5, 5};
  for (int k = 0; k < 4; ++k) {
    // Only category 2 (value 4.5) is the report's own subject: black in the first three series,
    // plain elsewhere.
    const bool mine = k == 2;
    own.Add(values[k], mine ? "Хим" : "", mine ? 0x000000u : 0xC0C0C0u);
    country.Add(values[k], mine ? "Хим" : "", mine ? 0x000000u : 0xC0C0C0u);
    white.Add(values[k], "", mine ? 0x000000u : 0xFFFFFFu);
    plain.Add(values[k]);
  }
  model.left_axis.SetMinMax(0, 5);
  std::unique_ptr<QChart> chart(BuildQChart(model));
  auto* bars = qobject_cast<QBarSeries*>(chart->series().value(0));
  ASSERT_NE(bars, nullptr);
  ASSERT_EQ(bars->count(), 4);
  struct Expected {
    QColor normal;
    // The colour of the selected bar; an invalid colour says the set has no bar selected.
    QColor selected;  // invalid: no bar selected
  };
  const Expected expected[4] = {{QColor(0xC0, 0xC0, 0xC0), QColor(Qt::black)},
                                {QColor(0xC0, 0xC0, 0xC0), QColor(Qt::black)},
                                {QColor(Qt::white), QColor(Qt::black)},
                                {QColor(Qt::blue), QColor()}};
  // Unlike the stacked case, each series keeps a single set in its normal colour, and the black
  // point becomes the selected bar at index 2 with black as its selected colour; the plain blue
  // series selects nothing.
  for (int j = 0; j < 4; ++j) {
    SCOPED_TRACE(j);
    QBarSet* set = bars->barSets()[j];
    EXPECT_EQ(set->color(), expected[j].normal);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(set->isBarSelected(k), expected[j].selected.isValid() && k == 2) << k;
    if (expected[j].selected.isValid()) {
      EXPECT_EQ(set->selectedColor(), expected[j].selected);
    }
  }

  // Drawn: the middle of every bar in the colour of its point.
  QGraphicsScene scene;
  // The chart is put into a scene only to be rendered and taken out again, since a scene deletes
  // the items it still holds when it is destroyed and the chart belongs to the unique_ptr.
  scene.addItem(chart.get());
  chart->resize(model.width, model.height);
  QImage image(model.width, model.height, QImage::Format_RGB32);
  // Magenta is the colour of no bar, so a sample that misses its bar cannot pass.
  image.fill(Qt::magenta);
  {
    QPainter painter(&image);
    scene.render(&painter, QRectF(0, 0, model.width, model.height), QRectF(0, 0, model.width, model.height));
  }
  scene.removeItem(chart.get());
  // barWidth is the share of a category taken by the whole group of sets; split over 4 sets it
  // gives one bar's width in category units.
  const double width = bars->barWidth() / bars->count();  // of one bar, in categories
  for (int j = 0; j < 4; ++j) {
    for (int k = 0; k < 4; ++k) {
      // Category k's centre, less half the group, plus the middle of bar j: with a group width of
      // 0.5, bar 0 of category 2 sits at 2 - 0.25 + 0.0625 = 1.8125; the y of half the value lands
      // inside the bar.
      const double x = k - bars->barWidth() / 2 + (j + 0.5) * width;
      const QPoint at = chart->mapToPosition(QPointF(x, values[k] / 2), bars).toPoint();
      // The first three series draw category 2 black; the blue series keeps its own colour
      // everywhere.
      const QColor want = k == 2 && j < 3 ? QColor(Qt::black) : expected[j].normal;
      EXPECT_EQ(image.pixelColor(at), want) << "series " << j << " bar " << k;
    }
  }
}

// LabelPercent marks show label and share, 30 of 40 giving "Алг 75%"; a slice given no colour
// takes the second automatic one, green.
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
  // Horizontal bars give a horizontal stacked series, so the value axis is the horizontal one.
  chart.reset(BuildQChart(hbar_model));
  ASSERT_NE(qobject_cast<QHorizontalStackedBarSeries*>(chart->series().value(0)), nullptr);
  EXPECT_NE(ValueAxis(chart.get(), Qt::Horizontal), nullptr);

  // A model without series builds a chart with none, rather than failing.
  chart.reset(BuildQChart(Chart()));
  EXPECT_TRUE(chart->series().isEmpty());
}

// The visible texts of a laid-out chart with their rectangles in chart coordinates.
struct PlacedText {
  QString text;  // blanks and line breaks left out
  QRectF rect;
  // A child item of the built chart, so it is valid only while that chart lives.
  QGraphicsTextItem* item;
};

// Depth-first over every item below the chart; each visible text item is stored with its
// whitespace removed and its bounding box mapped into chart coordinates, and hidden items are
// skipped while their children are still walked.
std::vector<PlacedText> VisibleTexts(QChart* chart) {
  std::vector<PlacedText> texts;
  std::function<void(QGraphicsItem*)> walk = [&](QGraphicsItem* item) {
    if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible()) {
      texts.push_back({text->toPlainText().remove(QRegularExpression("\\s")),
                       text->mapRectToItem(chart, text->boundingRect()), text});
    }
    for (QGraphicsItem* child : item->childItems()) walk(child);
  };
  walk(chart);
  return texts;
}

QStringList TextsOf(const std::vector<PlacedText>& placed) {
  QStringList texts;
  for (const PlacedText& t : placed) texts << t.text;
  return texts;
}

// The text showing `text`, the first one from `below` down.
const PlacedText* FindText(const std::vector<PlacedText>& placed, const QString& text, qreal below = -1e9) {
  // The query loses its whitespace as the stored texts did, so "Класс с поправкой" matches even
  // when drawn on two lines.
  const QString bare = QString(text).remove(QRegularExpression("\\s"));
  for (const PlacedText& t : placed) {
    // Half a pixel of slack for rounding: with below at 120, a text whose top is 119.6 still
    // counts.
    if (t.text == bare && t.rect.top() >= below - 0.5) return &t;
  }
  return nullptr;
}

// The answer points into `placed`, which must outlive it.
const PlacedText* FindText(std::vector<PlacedText>&& placed, const QString& text, qreal below = -1e9) = delete;

Chart Sized(int width, int height) {
  Chart model;
  model.width = width;
  model.height = height;
  return model;
}

// Ten bars of one colour, values 32 down to 14 (32 - 2 × 9), with marks shown.
Chart Subjects() {  // a subject chart across the page
  Chart model = Sized(690, 150);
  model.SetTitleText("Распределение среднего времени подготовки домашнего задания (в минутах) по предметам");
  model.legend_visible = false;
  Series& s = model.AddSeries(SeriesKind::Bar);
  s.marks.visible = true;
  const char* names[] = {"Алг", "Рус", "Физ", "Ист", "Хим", "Ино", "Лит", "Био", "Гео", "Инф"};
  for (int i = 0; i < 10; ++i) s.Add(32 - 2 * i, names[i], 0x485968);
  return model;
}

Chart ThreeBars(int width, int height, std::vector<std::string> names) {
  Chart model = Sized(width, height);
  model.SetTitleText("Суммарная домашняя нагрузка (мин)");
  Series& s = model.AddSeries(SeriesKind::Bar);
  s.marks.visible = true;
  const Color colours[] = {0x00FFFF, 0xFF0000, 0x0000FF};
  // Values 26.32, 126.32 and 226.32 give marks with two decimals; colours repeat every three
  // names.
  for (size_t i = 0; i < names.size(); ++i) s.Add(26.32 + 100 * static_cast<double>(i), names[i], colours[i % 3]);
  return model;
}

Chart Pupils() {  // one bar per pupil, only the chosen one labelled
  Chart model = Sized(690, 150);
  model.SetTitleText("Распределение учащихся по времени подготовки домашнего задания в целом (в минутах)");
  model.legend_visible = false;
  Series& s = model.AddSeries(SeriesKind::Bar);
  s.marks.visible = true;
  s.marks.font_size = 7;
  // Thirty bars from 170 down to 83 (170 - 3 × 29); only index 24 is labelled, as "25", and only
  // it is red.
  for (int i = 0; i < 30; ++i) s.Add(170 - 3 * i, i == 24 ? "25" : "", i == 24 ? 0xFF0000 : 0x485968);
  Series& line = model.AddSeries(SeriesKind::FastLine);
  // A flat reference line at 137, one point per bar.
  for (int i = 0; i < 30; ++i) line.Add(137, {}, 0x000000);
  return model;
}

Chart Marks() {  // a low chart whose value labels would not fit with Qt's own ticks
  Chart model = Sized(690, 100);
  model.SetTitleText("Оценка знаний");
  model.legend_visible = false;
  Series& s = model.AddSeries(SeriesKind::Bar);
  s.marks.visible = true;
  // Four long and short labels under a 100-pixel height, the case the comment above describes.
  s.Add(3, "Учащийся", 0xFF0000);
  s.Add(3.71, "Класс", 0x0000FF);
  s.Add(4.16, "Класс с поправкой", 0x008000);
  s.Add(3.78, "Страна", 0x00FFFF);
  return model;
}

Chart PupilAndCountry() {
  Chart model = Sized(690, 150);
  model.SetTitleText("Интерес к предмету.");
  Series& pupil = model.AddSeries(SeriesKind::Bar);
  pupil.title = "Учащийся";
  pupil.color = 0xFF0000;
  Series& country = model.AddSeries(SeriesKind::Bar);
  country.title = "Страна";
  country.color = 0x008000;
  const char* names[] = {"Лит", "Ист", "Рус", "Гео", "Био", "Хим", "Физ", "Инф", "Ин.яз", "Алг"};
  for (int i = 0; i < 10; ++i) {
    pupil.Add(2 + i, names[i]);
    country.Add(12);
  }
  // Two average lines, one per series; they are expected to stay out of the legend.
  model.AddAverageLine(0).color = 0x000000;
  model.AddAverageLine(1).color = 0xF14C14;
  return model;
}

Chart Inclinations() {
  Chart model = Sized(400, 297);
  model.SetTitleText("Профессиональные наклонности.");
  Series& s = model.AddSeries(SeriesKind::HorizBar);
  s.color = 0xFF0000;
  const char* names[] = {"Художественно-эстетическое", "Религиозное", "Профессиональная ценность",
                         "Педагогическое", "Хим-био", "Экономическое", "Спортивное",
                         "Военое образование", "физ-мат", "Юридическое", "Гуманитарное"};
  // Eleven long names with values 18 down to 3 (18 - 1.5 × 10).
  for (int i = 0; i < 11; ++i) s.Add(18 - 1.5 * i, names[i]);
  return model;
}

Chart HomeLoadPie(bool legend, bool marks) {
  Chart model = Sized(300, 230);
  model.SetTitleText("Суточная домашняя нагрузка в 10А классе");
  model.legend_visible = legend;
  Series& s = model.AddSeries(SeriesKind::Pie);
  s.marks.visible = marks;
  s.marks.style = MarksStyle::Percent;
  const char* names[] = {"Алг", "Физ", "Хим", "Ист", "Био", "Ино", "Лит", "Рус", "Гео", "Инф"};
  // Values 30 down to 12 sum to 210, so slices read 30/210 ≈ 14 %, 26/210 ≈ 12 % and 12/210 ≈ 6 %.
  for (int i = 0; i < 10; ++i) s.Add(30 - 2 * i, names[i]);
  return model;
}

// A class distribution as the reports build it: an empty bar series on either side of the data,
// one bar per pupil with only the chosen pupils' places as labels (`blank` for the others), and
// a reference line.
Chart Distribution(int width, int height, int pupils, std::vector<int> chosen, const std::string& blank = "") {
  Chart model = Sized(width, height);
  model.SetTitleText("Распределение учащихся по среднему баллу");
  model.legend_visible = false;
  model.border_visible = true;
  model.AddSeries(SeriesKind::Bar);
  Series& data = model.AddSeries(SeriesKind::Bar);
  data.marks.visible = true;
  data.marks.font_size = 7;
  for (int r = 0; r < pupils; ++r) {
    const bool mine = std::find(chosen.begin(), chosen.end(), r) != chosen.end();
    // Values fall from 5 and are rounded to two digits: for 99 pupils, row 98 gives 5 - 294/99 =
    // 2.03; every value stays above 0, which the one-set-per-value count relies on.
    data.Add(RoundToDigits(5 - 3.0 * r / pupils, 2), mine ? std::to_string(r + 1) : blank, mine ? 0xFF0000 : 0x485968);
  }
  // The second empty series; with the first it flanks the data series, which lands at series index
  // 0 of the built chart.
  model.AddSeries(SeriesKind::Bar);
  Series& line = model.AddSeries(SeriesKind::FastLine);
  for (int r = 0; r < pupils; ++r) line.Add(3.5, {}, 0x000000);
  return model;
}

std::vector<std::string> PupilKeys(int pupils) {
  std::vector<std::string> keys;
  // Every fourth key has nine digits (834102069 for i = 0), the others seven (1157385 for i = 1),
  // so labels of two widths alternate.
  for (int i = 0; i < pupils; ++i) keys.push_back(std::to_string(i % 4 == 0 ? 834102069 - 7919 * i : 1149466 + 7919 * i));
  return keys;
}

// A chart of one labelled bar per name, as the attestation report draws its pupils' keys or the
// subjects.
Chart Named(int width, int height, const std::vector<std::string>& names) {
  Chart model = Sized(width, height);
  model.SetTitleText("Уровень развития учащихся (20бл.)");
  model.legend_visible = false;
  Series& s = model.AddSeries(SeriesKind::Bar);
  s.marks.visible = true;
  // Values cycle from 4 to 19 every sixteen bars, below the axis maximum of 20.
  for (size_t i = 0; i < names.size(); ++i) s.Add(4 + static_cast<double>(i % 16), names[i], 0xC0C0C0);
  model.left_axis.SetMinMax(0, 20);
  return model;
}

bool Inside(const QRectF& rect, const QSizeF& size) {
  // The chart's own rectangle widened by half a pixel on each side, so a text touching the edge
  // after rounding counts as inside.
  return QRectF(QPointF(0, 0), size).adjusted(-0.5, -0.5, 0.5, 0.5).contains(rect);
}

// The rectangles of the texts showing `labels`, in their order; fails the test for a label not
// shown.
std::vector<QRectF> LabelRects(QChart* chart, const std::vector<std::string>& labels) {
  const std::vector<PlacedText> texts = VisibleTexts(chart);
  std::vector<QRectF> rects;
  for (const std::string& label : labels) {
    // Blank labels are skipped, so the result may be shorter than `labels` and no longer lines up
    // with it by index.
    if (QString::fromStdString(label).trimmed().isEmpty()) continue;
    const PlacedText* shown = FindText(texts, QString::fromStdString(label));
    // A label not found is a non-fatal failure, so the remaining labels are still checked.
    EXPECT_NE(shown, nullptr) << label << " not in " << TextsOf(texts).join(" | ").toStdString();
    if (shown != nullptr) rects.push_back(shown->rect);
  }
  return rects;
}

TEST(BuildQChart, EveryPupilHasHisBarAndTheChosenOneIsRed) {
  struct Case {
    int pupils;
    std::vector<int> chosen;
    std::string blank;
  };
  // First and last pupil in classes of 30, 60 and 99, two chosen at once, and blank labels of one
  // space.
  const Case cases[] = {
      {30, {0}, ""},  {30, {29}, ""},  {60, {0}, ""},     {60, {59}, ""},
      {99, {0}, ""},  {99, {98}, ""},  {99, {0, 98}, ""},  // two rows with the chosen key: both red
      {99, {49}, " "},                                      // blanks as the slide show writes them
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.pupils << " pupils, first chosen " << c.chosen.front() + 1 << ", blank '"
                                    << c.blank << "'");
    const Chart model = Distribution(690, 150, c.pupils, c.chosen, c.blank);
    std::unique_ptr<QChart> chart(BuildQChart(model));
    auto* bars = qobject_cast<QStackedBarSeries*>(chart->series().value(0));
    ASSERT_NE(bars, nullptr);
    auto* axis = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).value(0));
    ASSERT_NE(axis, nullptr);
    // One category per pupil, whatever the empty series around the data.
    EXPECT_EQ(axis->count(), c.pupils);
    // Every pupil's value stands in exactly one of the colour sets.
    for (int k = 0; k < c.pupils; ++k) {
      int drawn = 0;
      for (QBarSet* set : bars->barSets()) {
        ASSERT_EQ(set->count(), c.pupils);
        // The split into colour sets relies on every value being non-zero.
        if (set->at(k) != 0) ++drawn;
      }
      EXPECT_EQ(drawn, 1) << "pupil " << k + 1;
    }
    QBarSet* red = nullptr;
    for (QBarSet* set : bars->barSets()) {
      // The red set is the last one whose colour is pure red.
      if (set->color() == QColor(Qt::red)) red = set;
    }
    ASSERT_NE(red, nullptr);
    const QRectF plot = chart->plotArea();
    EXPECT_GE(plot.height(), kMinPlotHeight);
    const std::vector<PlacedText> texts = VisibleTexts(chart.get());
    for (int k : c.chosen) {
      EXPECT_NE(red->at(k), 0) << k;
      // Half the bar's height at category k gives a point on the bar's centre line, against which
      // the place label is lined up.
      const QPointF bar = chart->mapToPosition(QPointF(k, red->at(k) / 2), bars);
      EXPECT_TRUE(plot.contains(bar)) << bar.x() << " outside " << plot.left() << ".." << plot.right();
      // The chosen pupil's place stands under his bar, whole and inside the chart.
      const PlacedText* place = FindText(texts, QString::number(k + 1), plot.bottom());
      ASSERT_NE(place, nullptr) << TextsOf(texts).join(" | ").toStdString();
      EXPECT_NEAR(place->rect.center().x(), bar.x(), 1.0);
      EXPECT_GE(place->rect.top(), plot.bottom());
      EXPECT_TRUE(Inside(place->rect, chart->size()));
    }
    int red_bars = 0;
    // Only the chosen pupils have red bars: two for the case with rows 0 and 98.
    for (int k = 0; k < c.pupils; ++k) red_bars += red->at(k) != 0 ? 1 : 0;
    EXPECT_EQ(red_bars, static_cast<int>(c.chosen.size()));
    // ElidedTexts lists texts that were shortened; none may be.
    EXPECT_TRUE(ElidedTexts(chart.get()).isEmpty()) << ElidedTexts(chart.get()).join(" | ").toStdString();
  }
}

TEST(BuildQChart, LabelsStayWholeAtTheReportSizes) {
  // Widths and heights of the report charts, from a small inset to a chart across the page.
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
      std::unique_ptr<QChart> chart(BuildQChart(model));
      EXPECT_EQ(chart->size(), QSizeF(width, height));
      EXPECT_GE(chart->plotArea().height(), kMinPlotHeight);
      EXPECT_TRUE(ElidedTexts(chart.get()).isEmpty()) << ElidedTexts(chart.get()).join(" | ").toStdString();
      for (const QRectF& rect : LabelRects(chart.get(), set.labels)) EXPECT_TRUE(Inside(rect, chart->size()));

      // Where the size is too small for the labels to stand apart, a document gives the chart the
      // height they need, and there no two of them meet (99 keys across 230 pixels, under two
      // pixels a bar, find no such height).
      const bool apart = set.labels.size() < 99 || width >= 675;
      // The document keeps the chart's width and may only grow its height.
      const QSizeF readable = DocumentChartSize(model);
      EXPECT_EQ(readable.width(), width);
      EXPECT_GE(readable.height(), height);
      chart.reset(BuildQChart(model, readable));
      EXPECT_GE(chart->plotArea().height(), kMinPlotHeight);
      const std::vector<QRectF> rects = LabelRects(chart.get(), set.labels);
      for (size_t i = 0; i < rects.size(); ++i) {
        EXPECT_TRUE(Inside(rects[i], readable));
        for (size_t j = i + 1; apart && j < rects.size(); ++j) {
          // The first box shrunk by half a pixel on each side, so boxes that merely touch or
          // overlap by rounding do not count as meeting.
          EXPECT_FALSE(rects[i].adjusted(0.5, 0.5, -0.5, -0.5).intersects(rects[j])) << set.labels[i] << " meets " << set.labels[j];
        }
      }
    }
  }
  // Labels that fit keep the chart's own height; a page of 99 keys needs more.
  EXPECT_EQ(DocumentChartSize(Named(207, 120, {"Учащийся", "Класс", "Страна"})), QSizeF(207, 120));
  // At 675 pixels 99 keys do not stand apart in 135 pixels of height.
  EXPECT_GT(DocumentChartSize(Named(675, 135, PupilKeys(99))).height(), 135);
}

TEST(BuildQChart, SmallChartsShowWholeLabels) {
  struct Case {
    const char* name;
    std::function<Chart()> make;
    std::vector<QString> shown;  // texts that must be visible whole (blanks ignored)
  };
  const std::vector<Case> cases = {
      {"subjects", Subjects, {"Алг", "Рус", "Физ", "Ист", "Хим", "Ино", "Лит", "Био", "Гео", "Инф", "0", "32", "14",
                              "Распределениесреднеговремениподготовкидомашнегозадания(вминутах)попредметам"}},
      {"three small bars", [] { return ThreeBars(230, 150, {"Страна", "Учащийся", "Класс"}); },
       {"Страна", "Учащийся", "Класс", "0", "26.32", "126.32", "226.32"}},
      {"wrapped names", [] { return ThreeBars(289, 270, {"Учащийся", "Санит.нормы", "Среднее"}); },
       {"Учащийся", "Санит.нормы", "Среднее", "0", "Суммарнаядомашняянагрузка(мин)"}},
      {"pupils", Pupils, {"25", "170", "98", "0"}},
      {"low chart", Marks, {"Учащийся", "Класс", "Классспоправкой", "Страна", "3", "3.71", "4.16", "0"}},
      {"pupil and country", PupilAndCountry, {"Учащийся", "Страна", "Лит", "Ин.яз", "Алг", "0"}},
      {"inclinations", Inclinations, {"Художественно-эстетическое", "Профессиональнаяценность", "Гуманитарное", "0"}},
      {"pie with legend", [] { return HomeLoadPie(true, false); }, {"Алг", "Лит", "Инф", "Суточнаядомашняянагрузкав10Аклассе"}},
      {"pie with marks", [] { return HomeLoadPie(false, true); }, {"14%", "12%", "6%"}},  // of 210
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case is built at its own model size, with no size passed in.
    const Chart model = c.make();
    std::unique_ptr<QChart> chart(BuildQChart(model));
    EXPECT_EQ(chart->size(), QSizeF(model.width, model.height));
    EXPECT_GE(chart->plotArea().height(), kMinPlotHeight);
    EXPECT_TRUE(ElidedTexts(chart.get()).isEmpty()) << ElidedTexts(chart.get()).join(" | ").toStdString();
    const std::vector<PlacedText> texts = VisibleTexts(chart.get());
    for (const QString& text : c.shown) {
      const PlacedText* shown = FindText(texts, text);
      EXPECT_NE(shown, nullptr) << text.toStdString() << " not in " << TextsOf(texts).join(" | ").toStdString();
      if (shown) {
        EXPECT_TRUE(Inside(shown->rect, chart->size()))
            << text.toStdString() << " at " << shown->rect.left() << "," << shown->rect.top() << " " << shown->rect.width();
      }
    }
  }
}

TEST(BuildQChart, ChartsKeepTheirOwnFontSizesWhereTheyFit) {
  struct Case {
    const char* name;
    Chart model;
    QSizeF size;
    QString label;  // the category label whose size is checked
    int size_at_most;
    int size_at_least;
  };
  // A slide show chart: label font 36 for 25 or more pupils, 20 below; only index 3 is labelled,
  // the rest are single blanks.
  auto slide = [](int pupils) {
    Chart model;
    model.bottom_axis.label_font_size = pupils >= 25 ? 36 : 20;
    Series& s = model.AddSeries(SeriesKind::Bar);
    s.marks.visible = true;
    for (int i = 0; i < pupils; ++i) s.Add(5 + i % 15, i == 3 ? "Уч" : " ");
    model.AddAverageLine(0);
    model.left_axis.SetMinMax(0, 20);
    return model;
  };
  std::vector<Case> cases;
  cases.push_back({"slide show, 31 pupils", slide(31), QSizeF(1000, 600), "Уч", 36, 36});
  cases.push_back({"slide show, 12 pupils", slide(12), QSizeF(1000, 600), "Уч", 20, 20});
  cases.push_back({"slide show, 99 pupils", slide(99), QSizeF(1000, 600), "Уч", 36, 36});
  // A small chart may shrink its labels, but only to between 6 and 8 points.
  cases.push_back({"small chart", ThreeBars(207, 120, {"Учащийся", "Класс", "Страна"}), QSizeF(207, 120), "Учащийся", 8, 6});
  cases.push_back({"wide chart", Subjects(), QSizeF(690, 150), "Алг", 8, 8});
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<QChart> chart(BuildQChart(c.model, c.size));
    const std::vector<PlacedText> texts = VisibleTexts(chart.get());
    const PlacedText* label = FindText(texts, c.label);
    ASSERT_NE(label, nullptr);
    // The font is read from the drawn text item, so it is the size actually used after fitting.
    EXPECT_LE(label->item->font().pointSize(), c.size_at_most);
    EXPECT_GE(label->item->font().pointSize(), c.size_at_least);
    EXPECT_GE(chart->plotArea().height(), kMinPlotHeight);
  }

  // A title of the chart's own size where it has room; on a low chart with a legend above, the
  // legend moves beside the plot or goes, and the title shrinks, before the plot drops below its
  // least height.
  Chart roomy = PupilAndCountry();
  roomy.height = 300;
  roomy.title_font_size = 12;
  std::unique_ptr<QChart> chart(BuildQChart(roomy));
  EXPECT_EQ(chart->titleFont().pointSize(), 12);
  Chart low = PupilAndCountry();
  low.height = 100;
  // A title too long for one line on a 100-pixel chart, leaving the legend and title to give way
  // to the plot.
  low.SetTitleText("Средний балл в 5-балльной шкале / отнсительная строгость оценки знаний учащихся по предметам "
                   "в сравнении со среднестатистическими показателями по стране для данной возрастной группы учащихся");
  chart.reset(BuildQChart(low));
  EXPECT_GE(chart->plotArea().height(), kMinPlotHeight);
  // Either way out is accepted: the legend hidden, or moved to the right of the plot.
  EXPECT_TRUE(!chart->legend()->isVisible() || chart->legend()->alignment() == Qt::AlignRight);
  EXPECT_TRUE(ElidedTexts(chart.get()).isEmpty());
  // Without a legend to move, the title shrinks.
  low.SeriesAt(0).title.clear();
  low.SeriesAt(1).title.clear();
  low.height = 95;
  chart.reset(BuildQChart(low));
  EXPECT_LT(chart->titleFont().pointSize(), 8);
  // At 95 pixels the plot is held to the least height for a chart that low.
  EXPECT_GE(chart->plotArea().height(), MinPlotHeight(95));
}

// A chart fitted at 400 × 250 and then resized to 1000 × 600 is laid out again at the new size,
// keeping the model's 36-point labels.
TEST(BuildQChart, ResizedByAViewItFitsAgain) {
  Chart model = Distribution(400, 250, 31, {3});
  model.bottom_axis.label_font_size = 36;
  std::unique_ptr<QChart> chart(BuildQChart(model));
  chart->resize(1000, 600);
  const QRectF plot = chart->plotArea();
  EXPECT_GT(plot.width(), 800);
  const std::vector<PlacedText> texts = VisibleTexts(chart.get());
  const PlacedText* place = FindText(texts, "4", plot.bottom());
  ASSERT_NE(place, nullptr);
  EXPECT_EQ(place->item->font().pointSize(), 36);
  // Place "4" is index 3, whose category centre lies 3.5 category widths from the plot's left
  // edge.
  EXPECT_NEAR(place->rect.center().x(), plot.left() + 3.5 * plot.width() / 31, 1.0);
  EXPECT_TRUE(Inside(place->rect, QSizeF(1000, 600)));
}

TEST(BuildQChart, PupilsWindowNamesEveryPupil) {
  // Horizontal bars, every pupil's key beside his bar: the view grows to the height they need.
  for (int pupils : {31, 99}) {
    SCOPED_TRACE(pupils);
    Chart model;
    model.SetTitleText("Знания (20бл.)");
    model.legend_visible = false;
    Series& s = model.AddSeries(SeriesKind::HorizBar);
    s.marks.visible = true;
    const std::vector<std::string> keys = PupilKeys(pupils);
    for (int i = 0; i < pupils; ++i) s.Add(3 + i % 17, keys[static_cast<size_t>(i)]);
    // The height at which the keys stand apart at width 440, never below 420; only 99 pupils need
    // more than 420.
    const int height = std::max(420, ReadableHeight(model, 440));
    EXPECT_EQ(height > 420, pupils == 99);
    std::unique_ptr<QChart> chart(BuildQChart(model));
    chart->resize(440, height);
    const std::vector<QRectF> rects = LabelRects(chart.get(), keys);
    ASSERT_EQ(rects.size(), keys.size());
    // Each key's box against its neighbour's shrunk by half a pixel at top and bottom, so
    // neighbouring rows may touch but not overlap.
    for (size_t i = 1; i < rects.size(); ++i) EXPECT_FALSE(rects[i].intersects(rects[i - 1].adjusted(0, 0.5, 0, -0.5))) << i;
  }
}

TEST(BuildQChart, ModelTextIsShownAsWritten) {
  // A picture that markup could load, and a link that markup could open.
  QTemporaryDir dir;
  const QString picture = dir.filePath("big.png");
  QImage(64, 64, QImage::Format_RGB32).save(picture);
  // A tag that, taken as markup, would load this file as an image.
  const std::string image = "<img src=\"" + picture.toStdString() + "\">";
  const std::string link = "<a href=\"file:///etc/passwd\">ключ</a>";
  const std::string cases[] = {image, link, "Физ & <b>мат</b>"};
  for (const std::string& hostile : cases) {
    SCOPED_TRACE(hostile);
    const QString literal = QString::fromStdString(hostile);
    Chart bars = Sized(690, 200);
    bars.SetTitleText(hostile);
    Series& own = bars.AddSeries(SeriesKind::Bar);
    own.title = hostile;
    own.Add(3, hostile);
    own.Add(4, "Рус");
    Series& other = bars.AddSeries(SeriesKind::Bar);
    other.title = "Страна";
    other.Add(2);
    other.Add(5);
    Chart pie = HomeLoadPie(true, true);
    pie.SetTitleText(hostile);
    pie.SeriesAt(0).marks.style = MarksStyle::LabelPercent;
    pie.SeriesAt(0).Add(7, hostile);
    for (const Chart* model : {&bars, &pie}) {
      std::unique_ptr<QChart> chart(BuildQChart(*model));
      // (A long title is cut into lines.)
      EXPECT_EQ(chart->title().remove("<br>").remove(' '), literal.toHtmlEscaped().remove(' '));
      QStringList legend;
      for (QLegendMarker* marker : chart->legend()->markers()) legend << marker->label();
      // Legend labels carry the escaped text as well.
      EXPECT_TRUE(legend.contains(literal.toHtmlEscaped())) << legend.join(" | ").toStdString();
      // Drawn, every text is plain: the markup shows as written, nothing is loaded or linked.
      QImage image(model->width, model->height, QImage::Format_RGB32);
      QPainter painter(&image);
      QGraphicsScene scene;
      scene.addItem(chart.get());
      scene.render(&painter);
      painter.end();
      // Rendered so every text item is laid out, then taken back out of the scene before the scene
      // is destroyed.
      scene.removeItem(chart.get());
      bool shown = false;
      for (const PlacedText& t : VisibleTexts(chart.get())) {
        const QString plain = t.item->toPlainText();
        // At least one drawn text holds the whole literal, its whitespace removed.
        shown = shown || t.text.contains(QString(literal).remove(QRegularExpression("\\s")));
        // The object replacement character is what a text document puts in place of an embedded
        // image.
        EXPECT_FALSE(plain.contains(QChar::ObjectReplacementCharacter)) << plain.toStdString();
        for (QTextBlock block = t.item->document()->begin(); block.isValid(); block = block.next()) {
          for (auto it = block.begin(); !it.atEnd(); ++it) {
            // No fragment may be an image or a link, whatever the text contained.
            EXPECT_FALSE(it.fragment().charFormat().isImageFormat());
            EXPECT_FALSE(it.fragment().charFormat().isAnchor());
          }
        }
      }
      EXPECT_TRUE(shown) << TextsOf(VisibleTexts(chart.get())).join(" | ").toStdString();
    }
  }
}

TEST(BuildQChart, MarksStandOutsideTheirBars) {
  // Marks wider than their bar turn upright, at the chart's own size where a line of it fits.
  struct Case {
    int pupils;
    bool upright;
  };
  // Ten pupils leave room for flat marks; 60 and 99 make them upright.
  for (const Case c : {Case{10, false}, Case{60, true}, Case{99, true}}) {
    SCOPED_TRACE(c.pupils);
    std::unique_ptr<QChart> chart(BuildQChart(Distribution(675, 120, c.pupils, {0})));
    auto* bars = qobject_cast<QStackedBarSeries*>(chart->series().value(0));
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->labelsPosition(), QAbstractBarSeries::LabelsOutsideEnd);
    EXPECT_EQ(bars->labelsAngle() != 0, c.upright);
    EXPECT_TRUE(bars->isLabelsVisible());
    // No set's marks exceed the model's 7-point font.
    for (QBarSet* set : bars->barSets()) EXPECT_LE(set->labelFont().pointSize(), 7);
  }
  // The chosen pupil's label stays the model's.
  std::unique_ptr<QChart> chart(BuildQChart(Pupils()));
  auto* axis = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).value(0));
  ASSERT_NE(axis, nullptr);
  EXPECT_EQ(axis->count(), 30);
  // Fitting leaves the model's labels as they are: index 24 still reads "25".
  EXPECT_EQ(axis->at(24), QString("25"));
}

TEST(BuildQChart, LegendsNameWhatTheyShow) {
  // A pie's legend names the slices by their labels, beside the pie, even when the marks show
  // percentages; blank entries (average lines, a single series without a title) are left out.
  std::unique_ptr<QChart> chart(BuildQChart(HomeLoadPie(true, true)));
  EXPECT_TRUE(chart->legend()->isVisible());
  EXPECT_EQ(chart->legend()->alignment(), Qt::AlignRight);
  QStringList labels;
  for (QLegendMarker* marker : chart->legend()->markers()) labels << marker->label();
  // The legend lists the slices by their labels while the slices themselves show only percentages.
  EXPECT_EQ(labels.join(","), QString("Алг,Физ,Хим,Ист,Био,Ино,Лит,Рус,Гео,Инф"));
  auto* pie = qobject_cast<QPieSeries*>(chart->series().value(0));
  ASSERT_NE(pie, nullptr);
  EXPECT_EQ(pie->slices()[0]->label(), QString("14%"));
  // The automatic fifth colour is no white: slice and marker stand out on the page.
  EXPECT_EQ(pie->slices()[4]->color(), QColor(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(chart->legend()->markers()[4]->brush().color(), QColor(0xC0, 0xC0, 0xC0));

  chart.reset(BuildQChart(HomeLoadPie(false, true)));
  EXPECT_FALSE(chart->legend()->isVisible());

  chart.reset(BuildQChart(PupilAndCountry()));
  QStringList shown;
  // Markers of the two average lines exist but are hidden; only visible ones are collected.
  for (QLegendMarker* marker : chart->legend()->markers()) {
    if (marker->isVisible()) shown << marker->label();
  }
  EXPECT_EQ(shown.join(","), QString("Учащийся,Страна"));

  chart.reset(BuildQChart(ThreeBars(289, 270, {"Учащийся", "Санит.нормы", "Среднее"})));
  // A single untitled series leaves the legend with nothing to show, so it is hidden.
  EXPECT_FALSE(chart->legend()->isVisible());
}

// The readable height is the least (to a few pixels) at which a plan of that height has its labels
// clear of each other; the chart's own height where they fit there or fit nowhere.
TEST(ReadableHeight, LeastHeightAtWhichAPlanFits) {
  auto names = [](int count, const QString& prefix) {
    QStringList labels;
    for (int i = 1; i <= count; ++i) labels << prefix + QString::number(i);
    return labels;
  };
  // The texts a plan is made from: the title, category names, orientation, the largest value and
  // the widest mark.
  auto texts = [](QSizeF size, QStringList categories, bool horizontal) {
    ChartTexts t;
    t.size = size;
    t.title = {"Ср. время домашней подготовки (мин)"};
    t.categories = std::move(categories);
    t.horizontal = horizontal;
    t.value_max = 20;
    t.widest_mark = "18";
    return t;
  };
  // Whether a plan of the same texts at `height` reports its labels as fitting.
  auto fits = [](ChartTexts t, qreal height) {
    t.size.setHeight(height);
    return PlanChart(t).labels_fit;
  };
  struct Case {
    const char* name;
    ChartTexts texts;
    bool grows;
  };
  // Two cases where the chart's own height is enough or nothing is, and two that must grow.
  const Case cases[] = {
      {"30 pupils under a report chart", texts({650, 220}, names(30, "Учащийся "), false), false},
      {"99 pupils under a report chart: rows", texts({650, 200}, names(99, "Учащийся "), false), true},
      {"99 keys beside a window's chart", texts({440, 420}, names(99, "83410"), true), true},
      {"99 keys across 230 pixels: nowhere", texts({230, 150}, names(99, "8341020"), false), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const qreal own = c.texts.size.height();
    const qreal readable = ReadableHeight(c.texts);
    EXPECT_EQ(readable > own, c.grows);
    if (!c.grows) {
      EXPECT_EQ(readable, own);
      continue;
    }
    // The readable height fits, five pixels less does not, and neither does the chart's own
    // height.
    EXPECT_TRUE(fits(c.texts, readable));
    EXPECT_FALSE(fits(c.texts, readable - 5));
    EXPECT_FALSE(fits(c.texts, own));
  }
}

TEST(BuildQChart, DegenerateSizesDoNotHang) {
  // A zero size, a tiny one and a very low one must still build and return.
  for (auto [width, height] : {std::pair{0, 0}, {40, 30}, {690, 20}}) {
    Chart model = Subjects();
    model.width = width;
    model.height = height;
    std::unique_ptr<QChart> chart(BuildQChart(model));
    EXPECT_EQ(chart->series().size(), 1);
    // The document height never falls below the model's, even where no height fits.
    EXPECT_GE(DocumentChartSize(model).height(), height);
  }
}

TEST(ChartPictures, RecordedOncePerContentAndBounded) {
  // The bound is in the units of a picture's size(), here 64 × 2^20.
  ChartPictures pictures(64u << 20);
  const Chart a = Subjects();
  const Chart same = Subjects();  // another chart with the same contents
  const Chart b = Pupils();
  const QSizeF size(690, 150);
  const auto first = pictures.PictureOf(a, size);
  EXPECT_EQ(pictures.PictureOf(a, size), first);
  // A chart with the same contents shares the picture of the first: pictures are keyed by content
  // and size, not by object.
  EXPECT_EQ(pictures.PictureOf(same, size), first);
  EXPECT_EQ(pictures.Recorded(), 1);
  // The same chart at a new size is a new key, so it is recorded again: three recordings in all.
  pictures.PictureOf(a, QSizeF(690, 300));
  pictures.PictureOf(b, size);
  EXPECT_EQ(pictures.Recorded(), 3);
  EXPECT_EQ(pictures.Count(), 3u);

  // Over the limit the least recently drawn go first.
  ChartPictures small(first->size() + 1024);
  small.PictureOf(a, size);
  small.PictureOf(b, size);
  EXPECT_EQ(small.Count(), 1u);
  EXPECT_FALSE(small.Contains(ChartPictures::PictureKey(a, size)));
  EXPECT_TRUE(small.Contains(ChartPictures::PictureKey(b, size)));
  // The evicted chart is recorded anew, making three recordings.
  small.PictureOf(a, size);
  EXPECT_EQ(small.Recorded(), 3);
}

TEST(ChartPictures, APictureDrawsAlikeOnScreenAndOnAFinerDevice) {
  // One red bar filling most of the plot, drawn at screen resolution and on a device of twice
  // the resolution whose painter maps document pixels to device pixels, as a print does.
  Chart model = Sized(200, 150);
  model.legend_visible = false;
  model.AddSeries(SeriesKind::Bar).Add(10, "", 0xFF0000);
  model.left_axis.SetMinMax(0, 10);
  ChartPictures pictures(1u << 20);
  const QSizeF size(200, 150);
  const auto picture = pictures.PictureOf(model, size);
  QImage screen(200, 150, QImage::Format_RGB32);
  screen.fill(Qt::white);
  QImage fine(400, 300, QImage::Format_RGB32);
  // Twice the resolution on both axes, as a printer device has.
  fine.setDotsPerMeterX(screen.dotsPerMeterX() * 2);
  fine.setDotsPerMeterY(screen.dotsPerMeterY() * 2);
  fine.fill(Qt::white);
  {
    QPainter painter(&screen);
    DrawChartPicture(&painter, QRectF(QPointF(0, 0), size), size, *picture);
  }
  {
    QPainter painter(&fine);
    // The painter maps each document pixel to two device pixels, so the same picture covers the
    // whole 400 × 300 image.
    painter.scale(2, 2);
    DrawChartPicture(&painter, QRectF(QPointF(0, 0), size), size, *picture);
  }
  std::unique_ptr<QChart> chart(BuildQChart(model));
  // The middle of the one bar, at half its value of 10, in chart coordinates.
  const QPoint middle = chart->mapToPosition(QPointF(0, 5), chart->series().value(0)).toPoint();
  EXPECT_EQ(screen.pixelColor(middle), QColor(Qt::red));
  EXPECT_EQ(fine.pixelColor(middle * 2), QColor(Qt::red));
  // The bottom-right corners agree, so nothing was drawn past or short of the target rectangle.
  EXPECT_EQ(fine.pixelColor(QPoint(399, 299)), screen.pixelColor(QPoint(199, 149)));
}

TEST(ChartObject, DocumentsShareTheirChartsPictures) {
  testing::DemoFixture fixture;
  // Cleared first, so no picture left by an earlier test is found instead of being recorded.
  SharedChartPictures().Clear();
  const int before = SharedChartPictures().Recorded();
  auto paint = [](QTextDocument* doc) {
    doc->setTextWidth(900);
    QImage image(doc->size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    doc->drawContents(&painter);
  };
  std::unique_ptr<QTextDocument> screen(RenderDocument(fixture.demo().views.RichView1));
  paint(screen.get());
  paint(screen.get());
  // The demo document's charts are recorded once each, six in all, however often it is painted.
  EXPECT_EQ(SharedChartPictures().Recorded() - before, 6);
  // A second rendering of the same document (as a print makes) records nothing.
  std::unique_ptr<QTextDocument> print(RenderDocument(fixture.demo().views.RichView1));
  paint(print.get());
  EXPECT_EQ(SharedChartPictures().Recorded() - before, 6);
  EXPECT_EQ(SharedChartPictures().Count(), 6u);
}

TEST(ChartObject, ChartsLaidOutButNotPaintedAreRecordedWhenIdle) {
  testing::DemoFixture fixture;
  SharedChartPictures().Clear();
  const int before = SharedChartPictures().Recorded();
  std::unique_ptr<QTextDocument> doc(RenderDocument(fixture.demo().views.RichView1));
  doc->setTextWidth(900);
  // Asking for the size lays the document out without painting it.
  doc->size();  // laid out, nothing painted
  EXPECT_EQ(SharedChartPictures().Recorded(), before);
  QElapsedTimer waited;
  waited.start();
  // The event loop is run in 50 ms slices for up to five seconds, until all six pictures are
  // recorded.
  while (SharedChartPictures().Recorded() - before < 6 && waited.elapsed() < 5000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  EXPECT_EQ(SharedChartPictures().Recorded() - before, 6);
}

}  // namespace
}  // namespace platform::qt
