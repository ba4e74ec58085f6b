// Charts at the size a document gives them: a plot that keeps its height on paper, every label
// whole and apart, every value shown at a readable size and clear of the lines.
#include "reportmodel/qt/paperscale.h"

#include <gtest/gtest.h>

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QFont>
#include <QFontInfo>
#include <QPicture>
#include <QTemporaryDir>
#include <QValueAxis>
#include <cmath>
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
#include "common/reportwindowchecks.h"
#include "platform/numbertext.h"
#include "reportmodel/qt/printing.h"

namespace reportmodel::qt {
namespace {

using charts::Chart;
using charts::Series;
using charts::SeriesKind;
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
    std::unique_ptr<QChart> chart(charts::qt::BuildQChart(model, DocumentChartSize(model), DocumentPaper(690)));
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

// The share of its size a chart prints at. The page's text is 170 × 257 mm, and a document keeps
// Qt's margin of 4 pixels inside it; a chart wider than that is scaled down to its width, one
// taller than 0.95 of its height (the line the chart stands in takes the rest) to that.
qreal PaperShare(const QSizeF& size) {
  const qreal pixels_per_mm = DocumentDpi() / 25.4;
  const qreal across = std::min<qreal>(1, (170 * pixels_per_mm - 8) / size.width());
  return std::min(across, 0.95 * (257 * pixels_per_mm - 8) / size.height());
}

// The size a chart text asking for `point_size` prints at on a chart printed at `share` of its
// size: a document records its charts at the screen's resolution, where the font resolves to a
// whole number of pixels, and each prints as a document pixel (at 96 dpi a 7-point font is 9
// pixels, 6.75 points).
qreal PrintedSize(int point_size, qreal share) {
  const QPicture recording;
  const QFont font(charts::qt::ChartFont(point_size), &recording);
  return QFontInfo(font).pixelSize() * 72.0 / DocumentDpi() * share;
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
      chart.reset(charts::qt::BuildQChart(model, readable, DocumentPaper(width)));
      if (apart) { EXPECT_GE(chart->plotArea().height(), DocumentLeastPlot(width) - 0.5); }
      // Crowded or not, every label prints at 7 points or more.
      for (const PlacedText& t : OfRole(DrawnTexts(chart.get()), TextRole::Category)) {
        EXPECT_GE(PrintedSize(t.point_size, PaperShare(readable)), 7 - 1e-9) << t.text.toStdString();
      }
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

// The attestation report's pupils: numbered bars, the numbers turned upright where they need it,
// an average line and a reference line.
Chart AttestationPupils(int pupils) {
  Chart model = Named(675, 135, {});
  model.bottom_axis.label_angle = 90;
  for (int i = 0; i < pupils; ++i) {
    model.SeriesAt(0).Add(3 + (pupils - i) % 17, std::to_string(i + 1), i % 3 == 0 ? 0x000000 : 0xC0C0C0);
  }
  model.AddAverageLine(0).color = 0xFF0000;
  Series& reference = model.AddSeries(SeriesKind::FastLine);
  reference.line_width = 2;
  for (int i = 0; i < pupils; ++i) reference.Add(10);
  return model;
}

// A subject pie of the pupil reports: ten slices named by their legend.
Chart SubjectPie() {
  Chart model = charts::qt::testing::Sized(300, 230);
  model.SetTitleText("Структура домашней нагрузки в 9Б классе");
  Series& pie = model.AddSeries(SeriesKind::Pie);
  const char* names[] = {"Алг", "Физ", "Хим", "Ист", "Био", "Ин.яз", "Лит", "Рус", "Гео", "Инф"};
  for (int i = 0; i < 10; ++i) pie.Add(40 - 3 * i, names[i]);
  return model;
}

// Pupils named as the class and specialisation reports name them in the benchmarks' classes.
std::vector<std::string> PupilNames(int pupils) {
  std::vector<std::string> names;
  for (int i = 1; i <= pupils; ++i) names.push_back("Учащийся " + std::to_string(i));
  return names;
}

// The class report's pupils: a bar per pupil named under it, the names asked upright, no values,
// an average line.
Chart ClassPupils(int pupils) {
  Chart model = Named(650, 200, PupilNames(pupils));
  model.SeriesAt(0).marks.visible = false;
  model.bottom_axis.label_angle = 90;
  model.AddAverageLine(0).color = 0xFF0000;
  return model;
}

// The specialisation report's profiles: a lying bar per pupil, named beside it in 7 points, its
// value at its end; the profiles 200 pixels wide with whole points, the exam charts 300 wide with
// tenths.
Chart PupilProfile(int pupils, int width = 200) {
  Chart model = charts::qt::testing::Sized(width, 700);
  model.SetTitleText(width == 200 ? "Физико-математическая" : "Алгебра");
  model.legend_visible = false;
  model.left_axis.label_font_size = 7;
  Series& bars = model.AddSeries(SeriesKind::HorizBar);
  bars.marks.visible = true;
  bars.marks.transparent = true;
  const std::vector<std::string> names = PupilNames(pupils);
  for (int i = 0; i < pupils; ++i) {
    const double value = width == 200 ? 3 + (5 * i) % 17 : 3 + (53 * i) % 170 / 10.0;
    bars.Add(value, names[static_cast<size_t>(i)], 0x485968);
  }
  return model;
}

// The gap between two boxes along x and along y (negative where they overlap that way).
qreal GapAcross(const QRectF& a, const QRectF& b) { return std::max(b.left() - a.right(), a.left() - b.right()); }
qreal GapAlong(const QRectF& a, const QRectF& b) { return std::max(b.top() - a.bottom(), a.top() - b.bottom()); }

TEST(DocumentCharts, EveryTextPrintsAtSevenPointsOrMoreAndApart) {
  // A chart wider than the page's text prints scaled down to it (690, 675 and 650 pixels by 0.93,
  // 0.95 and 0.99 at 96 dpi), its texts with it: every text (title, value axis, labels, values)
  // keeps at least 7 points as printed, its font's pixels as resolved where the chart is recorded
  // times that share (at 96 dpi the profiles' names, asked at 7 points, print at 8.25 points: 7
  // would print at 6.75), whatever the class size; labels too narrow to
  // stand upright in their bar's room lie flat in rows taking turns, the chart growing taller
  // for them; names beside lying bars that one under another would make the chart taller than
  // the page stand in columns taking turns, each beside its own bar, the chart as tall as the
  // page allows and wider. Values where they have room keep the chart's own 8 points; the values
  // of narrow bars stand in rows. Neighbours keep the gap their layout promises: labels lying side
  // by side a blank's width (4 pixels), upright or stacked ones a pixel, names in neighbouring
  // columns kColumnGap; values beside each other a pixel, above each other two; a pie's marks do
  // not meet.
  struct Case {
    std::string name;
    Chart model;
  };
  std::vector<Case> cases;
  for (int pupils : {1, 31, 60, 99}) {
    const std::string n = std::to_string(pupils);
    cases.push_back({"distribution 690, " + n, Distribution(690, 150, pupils, {pupils / 2})});
    cases.push_back({"distribution 675, " + n, Distribution(675, 120, pupils, {0}, "", 3.2)});
  }
  std::vector<int> class_sizes = {1, 25, 99};
  for (int pupils = 40; pupils <= 65; ++pupils) class_sizes.push_back(pupils);
  for (int pupils : class_sizes) {
    const std::string n = std::to_string(pupils);
    cases.push_back({"attestation pupils, " + n, AttestationPupils(pupils)});
    cases.push_back({"class report pupils, " + n, ClassPupils(pupils)});
    cases.push_back({"profile, " + n, PupilProfile(pupils)});
  }
  // Profiles whose names, one under another, would outgrow the page take turns in columns.
  for (int pupils : {72, 73, 77, 78, 82, 90, 99}) {
    const std::string n = std::to_string(pupils);
    cases.push_back({"profile, " + n, PupilProfile(pupils)});
    cases.push_back({"exam chart, " + n, PupilProfile(pupils, 300)});
  }
  cases.push_back({"subjects", charts::qt::testing::SubjectsChart()});
  cases.push_back({"subject pie", SubjectPie()});
  // So wide that it prints at 0.79 (at 96 dpi) and its own 8-point title, value axis and legend
  // would print at 6.5 points (as a narrower screen's 8 points print on a 690-pixel chart).
  Chart wide = charts::qt::testing::SubjectsChart();
  wide.width = 800;
  wide.legend_visible = true;
  wide.SeriesAt(0).title = "Минуты";
  wide.AddSeries(SeriesKind::Bar).title = "Класс";
  for (int i = 0; i < 10; ++i) wide.SeriesAt(1).Add(20 + i, "", 0xC0C0C0);
  cases.push_back({"subjects wider than the page", std::move(wide)});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QSizeF size = DocumentChartSize(c.model);
    std::unique_ptr<QChart> chart(charts::qt::BuildQChart(c.model, size, DocumentPaper(size.width())));
    const FittedChart& fitted = Fitted(chart.get());
    const qreal share = PaperShare(size);
    const std::vector<PlacedText> texts = DrawnTexts(chart.get());
    ASSERT_FALSE(texts.empty());
    for (const PlacedText& t : texts) {
      EXPECT_GE(PrintedSize(t.point_size, share), 7 - 1e-9) << t.text.toStdString() << " at " << t.point_size;
      EXPECT_TRUE(Inside(t.rect, size)) << t.text.toStdString();
    }
    EXPECT_TRUE(fitted.Plan().labels_fit);

    std::vector<PlacedText> values;
    for (TextRole role : {TextRole::Value, TextRole::LineValue, TextRole::SliceValue}) {
      for (const PlacedText& t : OfRole(texts, role)) values.push_back(t);
    }
    for (size_t i = 0; i < values.size(); ++i) {
      // The chart's own 8 points, or no larger than the paper needs: a point less would print
      // below 7, as asked or as its font resolves.
      const int size = values[i].point_size;
      EXPECT_TRUE(size <= 8 || std::min((size - 1) * share, PrintedSize(size - 1, share)) < 7)
          << values[i].text.toStdString() << " at " << size;
      for (size_t j = i + 1; j < values.size(); ++j) {
        const QRectF& a = values[i].rect;
        const QRectF& b = values[j].rect;
        const std::string pair = values[i].text.toStdString() + " and " + values[j].text.toStdString();
        if (values[i].role == TextRole::SliceValue) {  // a pie's marks stand a line apart
          EXPECT_FALSE(Overlap(a, b)) << pair;
          continue;
        }
        EXPECT_TRUE(GapAcross(a, b) >= charts::qt::kMarkGap / 2 - 0.01 || GapAlong(a, b) >= charts::qt::kMarkGap - 0.01)
            << pair;
      }
    }

    const std::vector<PlacedText> labels = OfRole(texts, TextRole::Category);
    const bool upright = fitted.Plan().categories.upright;
    if (fitted.Texts().horizontal) {  // every pupil is named: each name stands beside its own bar
      const ValueScale scale = ScaleOf(fitted.Texts(), fitted.Plan());
      ASSERT_EQ(labels.size(), static_cast<size_t>(fitted.Texts().categories.size()));
      for (size_t k = 0; k < labels.size(); ++k) {
        EXPECT_NEAR(labels[k].rect.center().y(), scale.Centre(static_cast<int>(k)), 0.5) << labels[k].text.toStdString();
      }
    }
    for (size_t i = 0; i < labels.size(); ++i) {
      for (size_t j = i + 1; j < labels.size(); ++j) {
        const QRectF& a = labels[i].rect;
        const QRectF& b = labels[j].rect;
        const std::string pair = labels[i].text.toStdString() + " and " + labels[j].text.toStdString();
        if (fitted.Texts().horizontal) {  // one under another, or in columns side by side
          EXPECT_TRUE(GapAlong(a, b) >= 1 - 0.01 || GapAcross(a, b) >= charts::qt::kColumnGap - 0.01) << pair;
        } else if (GapAlong(a, b) < 0) {  // in one row
          EXPECT_GE(GapAcross(a, b), (upright ? 1 : 4) - 0.01) << pair;
        }
      }
    }
  }
  // A chart asking for larger values keeps them.
  Chart large = charts::qt::testing::SubjectsChart();
  large.SeriesAt(0).marks.font_size = 10;
  std::unique_ptr<QChart> chart(charts::qt::BuildQChart(large));
  EXPECT_EQ(OfRole(DrawnTexts(chart.get()), TextRole::Value).front().point_size, 10);
  // A pie too low for its long title shrinks it no further than prints at 7 points.
  Chart low_pie = SubjectPie();
  low_pie.height = 80;
  low_pie.SetTitleText("Структура домашней нагрузки учащихся 9Б класса по предметам в сравнении со средними "
                       "показателями по стране");
  const QSizeF low = DocumentChartSize(low_pie);
  chart.reset(charts::qt::BuildQChart(low_pie, low, DocumentPaper(low.width())));
  EXPECT_GE(PrintedSize(Fitted(chart.get()).Plan().title_size, PaperShare(low)), 7 - 1e-9);
}

TEST(DocumentCharts, ProfileNamesTakeTurnsInColumnsOnlyOnAChartThatWouldOutgrowThePage) {
  // 60 names one under another leave a profile within the page; 99 would not, so they stand in
  // two columns on a chart as tall as the page gives a chart (its 257 mm less the document's
  // 4-pixel margins and a heading's lines, see ChartRoomUnderHeading) and wider than its own,
  // within the text's 170 mm. A window's chart, never printed, keeps one column at any size.
  const qreal pixels_per_mm = DocumentDpi() / 25.4;
  const qreal page = std::floor(DocumentPaper(200).room.height());
  struct Case {
    int pupils;
    int width;
    int columns;
  };
  for (const Case& c : {Case{60, 200, 1}, Case{60, 300, 1}, Case{99, 200, 2}, Case{99, 300, 2}}) {
    SCOPED_TRACE(::testing::Message() << c.pupils << " pupils, " << c.width << " wide");
    const Chart model = PupilProfile(c.pupils, c.width);
    const QSizeF size = DocumentChartSize(model);
    std::unique_ptr<QChart> chart(BuildQChart(model, size, DocumentPaper(size.width())));
    EXPECT_EQ(Fitted(chart.get()).Plan().categories.tiers, c.columns);
    if (c.columns == 1) {
      EXPECT_EQ(size.width(), c.width);
      EXPECT_LE(size.height(), page);
    } else {
      EXPECT_EQ(size.height(), page);
      EXPECT_GT(size.width(), c.width);
      EXPECT_LE(size.width(), 170 * pixels_per_mm - 8);
    }
    std::unique_ptr<QChart> window(BuildQChart(model, size));
    EXPECT_EQ(Fitted(window.get()).Plan().categories.tiers, 1);
  }
}

TEST(DocumentCharts, AxisLabelsStayInsideTheChartsFrame) {
  // The value axis' step is known only once the plot is: labels of a finer step ("12.5" where a
  // first plan had "10") must still stand inside the chart's frame, not on it or beyond it.
  struct Case {
    std::string name;
    Chart model;
  };
  auto marks = [] {  // the attestation report's marks 2 to 5 with its two lines
    Chart model = charts::qt::testing::Sized(180, 159);
    model.legend_visible = false;
    model.border_visible = true;
    Series& bars = model.AddSeries(SeriesKind::Bar);
    bars.marks.visible = true;
    const double counts[] = {1, 4, 14, 12};
    for (int i = 0; i < 4; ++i) bars.Add(counts[i], std::to_string(i + 2), 0xC0C0C0);
    for (double level : {4.6, 4.1}) {
      Series& line = model.AddSeries(SeriesKind::FastLine);
      line.line_width = 2;
      for (int i = 0; i < 4; ++i) line.Add(level, std::to_string(i + 2));
    }
    return model;
  };
  auto small = [](double top, bool lying) {  // a small chart of three bars beside others
    Chart model = charts::qt::testing::Sized(207, 120);
    model.SetTitleText("Интерес к предмету");
    model.legend_visible = false;
    model.border_visible = true;
    Series& s = model.AddSeries(lying ? SeriesKind::HorizBar : SeriesKind::Bar);
    s.marks.visible = true;
    s.Add(top, "Учащийся", 0xFF0000);
    s.Add(top * 0.8, "Класс", 0x0000FF);
    s.Add(top * 0.7, "Страна", 0x00FFFF);
    return model;
  };
  auto distribution = [](int pupils, double top) {  // a distribution of values up to `top`
    Chart model = Distribution(675, 120, 0, {});
    for (int r = 0; r < pupils; ++r) model.SeriesAt(1).Add(top * (pupils - r) / pupils, r == pupils / 3 ? "7" : "", 0x485968);
    return model;
  };
  std::vector<Case> cases;
  cases.push_back({"marks", marks()});
  for (double top : {12.3, 13.1, 17.4, 127.0}) {
    cases.push_back({"small, up to " + std::to_string(top), small(top, false)});
    cases.push_back({"small lying, up to " + std::to_string(top), small(top, true)});
  }
  for (int pupils : {31, 60, 99}) cases.push_back({"distribution", distribution(pupils, 17.4)});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool document : {false, true}) {
      const QSizeF size = document ? DocumentChartSize(c.model) : QSizeF(c.model.width, c.model.height);
      std::unique_ptr<QChart> chart(document ? charts::qt::BuildQChart(c.model, size, DocumentPaper(size.width()))
                                             : charts::qt::BuildQChart(c.model));
      const FittedChart& fitted = Fitted(chart.get());
      const qreal frame = fitted.Texts().frame + (c.model.border_visible ? c.model.border_width / 2.0 : 0);
      const QRectF inside = QRectF(QPointF(0, 0), size).adjusted(frame, frame, -frame, -frame);
      const std::vector<PlacedText> ticks = OfRole(DrawnTexts(chart.get()), TextRole::Tick);
      ASSERT_FALSE(ticks.empty());
      for (TextRole role : {TextRole::Tick, TextRole::Category}) {
        for (const PlacedText& t : OfRole(DrawnTexts(chart.get()), role)) {
          EXPECT_TRUE(inside.contains(t.rect)) << t.text.toStdString() << " at " << t.rect.left() << "," << t.rect.top()
                                               << " " << t.rect.width() << "x" << t.rect.height();
        }
      }
    }
  }
}

TEST(DocumentCharts, LabelsTurnUprightOnlyWhereTheyDoNotLieFlat) {
  // Short labels lie flat even where the chart asks for upright ones (the attestation report's
  // marks and pupils, a pupil's place); names too long to lie side by side are turned.
  struct Case {
    const char* name;
    Chart model;
    bool upright;
  };
  Chart marks = Named(180, 159, {"2", "3", "4", "5"});
  Chart turned_marks = Named(180, 159, {"2", "3", "4", "5"});
  turned_marks.bottom_axis.label_angle = 90;
  Chart place = Distribution(675, 120, 60, {36});
  place.bottom_axis.label_angle = 90;
  Chart long_names = Named(300, 200, {"Математика", "Информатика", "Литература", "Биология", "География", "Физкультура"});
  long_names.bottom_axis.label_angle = 90;
  std::vector<Case> cases;
  cases.push_back({"marks", std::move(marks), false});
  cases.push_back({"marks asked upright", std::move(turned_marks), false});
  cases.push_back({"a pupil's place", std::move(place), false});
  cases.push_back({"31 pupils' numbers", AttestationPupils(31), false});
  cases.push_back({"long names", std::move(long_names), true});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QSizeF size = DocumentChartSize(c.model);
    std::unique_ptr<QChart> chart(charts::qt::BuildQChart(c.model, size, DocumentPaper(size.width())));
    const FittedChart& fitted = Fitted(chart.get());
    EXPECT_EQ(fitted.Plan().categories.upright, c.upright);
    EXPECT_TRUE(fitted.Plan().labels_fit);
    EXPECT_EQ(fitted.Plan().categories.point_size, 8);
    EXPECT_GE(chart->plotArea().height(), DocumentLeastPlot(size.width()) - 0.5);
  }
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
    std::unique_ptr<QChart> chart(charts::qt::BuildQChart(model, DocumentChartSize(model), DocumentPaper(675)));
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
  // 35 mm high, its title at its own size (on a screen of so few dots an inch that 8 points would
  // print below 7, the least size that does not).
  for (int pupils : {1, 31, 60, 99}) {
    SCOPED_TRACE(pupils);
    Chart model = Named(675, 135, {});
    model.bottom_axis.label_angle = 90;
    for (int i = 0; i < pupils; ++i) model.SeriesAt(0).Add(3 + i % 17, std::to_string(i + 1), 0xC0C0C0);
    const QSizeF size = DocumentChartSize(model);
    std::unique_ptr<QChart> chart(charts::qt::BuildQChart(model, size, DocumentPaper(size.width())));
    const FittedChart& fitted = Fitted(chart.get());
    // On paper: document pixels at the document's resolution, the chart scaled to the text's
    // 170 mm where it is wider.
    const qreal mm_per_pixel = 25.4 / DocumentDpi();
    const qreal scale = std::min<qreal>(1, 170 / (size.width() * mm_per_pixel));
    EXPECT_GE(chart->plotArea().height() * mm_per_pixel * scale, 35 - 0.1);
    const int title = fitted.Plan().title_size;
    const qreal share = PaperShare(size);
    EXPECT_TRUE(title == 8 || (PrintedSize(title, share) >= 7 && PrintedSize(title - 1, share) < 7)) << title;
    EXPECT_TRUE(fitted.Plan().labels_fit);
  }
}

// Twelve characters, as the class model keeps a pupil's name.
const char* const kLongNames[] = {"Мухаметшин М", "Александрова", "Константинов", "Белоусова Ан",
                                  "Григорьев Дм", "Воробьёва Ек", "Кузьмичёв Ил", "Дорофеева Ол"};

// How a class's values run: a few weak pupils below zero (-1, -0.6) under the others' 4 to 18.5;
// values near both ends of the axis, a tenth below zero (-0.9, -0.3) and a few at the top (19);
// the extremes a class may hold (-7 and 9999 among whole values); every value below zero.
enum class Shape { Weak, BothEnds, Extremes, AllBelow };

double ValueOf(Shape shape, int i) {
  switch (shape) {
    case Shape::Weak: return i % 7 == 2 ? -1 : i % 7 == 0 ? -0.6 : 4 + (3 * i) % 15 + (i % 2) / 2.0;
    case Shape::BothEnds: return i % 6 == 1 ? -0.9 : i % 6 == 4 ? -0.3 : i % 5 == 0 ? 19 : 6 + (7 * i) % 13 + 0.1 * (i % 10);
    case Shape::Extremes: return i % 9 == 4 ? 9999 : i % 9 == 7 ? -7 : (3 * i) % 20;
    case Shape::AllBelow: return -0.5 - (5 * i) % 9;
  }
  return 0;
}

// An exam chart of the specialisation report: a lying bar per pupil, named beside it in 7
// points, sorted from the lowest value.
Chart ExamChart(int pupils, Shape shape = Shape::Weak) {
  Chart model = charts::qt::testing::Sized(300, 700);
  model.SetTitleText("Алгебра");
  model.legend_visible = false;
  model.left_axis.label_font_size = 7;
  Series& bars = model.AddSeries(SeriesKind::HorizBar);
  bars.marks.visible = true;
  bars.marks.transparent = true;
  std::vector<double> values;
  for (int i = 0; i < pupils; ++i) values.push_back(ValueOf(shape, i));
  std::sort(values.begin(), values.end());
  for (int i = 0; i < pupils; ++i) bars.Add(values[static_cast<size_t>(i)], kLongNames[i % 8], 0x485968);
  return model;
}

// The attestation report's pupils, upright bars numbered under them, with values below zero
// among them (a downloaded column that nothing bounds below).
Chart PupilsBelowZero(int pupils) {
  Chart model = Named(675, 135, {});
  for (int i = 0; i < pupils; ++i) model.SeriesAt(0).Add(i % 5 == 1 ? -3 - i % 4 : 2 + i % 17, std::to_string(i + 1), 0xC0C0C0);
  return model;
}

// The individual pupil report's exam recommendations: the subjects from the highest, the data
// series between two empty ones as the reports' scratch chart has it, values in 7 points.
Chart RecommendationsBelowZero() {
  Chart model = Distribution(675, 120, 0, {});
  model.SetTitleText("Рекомендации по выбору экзамена");
  const char* names[] = {"Лит", "Инф", "Ин.яз", "Ист", "Гео", "Био", "Хим", "Рус", "Алг", "Физ"};
  const double values[] = {2.5, 1, 1, 0.3, 0, 0, 0, 0, -0.1, -1};
  for (int i = 0; i < 10; ++i) model.SeriesAt(1).Add(values[i], names[i], 0x808080);
  return model;
}

TEST(DocumentCharts, ValuesBelowZeroNameTheirOwnBarsAndCoverNothing) {
  // A value below zero stands beyond its bar's end the other way: left of a lying bar, under an
  // upright one; level with its bar (over its middle), inside the plot, whose axis reaches
  // further down for it; it meets no name, no other value and no bar, and the names keep their
  // places and size.
  struct Case {
    std::string name;
    Chart model;
  };
  std::vector<Case> cases;
  for (int pupils : {1, 3, 45, 72, 73, 99}) cases.push_back({"exam chart, " + std::to_string(pupils), ExamChart(pupils)});
  // Values near both ends need the axis' room made again once its rounded ends have moved the
  // bars; the extremes and values all below zero need it both ways or the other way alone.
  for (int pupils : {25, 64, 80, 96}) {
    const std::string n = std::to_string(pupils);
    cases.push_back({"values near both ends, " + n, ExamChart(pupils, Shape::BothEnds)});
    cases.push_back({"extreme values, " + n, ExamChart(pupils, Shape::Extremes)});
    cases.push_back({"all below zero, " + n, ExamChart(pupils, Shape::AllBelow)});
  }
  for (int pupils : {10, 31, 60, 99}) cases.push_back({"pupils, " + std::to_string(pupils), PupilsBelowZero(pupils)});
  cases.push_back({"recommendations", RecommendationsBelowZero()});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QSizeF size = DocumentChartSize(c.model);
    std::unique_ptr<QChart> chart(BuildQChart(c.model, size, DocumentPaper(size.width())));
    const FittedChart& fitted = Fitted(chart.get());
    const bool lying = fitted.Texts().horizontal;
    const ValueScale scale = ScaleOf(fitted.Texts(), fitted.Plan());
    const QRectF plot = chart->plotArea();
    const std::vector<PlacedText> texts = DrawnTexts(chart.get());
    const std::vector<PlacedText> values = OfRole(texts, TextRole::Value);
    const std::vector<PlacedText> names = OfRole(texts, TextRole::Category);
    // Every bar, and its value in the order the chart draws them.
    struct Bar {
      double value;
      QRectF rect;
    };
    std::vector<Bar> bars;
    const int series = static_cast<int>(fitted.Texts().bars.size());
    for (int s = 0; s < series; ++s) {
      const std::vector<std::optional<double>>& shown = fitted.Texts().bars[static_cast<size_t>(s)].values;
      for (size_t k = 0; k < shown.size(); ++k) {
        if (shown[k]) bars.push_back({*shown[k], BarRect(scale, s, series, static_cast<int>(k), *shown[k])});
      }
    }
    ASSERT_EQ(values.size(), bars.size());
    if (lying) {
      // Every name at its own size (7 points, or the least that prints at 7), level with its bar.
      ASSERT_EQ(names.size(), bars.size());
      for (size_t k = 0; k < names.size(); ++k) {
        EXPECT_EQ(names[k].point_size, std::max(7, fitted.Texts().LeastSize()));
        EXPECT_NEAR(names[k].rect.center().y(), scale.Centre(static_cast<int>(k)), 0.5);
      }
    }
    int below = 0;
    for (size_t k = 0; k < values.size(); ++k) {
      const double value = bars[k].value;
      const QRectF& v = values[k].rect;
      const QRectF& bar = bars[k].rect;
      const std::string what = values[k].text.toStdString() + " of bar " + std::to_string(k + 1);
      below += value < 0 ? 1 : 0;
      if (lying) {
        EXPECT_NEAR(v.center().y(), bar.center().y(), 0.01) << what;
        EXPECT_TRUE(value < 0 ? v.right() <= bar.left() - charts::qt::kMarkGap + 0.01 : v.left() >= bar.right()) << what;
        EXPECT_GE(v.left(), plot.left() - 0.5) << what;
        EXPECT_LE(v.right(), plot.right() + 0.5) << what;
      } else {
        const bool at_end = k == 0 || k + 1 == values.size();  // moved inside the plot
        EXPECT_NEAR(v.center().x(), bar.center().x(), at_end ? v.width() / 2 : 0.5) << what;
        EXPECT_TRUE(value < 0 ? v.top() >= bar.bottom() + charts::qt::kMarkGap - 0.01 : v.bottom() <= bar.top()) << what;
        EXPECT_TRUE(plot.adjusted(-0.5, -0.5, 0.5, 0.5).contains(v)) << what;
      }
      for (const PlacedText& n : names) EXPECT_FALSE(Overlap(v, n.rect)) << what << " meets " << n.text.toStdString();
      for (size_t j = 0; j < values.size(); ++j) {
        if (j == k) continue;
        EXPECT_FALSE(Overlap(v, values[j].rect)) << what << " meets " << values[j].text.toStdString();
        EXPECT_FALSE(Overlap(v, bars[j].rect)) << what << " on bar " << j + 1;
      }
    }
    EXPECT_GT(below, 0);
  }
}

// Values below zero of crowded lying bars cost the axis no more room than they need: at their
// own bars' ends where their lines only touch, in two columns taking turns where they overlap.
TEST(DocumentCharts, ValuesBelowZeroTakeAsFewColumnsAsTheyNeed) {
  for (int pupils : {62, 64, 73, 99}) {
    SCOPED_TRACE(::testing::Message() << pupils << " pupils");
    const Chart model = ExamChart(pupils);
    const QSizeF size = DocumentChartSize(model);
    std::unique_ptr<QChart> chart(BuildQChart(model, size, DocumentPaper(size.width())));
    const FittedChart& fitted = Fitted(chart.get());
    const ValueScale scale = ScaleOf(fitted.Texts(), fitted.Plan());
    const std::vector<PlacedText> values = OfRole(DrawnTexts(chart.get()), TextRole::Value);
    const std::vector<std::optional<double>>& bars = fitted.Texts().bars.front().values;
    ASSERT_EQ(values.size(), bars.size());
    const qreal line = charts::qt::LineHeight(fitted.Plan().marks_size);
    const int columns = scale.Slot() >= line - 0.01 ? 1 : 2;
    // The widest value below zero and the end of the longest bar below zero.
    qreal widest = 0;
    qreal end = scale.At(0);
    for (size_t k = 0; k < values.size(); ++k) {
      if (*bars[k] >= 0) continue;
      widest = std::max(widest, values[k].rect.width());
      end = std::min(end, BarRect(scale, 0, 1, static_cast<int>(k), *bars[k]).left());
    }
    for (size_t k = 0; k < values.size(); ++k) {
      if (*bars[k] >= 0) continue;
      EXPECT_GE(values[k].rect.left(), end - columns * (widest + charts::qt::kMarkGap) - 0.01)
          << values[k].text.toStdString() << " of bar " << k + 1 << " beyond " << columns << " column(s)";
    }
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

// A tick's text read as a number, as a reader takes it ("2.5" or "2,5"); none for other text.
std::optional<double> NumberIn(const std::string& text) {
  long double value = 0;
  if (text.empty() || !platform::TryParseReal(text, value)) return std::nullopt;
  return static_cast<double>(value);
}

// The numbers on a value axis whose ticks are not whole, as the screen shows them and as they
// print: each stands where the axis that Qt draws the bars on puts its value.
TEST(DocumentCharts, EveryTickNumberStandsAtItsValue) {
  struct Case {
    const char* name;
    std::shared_ptr<Chart> model;
  };
  std::vector<Case> cases;
  {
    // Upright bars on a fixed axis of 0 to 2.5: ticks every half or quarter.
    auto chart = std::make_shared<Chart>(charts::qt::testing::Sized(600, 320));
    Chart& model = *chart;
    model.SetTitleText("Средний балл по предметам");
    model.legend_visible = false;
    Series& s = model.AddSeries(SeriesKind::Bar);
    s.marks.visible = true;
    const double values[] = {2.1, 1.6, 0.9, 2.3, 1.2, 1.8};
    const char* names[] = {"Алгебра", "Физика", "Химия", "История", "Биология", "География"};
    for (int i = 0; i < 6; ++i) s.Add(values[i], names[i], 0x485968);
    model.left_axis.SetMinMax(0, 2.5);
    cases.push_back({"half steps", chart});
  }
  {
    // Lying bars named by pupils, some below zero, on an axis fixed at -0.5 to 1.5: ticks every
    // half or quarter.
    auto chart = std::make_shared<Chart>(charts::qt::testing::Sized(300, 420));
    Chart& model = *chart;
    model.SetTitleText("Алгебра");
    model.legend_visible = false;
    Series& s = model.AddSeries(SeriesKind::HorizBar);
    s.marks.visible = true;
    const double values[] = {-0.4, -0.2, 0.3, 0.6, 0.8, 1.1, 1.2, 1.3};
    const char* names[] = {"Григорьев Дм", "Белоусова Ан", "Александрова", "Мухаметшин М",
                           "Воробьёва Ек", "Кузьмичёв Ил", "Дорофеева Ол", "Константинов"};
    for (int i = 0; i < 8; ++i) s.Add(values[i], names[i], 0xC0C0C0);
    model.bottom_axis.SetMinMax(-0.5, 1.5);
    cases.push_back({"lying bars below zero", chart});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QSizeF size = DocumentChartSize(*c.model);
    std::unique_ptr<QChart> chart(BuildQChart(*c.model, size, DocumentPaper(c.model->width)));
    const bool across = Fitted(chart.get()).Texts().horizontal;
    QValueAxis* axis = nullptr;
    for (QAbstractAxis* a : chart->axes(across ? Qt::Horizontal : Qt::Vertical)) {
      if (auto* v = qobject_cast<QValueAxis*>(a)) axis = v;
    }
    ASSERT_NE(axis, nullptr);
    const QRectF plot = chart->plotArea();
    // Where Qt puts a value along the axis.
    auto at = [&](double v) {
      const double share = (v - axis->min()) / (axis->max() - axis->min());
      return across ? plot.left() + share * plot.width() : plot.bottom() - share * plot.height();
    };
    std::vector<std::pair<double, double>> shown;  // each tick's number and where it stands
    for (const PlacedText& t : OfRole(DrawnTexts(chart.get()), TextRole::Tick)) {
      const std::optional<double> v = NumberIn(t.text.toStdString());
      ASSERT_TRUE(v) << t.text.toStdString();
      const qreal middle = across ? t.rect.center().x() : t.rect.center().y();
      EXPECT_NEAR(middle, at(*v), 0.5) << t.text.toStdString();
      shown.push_back({*v, middle});
    }
    ASSERT_GE(shown.size(), 4u);
    ASSERT_TRUE(std::any_of(shown.begin(), shown.end(), [](const auto& s) { return s.first != std::floor(s.first); }));
    // Every step of the axis from its least value to its greatest has its number: one step apart,
    // none missing at either end.
    std::sort(shown.begin(), shown.end());
    const double step = shown[1].first - shown[0].first;
    const double slack = step * 1e-6;
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_NEAR(shown[i].first - shown[i - 1].first, step, slack) << i;
    EXPECT_GE(shown.front().first, axis->min() - slack);
    EXPECT_LT(shown.front().first - step, axis->min() - slack) << "no number at the axis' first step";
    EXPECT_LE(shown.back().first, axis->max() + slack);
    EXPECT_GT(shown.back().first + step, axis->max() + slack) << "no number at the axis' last step";

    // Printed: the same numbers, apart on the page as their values are on the axis (a chart no
    // wider than the page prints at the document's own scale).
    reportmodel::RichDocument doc(std::make_shared<reportmodel::TextStyleSheet>(
        reportmodel::TextStyleSheet::ForReport(reportmodel::ReportSheet::Pupil)));
    doc.AddControlItem(c.model, 1);
    QTemporaryDir dir;
    reportmodel::PrintSettings settings;
    settings.job_title = "ticks";
    ASSERT_TRUE(PrintToPdf(doc, settings, dir.filePath("ticks.pdf")));
    const auto words = reporttest::PdfWords(dir.filePath("ticks.pdf"));
    if (!words) GTEST_SKIP() << "pdftotext is not installed";
    // The ticks: the numbers in the row under the plot, or in the column left of it.
    std::vector<reporttest::PdfWord> numbers;
    for (const auto& w : *words) {
      if (NumberIn(w.text)) numbers.push_back(w);
    }
    ASSERT_FALSE(numbers.empty());
    const double edge = across ? std::max_element(numbers.begin(), numbers.end(), [](const auto& a, const auto& b) {
                                   return a.y_min < b.y_min;
                                 })->y_min
                               : std::min_element(numbers.begin(), numbers.end(), [](const auto& a, const auto& b) {
                                   return a.x_max < b.x_max;
                                 })->x_max;
    std::vector<std::pair<double, double>> printed;
    for (const auto& w : numbers) {
      if (std::abs((across ? w.y_min : w.x_max) - edge) > 0.5) continue;
      printed.push_back({*NumberIn(w.text), across ? (w.x_min + w.x_max) / 2 : (w.y_min + w.y_max) / 2});
    }
    ASSERT_EQ(printed.size(), shown.size());
    std::sort(shown.begin(), shown.end());
    std::sort(printed.begin(), printed.end());
    const double points = 72.0 / DocumentDpi();
    for (size_t i = 0; i < printed.size(); ++i) {
      EXPECT_EQ(printed[i].first, shown[i].first) << i;
      EXPECT_NEAR(printed[i].second - printed[0].second, (at(printed[i].first) - at(printed[0].first)) * points, 0.5)
          << printed[i].first;
    }
  }
}

}  // namespace
}  // namespace reportmodel::qt
