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
#include <QBarCategoryAxis>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QPainter>
#include <QLegend>
#include <QLegendMarker>
#include <QValueAxis>
#include <functional>
#include <QRegularExpression>
#include <memory>

#include "platform/qt/chartfit.h"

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
    QColor selected;  // invalid: no bar selected
  };
  const Expected expected[4] = {{QColor(0xC0, 0xC0, 0xC0), QColor(Qt::black)},
                                {QColor(0xC0, 0xC0, 0xC0), QColor(Qt::black)},
                                {QColor(Qt::white), QColor(Qt::black)},
                                {QColor(Qt::blue), QColor()}};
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
  scene.addItem(chart.get());
  chart->resize(model.width, model.height);
  QImage image(model.width, model.height, QImage::Format_RGB32);
  image.fill(Qt::magenta);
  {
    QPainter painter(&image);
    scene.render(&painter, QRectF(0, 0, model.width, model.height), QRectF(0, 0, model.width, model.height));
  }
  scene.removeItem(chart.get());
  const double width = bars->barWidth() / bars->count();  // of one bar, in categories
  for (int j = 0; j < 4; ++j) {
    for (int k = 0; k < 4; ++k) {
      const double x = k - bars->barWidth() / 2 + (j + 0.5) * width;
      const QPoint at = chart->mapToPosition(QPointF(x, values[k] / 2), bars).toPoint();
      const QColor want = k == 2 && j < 3 ? QColor(Qt::black) : expected[j].normal;
      EXPECT_EQ(image.pixelColor(at), want) << "series " << j << " bar " << k;
    }
  }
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

// Visible texts of a laid-out chart, blanks and line breaks left out.
QStringList VisibleTexts(QChart* chart) {
  QStringList texts;
  std::function<void(QGraphicsItem*)> walk = [&](QGraphicsItem* item) {
    if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible()) {
      texts << text->toPlainText().remove(QRegularExpression("\\s"));
    }
    for (QGraphicsItem* child : item->childItems()) walk(child);
  };
  walk(chart);
  return texts;
}

Chart Sized(int width, int height) {
  Chart model;
  model.width = width;
  model.height = height;
  return model;
}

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
  for (int i = 0; i < 30; ++i) s.Add(170 - 3 * i, i == 24 ? "25" : "", i == 24 ? 0xFF0000 : 0x485968);
  Series& line = model.AddSeries(SeriesKind::FastLine);
  for (int i = 0; i < 30; ++i) line.Add(137, {}, 0x000000);
  return model;
}

Chart Marks() {  // a low chart whose value labels would not fit with Qt's own ticks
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

TEST(BuildQChart, SmallChartsShowWholeLabels) {
  struct Case {
    const char* name;
    std::function<Chart()> make;
    std::vector<QString> shown;  // texts that must be visible whole (blanks ignored)
    int largest_axis_font;
  };
  const std::vector<Case> cases = {
      {"subjects", Subjects, {"Алг", "Рус", "Физ", "Ист", "Хим", "Ино", "Лит", "Био", "Гео", "Инф", "0", "32", "14",
                              "Распределениесреднеговремениподготовкидомашнегозадания(вминутах)попредметам"}, 7},
      {"three small bars", [] { return ThreeBars(230, 150, {"Страна", "Учащийся", "Класс"}); },
       {"Страна", "Учащийся", "Класс", "0", "26.32", "126.32", "226.32"}, 7},
      {"wrapped names", [] { return ThreeBars(289, 270, {"Учащийся", "Санит.нормы", "Среднее"}); },
       {"Учащийся", "Санит.нормы", "Среднее", "0", "Суммарнаядомашняянагрузка(мин)"}, 7},
      {"pupils", Pupils, {"25", "170", "98", "0"}, 7},
      {"low chart", Marks, {"Учащийся", "Класс", "Классспоправкой", "Страна", "3", "3.71", "4.16", "0"}, 6},
      {"pupil and country", PupilAndCountry, {"Учащийся", "Страна", "Лит", "Ин.яз", "Алг", "0"}, 7},
      {"inclinations", Inclinations, {"Художественно-эстетическое", "Профессиональнаяценность", "Гуманитарное", "0"}, 8},
      {"pie with legend", [] { return HomeLoadPie(true, false); }, {"Алг", "Лит", "Инф", "Суточнаядомашняянагрузкав10Аклассе"}, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Chart model = c.make();
    std::unique_ptr<QChart> chart(BuildQChart(model));
    EXPECT_EQ(chart->size(), QSizeF(model.width, model.height));
    EXPECT_TRUE(ElidedTexts(chart.get()).isEmpty()) << ElidedTexts(chart.get()).join(" | ").toStdString();
    const QStringList texts = VisibleTexts(chart.get());
    for (const QString& text : c.shown) {
      EXPECT_TRUE(texts.contains(text)) << text.toStdString() << " not in " << texts.join(" | ").toStdString();
    }
    EXPECT_LE(chart->titleFont().pointSize(), 8);
    for (QAbstractAxis* axis : chart->axes()) {
      EXPECT_LE(axis->labelsFont().pointSize(), c.largest_axis_font);
      EXPECT_GE(axis->labelsFont().pointSize(), 6);
    }
  }
}

TEST(BuildQChart, CrowdedBarsGetSmallMarksAboveTheBars) {
  const Chart model = Pupils();
  std::unique_ptr<QChart> chart(BuildQChart(model));
  auto* bars = qobject_cast<QStackedBarSeries*>(chart->series().value(0));
  ASSERT_NE(bars, nullptr);
  EXPECT_EQ(bars->labelsPosition(), QAbstractBarSeries::LabelsOutsideEnd);
  for (QBarSet* set : bars->barSets()) EXPECT_EQ(set->labelFont().pointSize(), 6);
  // The categories themselves are the model's labels.
  auto* axis = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).value(0));
  ASSERT_NE(axis, nullptr);
  EXPECT_EQ(axis->count(), 30);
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
  EXPECT_EQ(labels.join(","), QString("Алг,Физ,Хим,Ист,Био,Ино,Лит,Рус,Гео,Инф"));
  auto* pie = qobject_cast<QPieSeries*>(chart->series().value(0));
  ASSERT_NE(pie, nullptr);
  EXPECT_EQ(pie->slices()[0]->label(), QString("14%"));
  EXPECT_LE(pie->slices()[0]->labelFont().pointSize(), 7);

  chart.reset(BuildQChart(HomeLoadPie(false, true)));
  EXPECT_FALSE(chart->legend()->isVisible());

  chart.reset(BuildQChart(PupilAndCountry()));
  QStringList shown;
  for (QLegendMarker* marker : chart->legend()->markers()) {
    if (marker->isVisible()) shown << marker->label();
  }
  EXPECT_EQ(shown.join(","), QString("Учащийся,Страна"));

  chart.reset(BuildQChart(ThreeBars(289, 270, {"Учащийся", "Санит.нормы", "Среднее"})));
  EXPECT_FALSE(chart->legend()->isVisible());
}

TEST(BuildQChart, DegenerateSizesDoNotHang) {
  for (auto [width, height] : {std::pair{0, 0}, {40, 30}, {690, 20}}) {
    Chart model = Subjects();
    model.width = width;
    model.height = height;
    std::unique_ptr<QChart> chart(BuildQChart(model));
    EXPECT_EQ(chart->series().size(), 1);
  }
}

}  // namespace
}  // namespace platform::qt
