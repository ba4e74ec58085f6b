#include "charts/qt/qchartbuilder.h"

#include <gtest/gtest.h>

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGraphicsTextItem>
#include <QHorizontalBarSeries>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QTemporaryDir>
#include <QValueAxis>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include "charts/qt/chart_fixture.h"
#include "charts/qt/chartfit.h"
#include "charts/qt/chartplan.h"
#include "charts/qt/fittedchart.h"
#include "charts/qt/itempainting.h"
#include "charts/qt/valuemarks.h"
#include "platform/numbertext.h"

namespace charts::qt {

using charts::BrushStyle;
using charts::Chart;
using grids::Color;
using charts::GridBandTool;
using charts::MarksStyle;
using charts::PenStyle;
using charts::Series;
using charts::SeriesKind;
using testing::DrawnTexts;
using testing::FindText;
using testing::Inside;
using testing::OfRole;
using testing::Overlap;
using testing::PlacedText;
using testing::Distribution;
using testing::Fitted;
using testing::LabelRects;
using testing::Named;
using testing::PupilKeys;
using testing::Sized;
using testing::TextsOf;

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

Chart ThreeBars(int width, int height, std::vector<std::string> names) {
  Chart model = Sized(width, height);
  model.SetTitleText("Суммарная домашняя нагрузка (мин)");
  Series& s = model.AddSeries(SeriesKind::Bar);
  s.marks.visible = true;
  const Color colours[] = {0x00FFFF, 0xFF0000, 0x0000FF};
  for (size_t i = 0; i < names.size(); ++i) s.Add(26.32 + 100 * static_cast<double>(i), names[i], colours[i % 3]);
  return model;
}

Chart Marks() {  // a low chart whose value labels would not fit at the finest ticks
  Chart model = Sized(690, 100);
  model.SetTitleText("Оценка знаний");
  model.legend_visible = false;
  Series& s = model.AddSeries(SeriesKind::Bar);
  s.marks.visible = true;
  s.Add(3, "Учащийся", 0xFF0000);
  s.Add(3.71, "Класс", 0x0000FF);
  s.Add(4.16, "Класс с поправкой", 0x008000);
  s.Add(3.78, "Страна", 0x00FFFF);
  return model;
}

// The pupil against the country as the individual report draws it: black bars hatched forward
// and backward, and the two average lines.
Chart PupilAndCountry() {
  Chart model = Sized(690, 150);
  model.SetTitleText("Интерес к предмету.");
  Series& pupil = model.AddSeries(SeriesKind::Bar);
  pupil.title = "Учащийся";
  pupil.color = 0x000000;
  pupil.brush = BrushStyle::ForwardDiagonal;
  Series& country = model.AddSeries(SeriesKind::Bar);
  country.title = "Страна";
  country.color = 0x000000;
  country.brush = BrushStyle::BackwardDiagonal;
  const char* names[] = {"Лит", "Ист", "Рус", "Гео", "Био", "Хим", "Физ", "Инф", "Ин.яз", "Алг"};
  for (int i = 0; i < 10; ++i) {
    pupil.Add(2 + i, names[i]);
    country.Add(12);
  }
  model.AddAverageLine(0).color = 0x000000;
  Series& dotted = model.AddAverageLine(1);
  dotted.color = 0xFF0000;
  dotted.line_width = 3;
  dotted.line_style = PenStyle::Dot;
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
  for (int i = 0; i < 10; ++i) s.Add(30 - 2 * i, names[i]);
  return model;
}

// The chart drawn as a recorded picture draws it.
QImage Drawn(QChart* chart) {
  QImage image(chart->size().toSize(), QImage::Format_RGB32);
  image.fill(Qt::magenta);
  QPainter painter(&image);
  PaintItemTree(&painter, chart);
  return image;
}

TEST(BuildQChart, OneBarSeriesKeepsEveryPointsColour) {
  Chart model;
  model.AddSeries(SeriesKind::Bar);  // empty series are not drawn
  Series& data = model.AddSeries(SeriesKind::Bar);
  data.marks.visible = true;
  data.Add(150, "", 0x485968);
  data.Add(120, "2", 0x0000FF);
  data.Add(90, "", 0x485968);
  Series& line = model.AddSeries(SeriesKind::FastLine);
  for (int i = 0; i < 3; ++i) line.Add(100, {}, 0x000000);
  model.left_axis.SetMaximum(200);
  std::unique_ptr<QChart> chart(BuildQChart(model));
  ASSERT_EQ(chart->series().size(), 2);
  // Two colours: one set in the main colour, the other bar selected in its own.
  auto* bars = qobject_cast<QBarSeries*>(chart->series()[0]);
  ASSERT_NE(bars, nullptr);
  ASSERT_EQ(bars->count(), 1);
  QBarSet* set = bars->barSets()[0];
  EXPECT_EQ(set->color(), QColor(0x48, 0x59, 0x68));
  EXPECT_EQ(Values(set), (std::vector<double>{150, 120, 90}));
  EXPECT_EQ(set->selectedBars(), QList<int>{1});
  EXPECT_EQ(set->selectedColor(), QColor(Qt::blue));
  auto* reference = qobject_cast<QLineSeries*>(chart->series()[1]);
  ASSERT_NE(reference, nullptr);
  EXPECT_EQ(reference->pen().color(), QColor(Qt::black));
  QValueAxis* axis = ValueAxis(chart.get(), Qt::Vertical);
  ASSERT_NE(axis, nullptr);
  EXPECT_EQ(axis->max(), 200);
  EXPECT_EQ(axis->min(), 0);

  // More colours: a stacked series with one set per colour, 0 at the others' points.
  Chart marks;
  Series& counts = marks.AddSeries(SeriesKind::Bar);
  const Color colours[] = {0xFF0000, 0xFFFF00, 0x008000, 0x0000FF};
  for (int i = 0; i < 4; ++i) counts.Add(i + 1, std::to_string(i + 2), colours[i]);
  chart.reset(BuildQChart(marks));
  auto* stacked = qobject_cast<QStackedBarSeries*>(chart->series().value(0));
  ASSERT_NE(stacked, nullptr);
  ASSERT_EQ(stacked->count(), 4);
  EXPECT_EQ(stacked->barSets()[2]->color(), QColor(0x00, 0x80, 0x00));
  EXPECT_EQ(Values(stacked->barSets()[2]), (std::vector<double>{0, 0, 3, 0}));
}

TEST(BuildQChart, TwoBarSeriesSideBySideWithAverageLinesAcrossThePlot) {
  std::unique_ptr<QChart> chart(BuildQChart(PupilAndCountry()));
  ASSERT_EQ(chart->series().size(), 3);
  auto* bars = qobject_cast<QBarSeries*>(chart->series()[0]);
  ASSERT_NE(bars, nullptr);
  ASSERT_EQ(bars->count(), 2);
  EXPECT_EQ(Values(bars->barSets()[1]), std::vector<double>(10, 12));
  // The chart hatches these bars itself: Qt Charts draws their outlines only.
  EXPECT_EQ(bars->barSets()[0]->brush().style(), Qt::NoBrush);
  EXPECT_EQ(bars->barSets()[1]->brush().style(), Qt::NoBrush);
  // An average is one value: its line runs from the plot's left edge to its right.
  auto* line = qobject_cast<QLineSeries*>(chart->series()[2]);
  ASSERT_NE(line, nullptr);
  ASSERT_EQ(line->count(), 2);
  EXPECT_DOUBLE_EQ(line->at(0).y(), 12);
  EXPECT_EQ(line->pen().style(), Qt::DotLine);
  EXPECT_EQ(line->pen().width(), 3);
  EXPECT_EQ(line->pen().color(), QColor(Qt::red));
  const QRectF plot = chart->plotArea();
  EXPECT_NEAR(chart->mapToPosition(line->at(0), line).x(), plot.left(), 0.5);
  EXPECT_NEAR(chart->mapToPosition(line->at(1), line).x(), plot.right(), 0.5);
}

TEST(BuildQChart, BarsStandWhereTheChartDrawsAroundThem) {
  // A class beside the country, the report's own subject black among silver bars in both series,
  // a white series beside them and one in its own colour throughout: drawn, the middle of every
  // bar shows its point's colour, where the chart's own geometry puts it.
  Chart model = Sized(675, 135);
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
    const bool mine = k == 2;
    own.Add(values[k], mine ? "Хим" : "", mine ? 0x000000u : 0xC0C0C0u);
    country.Add(values[k], mine ? "Хим" : "", mine ? 0x000000u : 0xC0C0C0u);
    white.Add(values[k], "", mine ? 0x000000u : 0xFFFFFFu);
    plain.Add(values[k]);
  }
  model.left_axis.SetMinMax(0, 5);
  model.legend_visible = false;
  std::unique_ptr<QChart> chart(BuildQChart(model));
  const FittedChart& fitted = Fitted(chart.get());
  const QImage image = Drawn(chart.get());
  const ValueScale scale = ScaleOf(fitted.Texts(), fitted.Plan());
  const QColor normal[4] = {QColor(0xC0, 0xC0, 0xC0), QColor(0xC0, 0xC0, 0xC0), QColor(Qt::white), QColor(Qt::blue)};
  // The country's bars print in the class's grey: they are striped in white, the class's are not.
  for (int j = 0; j < 4; ++j) {
    for (int k = 0; k < 4; ++k) {
      SCOPED_TRACE(::testing::Message() << "series " << j << " bar " << k);
      const QRect inner = BarRect(scale, j, 4, k, values[k]).adjusted(2, 2, -2, -2).toRect();
      const QColor want = k == 2 && j < 3 ? QColor(Qt::black) : normal[j];
      int same = 0;
      int white = 0;
      for (int y = inner.top(); y <= inner.bottom(); ++y) {
        for (int x = inner.left(); x <= inner.right(); ++x) {
          same += image.pixelColor(x, y) == want ? 1 : 0;
          white += image.pixelColor(x, y) == QColor(Qt::white) ? 1 : 0;
        }
      }
      const int all = inner.width() * inner.height();
      EXPECT_GT(same, all / 4);
      if (j == 0) { EXPECT_EQ(white, 0); }
      if (j == 1) { EXPECT_GT(white, all / 8); }
    }
  }
}

TEST(BuildQChart, PieAndLyingBars) {
  Chart pie_model = Sized(300, 230);
  pie_model.legend_visible = false;
  Series& pie = pie_model.AddSeries(SeriesKind::Pie);
  pie.marks.visible = true;
  pie.marks.style = MarksStyle::LabelPercent;
  pie.Add(30, "Алг", 0xA5BCC7);
  pie.Add(10, "Физ");
  std::unique_ptr<QChart> chart(BuildQChart(pie_model));
  auto* slices = qobject_cast<QPieSeries*>(chart->series().value(0));
  ASSERT_NE(slices, nullptr);
  ASSERT_EQ(slices->count(), 2);
  EXPECT_EQ(slices->slices()[0]->color(), QColor(0xA5, 0xBC, 0xC7));
  EXPECT_EQ(slices->slices()[1]->color(), QColor(0x00, 0x80, 0x00));  // second automatic colour
  const std::vector<PlacedText> marks = OfRole(DrawnTexts(chart.get()), TextRole::SliceValue);
  EXPECT_EQ(TextsOf(marks), (QStringList{"Алг75%", "Физ25%"}));

  Chart hbar_model;
  Series& h = hbar_model.AddSeries(SeriesKind::HorizBar);
  h.Add(7, "Педагогическое");
  h.Add(12, "Спортивное");
  chart.reset(BuildQChart(hbar_model));
  ASSERT_NE(qobject_cast<QHorizontalBarSeries*>(chart->series().value(0)), nullptr);
  EXPECT_NE(ValueAxis(chart.get(), Qt::Horizontal), nullptr);

  chart.reset(BuildQChart(Chart()));
  EXPECT_TRUE(chart->series().isEmpty());
}

TEST(BuildQChart, APieNamesEachSliceBesideIt) {
  // On a black-and-white printer colours that print in one grey cannot be matched with a legend:
  // each slice's label stands at its slice, before the share or value its marks show, or alone;
  // a pie needs no legend then. Marks that show the label already keep it once; a slice without
  // a label keeps its mark as it is.
  struct Case {
    const char* name;
    bool legend;
    bool marks;
    MarksStyle style;
    std::vector<std::string> labels;
    QStringList shown;
  };
  const Case cases[] = {
      {"legend, no marks", true, false, MarksStyle::Percent, {"Алг", "Физ", "Хим"}, {"Алг", "Физ", "Хим"}},
      {"legend and shares", true, true, MarksStyle::Percent, {"Алг", "Физ", "Хим"}, {"Алг50%", "Физ33%", "Хим17%"}},
      {"values", false, true, MarksStyle::Value, {"Алг", "Физ", "Хим"}, {"Алг30", "Физ20", "Хим10"}},
      {"marks with labels", false, true, MarksStyle::LabelPercent, {"Алг", "Физ", "Хим"}, {"Алг50%", "Физ33%", "Хим17%"}},
      {"marks of a mark pie", false, true, MarksStyle::Percent, {"\"2\"-", "\"3\"-", "\"4\"-"},
       {"\"2\"-50%", "\"3\"-33%", "\"4\"-17%"}},
      {"no labels", false, true, MarksStyle::Percent, {"", "", ""}, {"50%", "33%", "17%"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Chart model = Sized(300, 230);
    model.legend_visible = c.legend;
    Series& s = model.AddSeries(SeriesKind::Pie);
    s.marks.visible = c.marks;
    s.marks.style = c.style;
    for (size_t i = 0; i < c.labels.size(); ++i) s.Add(30 - 10 * static_cast<double>(i), c.labels[i]);
    std::unique_ptr<QChart> chart(BuildQChart(model));
    const FittedChart& fitted = Fitted(chart.get());
    EXPECT_EQ(TextsOf(OfRole(DrawnTexts(chart.get()), TextRole::SliceValue)), c.shown);
    EXPECT_FALSE(fitted.Plan().legend_shown);
    EXPECT_TRUE(OfRole(DrawnTexts(chart.get()), TextRole::Legend).empty());
    EXPECT_EQ(fitted.Drawing().leaders.size(), c.labels.size());  // each joined to its slice
  }
  // The automatic fifth colour is no white: the slice stands out on the page.
  std::unique_ptr<QChart> chart(BuildQChart(HomeLoadPie(true, true)));
  auto* pie = qobject_cast<QPieSeries*>(chart->series().value(0));
  ASSERT_NE(pie, nullptr);
  EXPECT_EQ(pie->slices()[4]->color(), QColor(0xC0, 0xC0, 0xC0));
}

TEST(BuildQChart, QtChartsDrawsNoTextOfItsOwn) {
  for (const Chart& model : {testing::SubjectsChart(), PupilAndCountry(), HomeLoadPie(true, true), Inclinations()}) {
    std::unique_ptr<QChart> chart(BuildQChart(model));
    std::function<void(QGraphicsItem*)> walk = [&](QGraphicsItem* item) {
      auto* text = dynamic_cast<QGraphicsTextItem*>(item);
      EXPECT_FALSE(text != nullptr && text->isVisible() && !text->toPlainText().isEmpty())
          << text->toPlainText().toStdString();
      for (QGraphicsItem* child : item->childItems()) walk(child);
    };
    walk(chart.get());
    EXPECT_FALSE(chart->legend()->isVisible());
    EXPECT_FALSE(DrawnTexts(chart.get()).empty());
  }
}

TEST(BuildQChart, ASingledOutBarPrintsUnlikeItsNeighboursInGrey) {
  // Red among #485968 prints in nearly the same grey; drawn and taken to grey, the chosen bar is
  // lighter than its neighbours and framed in black.
  const Chart model = Distribution(690, 200, 10, {4});
  std::unique_ptr<QChart> chart(BuildQChart(model));
  const FittedChart& fitted = Fitted(chart.get());
  const QImage grey = Drawn(chart.get()).convertToFormat(QImage::Format_Grayscale8);
  const ValueScale scale = ScaleOf(fitted.Texts(), fitted.Plan());
  auto mean_grey = [&](int k) {
    const QRectF bar = BarRect(scale, 0, 1, k, fitted.Texts().bars[0].values[static_cast<size_t>(k)].value())
                           .adjusted(3, 3, -3, -3);
    long sum = 0;
    long count = 0;
    for (int y = static_cast<int>(bar.top()); y < bar.bottom(); ++y) {
      for (int x = static_cast<int>(bar.left()); x < bar.right(); ++x) {
        sum += qGray(grey.pixel(x, y));
        ++count;
      }
    }
    return static_cast<double>(sum) / std::max(1L, count);
  };
  EXPECT_GT(mean_grey(4) - mean_grey(3), 20);
  EXPECT_GT(mean_grey(4) - mean_grey(5), 20);
  const QRectF chosen = BarRect(scale, 0, 1, 4, fitted.Texts().bars[0].values[4].value());
  EXPECT_LT(qGray(grey.pixel(QPointF(chosen.left() + 0.5, chosen.center().y()).toPoint())), 40);
}

TEST(BuildQChart, SmallChartsShowWholeTexts) {
  struct Case {
    const char* name;
    std::function<Chart()> make;
    std::vector<QString> shown;  // texts that must be drawn whole (blanks ignored)
  };
  const std::vector<Case> cases = {
      {"subjects", testing::SubjectsChart, {"Алг", "Рус", "Физ", "Ист", "Хим", "Ино", "Лит", "Био", "Гео", "Инф", "0", "32", "14",
                              "Распределениесреднеговремениподготовкидомашнегозадания(вминутах)попредметам"}},
      {"three small bars", [] { return ThreeBars(230, 150, {"Страна", "Учащийся", "Класс"}); },
       {"Страна", "Учащийся", "Класс", "0", "26.32", "126.32", "226.32"}},
      {"wrapped names", [] { return ThreeBars(289, 270, {"Учащийся", "Санит.нормы", "Среднее"}); },
       {"Учащийся", "Санит.нормы", "Среднее", "0", "Суммарнаядомашняянагрузка(мин)"}},
      {"pupils", [] { return Distribution(690, 150, 30, {24}); }, {"25", "5", "0"}},
      {"low chart", Marks, {"Учащийся", "Класс", "Классспоправкой", "Страна", "3", "3.71", "4.16", "0"}},
      {"pupil and country", PupilAndCountry, {"Учащийся", "Страна", "Лит", "Ин.яз", "Алг", "0"}},
      {"inclinations", Inclinations, {"Художественно-эстетическое", "Профессиональнаяценность", "Гуманитарное", "0"}},
      {"pie with legend", [] { return HomeLoadPie(true, false); }, {"Алг", "Лит", "Инф", "Суточнаядомашняянагрузкав10Аклассе"}},
      {"pie with marks", [] { return HomeLoadPie(false, true); }, {"Алг14%", "Хим12%", "Инф6%"}},  // of 210
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Chart model = c.make();
    std::unique_ptr<QChart> chart(BuildQChart(model));
    EXPECT_EQ(chart->size(), QSizeF(model.width, model.height));
    EXPECT_GE(chart->plotArea().height(), MinPlotHeight(model.height) - 0.5);
    const std::vector<PlacedText> texts = DrawnTexts(chart.get());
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
  cases.push_back({"small chart", ThreeBars(207, 120, {"Учащийся", "Класс", "Страна"}), QSizeF(207, 120), "Учащийся", 8, 6});
  cases.push_back({"wide chart", testing::SubjectsChart(), QSizeF(690, 150), "Алг", 8, 8});
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<QChart> chart(BuildQChart(c.model, c.size));
    const std::vector<PlacedText> texts = OfRole(DrawnTexts(chart.get()), TextRole::Category);
    const PlacedText* label = FindText(texts, c.label);
    ASSERT_NE(label, nullptr);
    EXPECT_LE(label->point_size, c.size_at_most);
    EXPECT_GE(label->point_size, c.size_at_least);
    EXPECT_GE(chart->plotArea().height(), kMinPlotHeight);
  }

  // A title of the chart's own size where it has room; on a low chart with a legend above, the
  // legend moves beside the plot or goes, and the title shrinks, before the plot drops below its
  // least height.
  Chart roomy = PupilAndCountry();
  roomy.height = 300;
  roomy.title_font_size = 12;
  std::unique_ptr<QChart> chart(BuildQChart(roomy));
  EXPECT_EQ(Fitted(chart.get()).Plan().title_size, 12);
  Chart low = PupilAndCountry();
  low.height = 100;
  low.SetTitleText("Средний балл в 5-балльной шкале / отнсительная строгость оценки знаний учащихся по предметам "
                   "в сравнении со среднестатистическими показателями по стране для данной возрастной группы учащихся");
  chart.reset(BuildQChart(low));
  EXPECT_GE(chart->plotArea().height(), kMinPlotHeight);
  EXPECT_TRUE(!Fitted(chart.get()).Plan().legend_shown || Fitted(chart.get()).Plan().legend_beside);
  // Without a legend to move, the title shrinks as the chart gets lower, before the plot drops
  // below its least height.
  low.SeriesAt(0).title.clear();
  low.SeriesAt(1).title.clear();
  int previous = 0;
  bool shrunk = false;
  for (int height = 40; height <= 150; height += 2) {
    low.height = height;
    chart.reset(BuildQChart(low));
    const ChartPlan& plan = Fitted(chart.get()).Plan();
    EXPECT_GE(plan.title_size, previous) << height;
    previous = plan.title_size;
    if (!plan.labels_fit) continue;
    EXPECT_GE(chart->plotArea().height(), MinPlotHeight(height) - 0.5) << height;
    shrunk = shrunk || plan.title_size < 8;
  }
  EXPECT_TRUE(shrunk);
  EXPECT_EQ(previous, 8);
  // A low pie shrinks its title too, as far as the smallest size and no further.
  Chart pie = HomeLoadPie(false, false);
  pie.title = low.title;
  for (int height : {40, 50}) {
    pie.height = height;
    chart.reset(BuildQChart(pie));
    EXPECT_EQ(Fitted(chart.get()).Plan().title_size, kSmallestPoint) << height;
  }
}

TEST(BuildQChart, ALinesValueIsShownOnceWhereItsPointsWouldMeetTheBars) {
  // The slide show's average carries its value at every point: those would stand on the bars
  // taller than the average and between the bars' own values, so it is shown once, beside the
  // plot. A line with its value high above every bar keeps it at every point.
  auto slide = [](int pupils, double low, double high, std::optional<double> line_at) {
    Chart model = Sized(1000, 600);
    model.legend_visible = false;
    Series& s = model.AddSeries(SeriesKind::Bar);
    s.marks.visible = true;
    s.color = 0x484838;
    for (int i = 0; i < pupils; ++i) s.Add(low + (high - low) * i / std::max(1, pupils - 1), " ");
    if (line_at) {
      Series& line = model.AddSeries(SeriesKind::FastLine);
      for (int i = 0; i < pupils; ++i) line.Add(*line_at);
      line.color = 0x0000FF;
      line.marks.visible = true;
    } else {
      Series& average = model.AddAverageLine(0);
      average.color = 0x0000FF;
      average.marks.visible = true;
      average.line_width = 2;
    }
    model.left_axis.SetMinMax(0, 300);
    return model;
  };
  struct Case {
    const char* name;
    Chart model;
    int shown;
  };
  std::vector<Case> cases;
  cases.push_back({"the average of 31 pupils", slide(31, 60, 200, {}), 1});
  cases.push_back({"the average of 4 pupils", slide(4, 10, 12, {}), 1});
  cases.push_back({"a line high above 4 bars", slide(4, 10, 12, 250.0), 4});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<QChart> chart(BuildQChart(c.model));
    const std::vector<PlacedText> texts = DrawnTexts(chart.get());
    const std::vector<PlacedText> line_values = OfRole(texts, TextRole::LineValue);
    ASSERT_EQ(static_cast<int>(line_values.size()), c.shown);
    const double value = Fitted(chart.get()).Texts().lines.front().values.front();
    EXPECT_EQ(line_values.front().text, QString::fromStdString(platform::RealText(platform::RoundToDigits(value, 2))));
    if (c.shown == 1) { EXPECT_GE(line_values.front().rect.left(), chart->plotArea().right()); }
    for (const PlacedText& v : line_values) {
      EXPECT_TRUE(Inside(v.rect, chart->size()));
      for (const PlacedText& other : OfRole(texts, TextRole::Value)) EXPECT_FALSE(Overlap(v.rect, other.rect));
    }
  }
}

TEST(BuildQChart, ResizedByAViewItFitsAgain) {
  Chart model = Distribution(400, 250, 31, {3});
  model.bottom_axis.label_font_size = 36;
  std::unique_ptr<QChart> chart(BuildQChart(model));
  chart->resize(1000, 600);
  const QRectF plot = chart->plotArea();
  EXPECT_GT(plot.width(), 800);
  const std::vector<PlacedText> texts = OfRole(DrawnTexts(chart.get()), TextRole::Category);
  const PlacedText* place = FindText(texts, "4", plot.bottom());
  ASSERT_NE(place, nullptr);
  EXPECT_EQ(place->point_size, 36);
  EXPECT_NEAR(place->rect.center().x(), plot.left() + 3.5 * plot.width() / 31, 1.0);
  EXPECT_TRUE(Inside(place->rect, QSizeF(1000, 600)));
}

TEST(BuildQChart, PupilsWindowNamesEveryPupil) {
  // Lying bars, every pupil's key beside his bar: the view grows to the height they need.
  for (int pupils : {31, 99}) {
    SCOPED_TRACE(pupils);
    Chart model;
    model.SetTitleText("Знания (20бл.)");
    model.legend_visible = false;
    Series& s = model.AddSeries(SeriesKind::HorizBar);
    s.marks.visible = true;
    const std::vector<std::string> keys = PupilKeys(pupils);
    for (int i = 0; i < pupils; ++i) s.Add(3 + i % 17, keys[static_cast<size_t>(i)]);
    const int height = std::max(420, ReadableHeight(model, 440));
    std::unique_ptr<QChart> chart(BuildQChart(model));
    chart->resize(440, height);
    const std::vector<QRectF> rects = LabelRects(chart.get(), keys);
    ASSERT_EQ(rects.size(), keys.size());
    for (size_t i = 1; i < rects.size(); ++i) EXPECT_FALSE(Overlap(rects[i], rects[i - 1])) << i;
  }
}

TEST(BuildQChart, ModelTextIsShownAsWritten) {
  // A picture that markup could load, and a link that markup could open: drawn as the text it is.
  QTemporaryDir dir;
  const QString picture = dir.filePath("big.png");
  QImage(64, 64, QImage::Format_RGB32).save(picture);
  const std::string image = "<img src=\"" + picture.toStdString() + "\">";
  const std::string link = "<a href=\"file:///etc/passwd\">ключ</a>";
  const std::string cases[] = {image, link, "Физ & <b>мат</b>"};
  for (const std::string& hostile : cases) {
    SCOPED_TRACE(hostile);
    const QString literal = testing::Bare(QString::fromStdString(hostile));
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
    struct Shown {
      const Chart* model;
      std::vector<TextRole> roles;
    };
    for (const Shown& shown : {Shown{&bars, {TextRole::Title, TextRole::Legend, TextRole::Category}},
                               Shown{&pie, {TextRole::Title, TextRole::SliceValue}}}) {
      std::unique_ptr<QChart> chart(BuildQChart(*shown.model));
      const std::vector<PlacedText> texts = DrawnTexts(chart.get());
      for (TextRole role : shown.roles) {
        QString joined;
        for (const PlacedText& t : OfRole(texts, role)) joined += t.text;
        EXPECT_TRUE(joined.contains(literal)) << joined.toStdString();
      }
    }
  }
}

TEST(BuildQChart, LegendsNameWhatTheyShowWithTheirBarsLook) {
  // Blank entries (average lines, a single series without a title) are left out of a legend.
  // The pupil's and the country's hatching, in the legend as on their bars.
  std::unique_ptr<QChart> chart(BuildQChart(PupilAndCountry()));
  const FittedChart* fitted = &Fitted(chart.get());
  EXPECT_EQ(TextsOf(OfRole(DrawnTexts(chart.get()), TextRole::Legend)).join(","), QString("Учащийся,Страна"));
  ASSERT_EQ(fitted->Drawing().markers.size(), 2u);
  EXPECT_EQ(fitted->Drawing().markers[0].swatch.hatch, Hatch::Forward);
  EXPECT_EQ(fitted->Drawing().markers[1].swatch.hatch, Hatch::Backward);
  ASSERT_EQ(fitted->Drawing().bars.size(), 20u);
  for (const DrawnSwatch& bar : fitted->Drawing().bars) {
    const bool pupil = std::abs(bar.rect.center().x() - fitted->Drawing().bars.front().rect.center().x()) < 1 ||
                       bar.swatch.hatch == Hatch::Forward;
    EXPECT_EQ(bar.swatch.hatch, pupil ? Hatch::Forward : Hatch::Backward);
    EXPECT_EQ(bar.swatch.ink, QColor(Qt::black));
    EXPECT_EQ(bar.swatch.fill, QColor(Qt::white));
  }

  // The pupil text report's pair in the automatic red and green, which print in the same grey:
  // the country's bars, and its marker, are striped.
  Chart coloured = PupilAndCountry();
  for (int i = 0; i < 2; ++i) {
    coloured.SeriesAt(i).color.reset();
    coloured.SeriesAt(i).brush = BrushStyle::Solid;
  }
  chart.reset(BuildQChart(coloured));
  fitted = &Fitted(chart.get());
  ASSERT_EQ(fitted->Drawing().markers.size(), 2u);
  EXPECT_EQ(fitted->Drawing().markers[0].swatch.hatch, Hatch::None);
  EXPECT_EQ(fitted->Drawing().markers[0].swatch.fill, QColor(Qt::red));
  EXPECT_EQ(fitted->Drawing().markers[1].swatch.hatch, Hatch::Backward);
  EXPECT_EQ(fitted->Drawing().markers[1].swatch.fill, QColor(0x00, 0x80, 0x00));
  ASSERT_EQ(fitted->Drawing().bars.size(), 10u);
  for (const DrawnSwatch& bar : fitted->Drawing().bars) EXPECT_EQ(bar.swatch, fitted->Drawing().markers[1].swatch);

  chart.reset(BuildQChart(ThreeBars(289, 270, {"Учащийся", "Санит.нормы", "Среднее"})));
  EXPECT_TRUE(OfRole(DrawnTexts(chart.get()), TextRole::Legend).empty());
}

TEST(PaintChart, DrawsWhatABuiltChartDrawsWhateverItDrewBefore) {
  // One Qt chart serves every chart of its shape, refilled for each: each must come out as the
  // chart made for it alone, after charts of its shape with other values, colours, hatching or
  // none, another chosen bar, another size.
  auto named = [](Color colour, BrushStyle brush, int shift) {
    Chart model = Named(675, 135, {});
    Series& s = model.SeriesAt(0);
    s.brush = brush;
    for (int k = 0; k < 31; ++k) s.Add(3 + (k + shift) % 11, std::to_string(k + 1), k % 5 == shift ? 0xFF0000 : colour);
    return model;
  };
  auto three_colours = [](int shift) {  // a stacked series
    Chart model = Named(675, 135, {});
    Series& s = model.SeriesAt(0);
    for (int k = 0; k < 40; ++k) s.Add(9, "", k % 7 == 0 ? 0x000000 : (k + shift) % 3 ? 0xFF0000 : 0xC0C0C0);
    Series& average = model.AddAverageLine(0);
    average.color = 0xFF0000;
    average.line_style = PenStyle::Dash;
    average.line_width = 2;
    return model;
  };
  auto pie = [](int slices) {
    Chart model = HomeLoadPie(false, true);
    Series& s = model.SeriesAt(0);
    s.Clear();
    for (int i = 0; i < slices; ++i) s.Add(5 + i * 3, "");
    return model;
  };
  Chart country = PupilAndCountry();
  country.SeriesAt(1).brush = BrushStyle::Solid;
  country.SeriesAt(1).color = 0x808080;
  const std::vector<Chart> charts = [&] {
    std::vector<Chart> c;
    c.push_back(Distribution(690, 150, 31, {0}));
    c.push_back(Distribution(690, 150, 31, {}));
    c.push_back(Distribution(690, 197, 31, {30}, "", 4.9));
    c.push_back(named(0xC0C0C0, BrushStyle::Solid, 0));
    c.push_back(named(0x000000, BrushStyle::ForwardDiagonal, 1));
    c.push_back(named(0x808080, BrushStyle::Clear, 2));
    c.push_back(named(0x000000, BrushStyle::Solid, 3));  // the theme's pen
    c.push_back(named(0x101010, BrushStyle::Solid, 4));
    c.push_back(three_colours(0));
    c.push_back(three_colours(2));
    c.push_back(PupilAndCountry());
    c.push_back(std::move(country));
    c.push_back(HomeLoadPie(true, true));
    c.push_back(pie(10));
    c.push_back(pie(4));
    c.push_back(Inclinations());
    c.push_back(testing::SubjectsChart());
    return c;
  }();
  auto image = [](const std::function<void(QPainter*)>& paint, const QSizeF& size) {
    QImage image((size * 2).toSize(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    painter.scale(2, 2);
    painter.setRenderHint(QPainter::Antialiasing, true);
    paint(&painter);
    return image;
  };
  for (int round = 0; round < 2; ++round) {
    for (size_t i = 0; i < charts.size(); ++i) {
      const Chart& model = charts[i];
      SCOPED_TRACE(::testing::Message() << "round " << round << ", chart " << i << ": " << model.SeriesDigest());
      const QSizeF size(model.width, model.height + 20 * round);
      std::unique_ptr<QChart> alone(BuildQChart(model, size, {60, 0.93}));
      const QImage want = image([&](QPainter* p) { PaintItemTree(p, alone.get()); }, size);
      const QImage got = image([&](QPainter* p) { PaintChart(p, model, size, {60, 0.93}); }, size);
      EXPECT_TRUE(got == want);
    }
  }
  // Charts of many more shapes than are kept: those given way are made again as they were.
  for (int round = 0; round < 2; ++round) {
    for (int bars = 1; bars <= 40; ++bars) {
      SCOPED_TRACE(::testing::Message() << "round " << round << ", " << bars << " bars");
      const Chart model = Named(400, 150, PupilKeys(bars));
      const QSizeF size(model.width, model.height);
      std::unique_ptr<QChart> alone(BuildQChart(model, size));
      const QImage want = image([&](QPainter* p) { PaintItemTree(p, alone.get()); }, size);
      EXPECT_TRUE(image([&](QPainter* p) { PaintChart(p, model, size); }, size) == want);
    }
  }
}

TEST(ChartFont, ChartsAreSetInTheDocumentsFace) {
  // The reports' text is "Arial": the system gives the face it stands for (Liberation Sans where
  // that is installed); chart text comes out in the same face, not the application's default.
  const QFontInfo document((QFont(QStringLiteral("Arial"))));
  for (int size : {6, 8, 36}) {
    const QFont font = ChartFont(size);
    EXPECT_EQ(font.pointSize(), size);
    EXPECT_EQ(QFontInfo(font).family(), document.family());
  }
  if (QFontDatabase::hasFamily(QStringLiteral("Liberation Sans"))) {
    EXPECT_EQ(QFontInfo(ChartFont(8)).family(), QString("Liberation Sans"));
  }
}

// The readable height is the least (to a few pixels) at which a plan of that height has its labels
// clear of each other; the chart's own height where they fit there or fit nowhere.
TEST(ReadableHeight, LeastHeightAtWhichAPlanFits) {
  auto names = [](int count, const QString& prefix) {
    QStringList labels;
    for (int i = 1; i <= count; ++i) labels << prefix + QString::number(i);
    return labels;
  };
  auto texts = [](QSizeF size, QStringList categories, bool horizontal, qreal least_plot = 0) {
    ChartTexts t;
    t.size = size;
    t.least_plot = least_plot;
    t.title = {"Ср. время домашней подготовки (мин)"};
    t.categories = std::move(categories);
    t.horizontal = horizontal;
    t.value_max = 20;
    BarValues bars;
    for (int i = 0; i < t.categories.size(); ++i) {
      bars.values.emplace_back(18);
      bars.marks << "18";
    }
    t.bars.push_back(bars);
    return t;
  };
  // Labels clear, the title at its own size, the plot at its least height; at `level` 0 the
  // names at their bars at their own size, at 1 at their bars, at 2 in any way.
  auto fits = [](ChartTexts t, qreal height, int level) {
    t.size.setHeight(height);
    const ChartPlan plan = PlanChart(t);
    const bool at_bars = plan.categories.key.isEmpty();
    const bool own = plan.categories.point_size == 8;
    return plan.labels_fit && plan.title_size == 8 && plan.plot.height() >= t.LeastPlot() - 0.5 &&
           (level == 2 || (at_bars && (level == 1 || own)));
  };
  struct Case {
    const char* name;
    ChartTexts texts;
    bool grows;
  };
  const Case cases[] = {
      {"30 pupils under a report chart", texts({650, 220}, names(30, "Учащийся "), false), false},
      {"99 pupils under a report chart: rows", texts({650, 200}, names(99, "Учащийся "), false), true},
      {"99 keys beside a window's chart", texts({440, 420}, names(99, "83410"), true), true},
      {"99 keys across 120 pixels: nowhere", texts({120, 150}, names(99, "8341020"), false), false},
      {"a plot that must keep 140 pixels", texts({690, 150}, names(10, "Алг"), false, 140), true},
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
    int level = 0;
    while (level < 2 && !fits(c.texts, readable, level)) ++level;
    EXPECT_TRUE(fits(c.texts, readable, level));
    EXPECT_FALSE(fits(c.texts, readable - 5, level));
    EXPECT_FALSE(fits(c.texts, own, level));
  }
}

// A value axis shows its numbers at least 12 pixels apart, and two of them or more wherever a
// round step gives two that keep that far apart ("0" and "10000" under bars of 9999, not "0"
// alone): at every width of a narrow lying chart whose values lie far apart.
TEST(BuildQChart, AValueAxisShowsTwoNumbersWhereTheyKeepApart) {
  struct Case {
    const char* name;
    std::vector<double> values;
  };
  const Case cases[] = {{"-7 and 9999", {9999, 12, 3, -7}}, {"-7 and 999", {999, 12, 3, -7}}};
  for (const Case& c : cases) {
    for (int width = 80; width <= 240; width += 2) {
      SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(width) + " px");
      Chart model = Sized(width, 160);
      model.legend_visible = false;
      Series& s = model.AddSeries(SeriesKind::HorizBar);
      s.marks.visible = true;
      for (size_t k = 0; k < c.values.size(); ++k) s.Add(c.values[k], "Ан " + std::to_string(k + 1), 0xC0C0C0);
      std::unique_ptr<QChart> chart(BuildQChart(model));
      QValueAxis* axis = nullptr;
      for (QAbstractAxis* a : chart->axes(Qt::Horizontal))
        if (auto* v = qobject_cast<QValueAxis*>(a)) axis = v;
      ASSERT_NE(axis, nullptr);
      std::vector<PlacedText> ticks = OfRole(DrawnTexts(chart.get()), TextRole::Tick);
      ASSERT_FALSE(ticks.empty());
      std::sort(ticks.begin(), ticks.end(), [](const auto& a, const auto& b) { return a.rect.left() < b.rect.left(); });
      for (size_t k = 1; k < ticks.size(); ++k) {
        EXPECT_GE(ticks[k].rect.left() - ticks[k - 1].rect.right(), 12 - 0.5)
            << ticks[k - 1].text.toStdString() << " and " << ticks[k].text.toStdString();
      }
      if (ticks.size() >= 2) continue;
      // One number: no round step (1, 2, 2.5 or 5 times a power of ten) puts two or more numbers on
      // the axis, each 12 pixels clear of the next.
      const double range = axis->max() - axis->min();
      const qreal extent = chart->plotArea().width();
      const int size = ticks.front().point_size;
      for (double power = 1; power <= 1e5; power *= 10) {
        for (const double step : {power, 2 * power, 2.5 * power, 5 * power}) {
          std::vector<double> at;
          for (double v = std::ceil(axis->min() / step) * step; v <= axis->max() + 1e-9; v += step) at.push_back(v);
          if (at.size() < 2 || at.size() > 11) continue;
          bool apart = true;
          for (size_t k = 1; k < at.size(); ++k) {
            const qreal gap = extent * step / range -
                              (TextWidth(TickText(at[k - 1]), size) + TextWidth(TickText(at[k]), size)) / 2;
            apart = apart && gap >= 12;
          }
          EXPECT_FALSE(apart) << "a step of " << step << " keeps its numbers apart";
        }
      }
    }
  }
}

// A window's chart `width` × `height` of `bars` lying bars showing their values: bar k's value and
// name.
Chart LyingBars(int width, int height, int bars, const std::function<double(int)>& value,
                const std::function<std::string(int)>& name) {
  Chart model = Sized(width, height);
  model.legend_visible = false;
  Series& s = model.AddSeries(SeriesKind::HorizBar);
  s.marks.visible = true;
  for (int k = 0; k < bars; ++k) s.Add(value(k), name(k), 0xC0C0C0);
  return model;
}

// Names beside lying bars wider than their share of the chart (twelve wide capitals) keep their
// size at their bars only where the plot beside them still holds the values beyond both ends of
// the bars, in two columns where crowded bars leave no room for one: at every width of a window's
// chart, every value shown beside names at their bars stands inside the plot, clear of the names.
TEST(BuildQChart, WideNamesLeaveThePlotTheRoomItsValuesNeed) {
  struct Case {
    const char* name;
    int bars;
    int height;
  };
  const Case cases[] = {{"12 bars", 12, 320}, {"40 crowded bars", 40, 480}, {"40 crowded bars, taller", 40, 500}};
  for (const Case& c : cases) {
    int at_bars = 0;
    for (int width = 140; width <= 360; width += 2) {
      SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(width) + " px");
      std::unique_ptr<QChart> chart(BuildQChart(LyingBars(
          width, c.height, c.bars, [](int k) { return k % 9 == 4 ? 9999 : k % 9 == 7 ? -7 : (3 * k) % 20; },
          [](int k) { return k == 2 ? std::string("ШШШШШШШШШШШШ") : "Ан " + std::to_string(k + 1); })));
      const ChartPlan& plan = Fitted(chart.get()).Plan();
      if (!plan.labels_fit || !plan.categories.key.isEmpty()) continue;  // a key names the bars
      ++at_bars;
      const std::vector<PlacedText> texts = DrawnTexts(chart.get());
      const QRectF plot = chart->plotArea();
      for (const PlacedText& value : OfRole(texts, TextRole::Value)) {
        EXPECT_GE(value.rect.left(), plot.left() - 0.5) << value.text.toStdString();
        EXPECT_LE(value.rect.right(), plot.right() + 0.5) << value.text.toStdString();
        for (const PlacedText& name : OfRole(texts, TextRole::Category))
          EXPECT_FALSE(Overlap(value.rect, name.rect)) << value.text.toStdString() << " over " << name.text.toStdString();
      }
    }
    EXPECT_GT(at_bars, 0) << c.name;  // the widest charts hold the names at their bars
  }
}

// On paper names beside lying bars within their share of the chart's width (0.45 of it) keep its
// width: only names wider than that take a wider chart for an axis of two numbers. Short names
// beside -7 and 9999 at every width of a narrow chart, some of which show "0" alone.
TEST(BuildQChart, NamesWithinTheirShareKeepTheChartsWidthOnPaper) {
  const PaperTerms paper{0, 1, QSizeF(640, 900)};
  const std::vector<double> values = {9999, 12, 3, -7};
  int one_number = 0;
  for (int width = 80; width <= 240; width += 2) {
    SCOPED_TRACE(std::to_string(width) + " px");
    const Chart model = LyingBars(
        width, 160, 4, [&](int k) { return values[static_cast<size_t>(k)]; },
        [](int k) { return "Ан " + std::to_string(k + 1); });
    const QSizeF size = ReadableSize(model, width, paper);
    EXPECT_EQ(size.width(), width);
    std::unique_ptr<QChart> chart(BuildQChart(model, size, paper));
    ASSERT_LE(Fitted(chart.get()).Plan().categories.depth, 0.45 * width);
    if (OfRole(DrawnTexts(chart.get()), TextRole::Tick).size() < 2) ++one_number;
  }
  EXPECT_GT(one_number, 0);
}

// Below zero a value axis reaches as far as its lowest bar and the value beside it need, and
// only a twentieth of the plot further to round its end: at every width of a lying chart whose
// values run from -1 to 6, marked in one column or, where crowded bars leave no room, in two
// (a value axis rounded to a step that has just grown coarser reached a whole tick further).
TEST(BuildQChart, AValueAxisReachesBelowZeroOnlyAsFarAsItsValuesNeed) {
  struct Case {
    const char* name;
    int bars;
    int height;
    int top;  // the values run up to half of it
  };
  const Case cases[] = {{"12 bars", 12, 300, 13}, {"12 bars to 9", 12, 300, 19}, {"99 crowded bars", 99, 900, 13}};
  for (const Case& c : cases) {
    for (int width = 200; width <= 520; width += 2) {
      SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(width) + " px");
      std::unique_ptr<QChart> chart(BuildQChart(LyingBars(
          width, c.height, c.bars, [&](int k) { return k % 7 == 3 ? -1 : k % 7 == 5 ? -0.6 : 0.5 * (k % c.top); },
          [](int k) { return "Ан " + std::to_string(k + 1); })));
      const FittedChart& fitted = Fitted(chart.get());
      const ValueScale scale = ScaleOf(fitted.Texts(), fitted.Plan());
      const QRectF plot = chart->plotArea();
      qreal leftmost = plot.right();
      for (const PlacedText& value : OfRole(DrawnTexts(chart.get()), TextRole::Value))
        leftmost = std::min(leftmost, value.rect.left());
      const std::vector<std::optional<double>>& values = fitted.Texts().bars.front().values;
      for (size_t k = 0; k < values.size(); ++k)
        leftmost = std::min(leftmost, BarRect(scale, 0, 1, static_cast<int>(k), *values[k]).left());
      EXPECT_GE(leftmost, plot.left() - 0.5);
      EXPECT_LE(leftmost - plot.left(), plot.width() / 20 + 0.5)
          << "the axis from " << fitted.Plan().value_min << ", its values and bars from " << leftmost - plot.left()
          << " px into a plot " << plot.width() << " px wide";
    }
  }
}

}  // namespace
}  // namespace charts::qt
