#include "views/ui/formspecialization.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QValueAxis>
#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../specialisationreportclass.h"
#include "charts/qt/chart_fixture.h"
#include "charts/qt/fittedchart.h"
#include "charts/qt/qchartbuilder.h"
#include "charts/qt/valuemarks.h"
#include "common/reportwindowchecks.h"
#include "common/sidewayslist.h"
#include "common/windowonscreen.h"
#include "platform/qt/screenfit.h"
#include "reportmodel/qt/documentrenderer.h"
#include "reportmodel/qt/documentview.h"
#include "reportmodel/qt/paperscale.h"
#include "reportmodel/qt/printing.h"

using views::ui::TForm_Specialization;

TEST(FormSpecialization, StartUpInstanceBuildsNothingUntilShown) {
  auto c = spectest::MakeClass(9);
  TForm_Specialization window(c->state, c->ui, c->Names());
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.windowTitle().toStdString(), "Form_Specialization");
  EXPECT_EQ(window.Report().Views().RichView1.ItemCount(), 0);
  EXPECT_EQ(c->state.model.ExamRecommendation[1][1], 0);
  // The create handler's headings are there already.
  EXPECT_EQ(window.Report().Controls().Grid_Pup_G.Cell(8, 0), "Инт.рус");
}

// On the screen it opens on, opened as the first, second and third window beside the main
// window, as the program opens them: each whole, its document never scrolling sideways while the
// contents column can give way, and scrolling sideways where the list says; each window steps
// aside from the one before as far as the screen leaves room, at its own fixed size.
TEST(FormSpecialization, OnScreenTheDocumentFitsItsViewAndASecondWindowStandsBeside) {
  auto c = spectest::MakeClass(9, 12);
  std::vector<std::unique_ptr<TForm_Specialization>> windows;
  const auto open = [&] {
    auto window = std::make_unique<TForm_Specialization>(c->state, c->ui, c->Names());
    window->show();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    return window;
  };
  ASSERT_NO_FATAL_FAILURE(reporttest::OpenInTurns(windows, open, c->ui.messages));
  for (size_t k = 1; k < windows.size(); ++k) {
    const TForm_Specialization& before = *windows[k - 1];
    const TForm_Specialization& window = *windows[k];
    SCOPED_TRACE("window " + std::to_string(k + 1));
    EXPECT_EQ(window.size(), before.size());
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    const QRect area = screentest::FreeArea(window);
    if (before.frameGeometry().right() + platform::qt::kCascadeStep <= area.right()) {
      EXPECT_GT(window.x(), before.x());
    }
    EXPECT_GE(window.y(), before.y());
  }
}

TEST(FormSpecialization, ShowsTheReportScrollsToEntriesAndHides) {
  auto c = spectest::MakeClass(9, 12);
  TForm_Specialization window(c->state, c->ui, c->Names());
  window.show();
  QApplication::processEvents();
  ASSERT_TRUE(c->ui.messages.empty()) << c->ui.messages.front();
  EXPECT_EQ(window.width(), screentest::Fitted(window, {TForm_Specialization::kClientWidth, 1}).width());
  screentest::ExpectWholeOnScreen(window);
  EXPECT_GT(c->state.model.ExamRecommendation[12][10], 0);
  // The contents column keeps its 289 pixels where the window has its own width; on a smaller
  // screen it gives way to the tables' words, down to its least.
  reporttest::ExpectTheContentsWidthOfItsWindow(window, TForm_Specialization::kClientWidth, *window.View(), 289);

  auto* view = window.View();
  QScrollBar* bar = view->DocumentBrowser()->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  const auto& top = window.Report().Views().rvTop;
  // The hotspot of "химия" (tag 9), then its caption.
  ASSERT_NO_FATAL_FAILURE(reporttest::ClickHotspotThenCaption(*view, top, reportmodel::Tag{9}, "9 him"));

  // "Выход" only hides; showing again builds nothing new.
  const int items = window.Report().Views().RichView1.ItemCount();
  window.ExitItem()->trigger();
  EXPECT_FALSE(window.isVisible());
  window.show();
  QApplication::processEvents();
  EXPECT_EQ(window.Report().Views().RichView1.ItemCount(), items);
  EXPECT_EQ(window.CloseProgramItem()->text().toStdString(), "Закрыть программу");
  window.CloseProgramItem()->trigger();
  EXPECT_EQ(c->ui.terminated, 1);
}

TEST(FormSpecialization, ACopyHoldsTheReportsOwnCharacters) {
  auto c = spectest::MakeClass(9, 12);
  TForm_Specialization window(c->state, c->ui, c->Names());
  window.show();
  QApplication::processEvents();
  ASSERT_TRUE(c->ui.messages.empty()) << c->ui.messages.front();
  reporttest::ExpectCopiesHoldTheReportsCharacters(*window.View(), window.Report().Views().rvTop,
                                                   window.Report().Views().RichView1);
}

TEST(FormSpecialization, PrintsToPdfUnderItsTitle) {
  auto c = spectest::MakeClass(7, 5);
  TForm_Specialization window(c->state, c->ui, c->Names());
  window.show();
  QApplication::processEvents();
  ASSERT_TRUE(c->ui.messages.empty());
  QTemporaryDir dir;
  const QString path = dir.filePath("spec.pdf");
  ASSERT_TRUE(reportmodel::qt::PrintToPdf(window.Report().Views().RichView1,
                                       reportdoc::ReportPrintSettings(window.Report().PrintTitle()), path));
  const auto body = reporttest::PdfFlowText(path);
  if (!body) GTEST_SKIP() << "pdftotext is not installed";
  for (const char* heading : {"РАСПРЕДЕЛЕНИЕ УЧАЩИХСЯ 7В класса.", "Физико - математическая специализация.",
                              "Гуманитарная специализация.", "Рекомендации по выбору экзамена.",
                              "Химия отсутствует.", "Рекомендация:Физика"})
    EXPECT_TRUE(reporttest::FlowHolds(*body, heading)) << heading;
  // The exam tables' last heading is printed whole, not broken as "Рекомендаци / я".
  if (const auto words = reporttest::PdfWords(path)) {
    int whole = 0;
    for (const auto& w : *words) {
      whole += w.text == "Рекомендация" ? 1 : 0;
      EXPECT_NE(w.text, "Рекомендаци") << "page " << w.page;
    }
    EXPECT_GE(whole, 1);
  }
  if (const auto meta = reporttest::PdfInfo(path)) {
    EXPECT_NE(meta->find("Report_Spec_7 3 класс"), std::string::npos) << *meta;
  }
}

namespace {

// A class of `pupils` with names as long as the model keeps them (12 characters) and, as weak
// pupils have, recommendations below zero: every seventh pupil's are -1 (knowledge 0.3, load 60,
// interest 3), the pupil two places on has -0.6 (knowledge 0, load 46).
// `capital`, where given, names the fifth pupil; `profile`, where given, gives pupil p's value in
// profile k (0 physics-maths, 1 chemistry-biology, 2 humanities) in place of the usual 0 to 19.
std::unique_ptr<spectest::SpecClass> LargeClass(int pupils, const char* capital = nullptr,
                                               std::function<int(int p, int k)> profile = {}) {
  auto c = spectest::MakeClass(9, 3);
  const char* const names[] = {"Мухаметшин М", "Александрова", "Константинов", "Белоусова Ан",
                               "Григорьев Дм", "Воробьёва Ек", "Кузьмичёв Ил", "Дорофеева Ол"};
  c->AdvStringGridOld = grids::StringGrid(112, pupils + 1);
  auto& m = c->state.model;
  m.PupilCount = pupils;
  for (int p = 1; p <= pupils; ++p) {
    c->AdvStringGridOld.SetCell(0, p, p == 5 && capital != nullptr ? capital : names[(p - 1) % 8]);
    m.PupilIndicators[p][classdata::kPhysMath] = profile ? profile(p, 0) : p % 20;
    m.PupilIndicators[p][classdata::kChemBio] = profile ? profile(p, 1) : (3 * p) % 20;
    m.PupilIndicators[p][classdata::kHumanities] = profile ? profile(p, 2) : (7 * p) % 20;
    const bool weak = p % 7 == 3 || p % 7 == 5;
    for (int s = 1; s <= classdata::kSubjects; ++s) {
      m.PupilKnowledgePerLoad[p][s] = weak ? (p % 7 == 3 ? 0.3 : 0) : 4 + p % 9;
      m.PupilSubjectInterest[p][s] = weak ? 3 : 5;
      m.PupilAbsoluteLoad[p][s] = weak ? (p % 7 == 3 ? 60 : 46) : 20 * (p % 3);
    }
  }
  return c;
}

bool Numeric(const std::string& text) {
  static const QRegularExpression number(R"(^-?\d+([.,]\d+)?$)");
  return number.match(QString::fromStdString(text)).hasMatch();
}

bool Overlapping(const reporttest::PdfWord& a, const reporttest::PdfWord& b) {
  // Boxes that share more than half a point each way (pdftotext's boxes of neighbouring lines
  // touch).
  return a.x_min < b.x_max - 0.5 && b.x_min < a.x_max - 0.5 && a.y_min < b.y_max - 0.5 && b.y_min < a.y_max - 0.5;
}

}  // namespace

// Printed, a class whose profiles take the page's height keeps their heading on their page, also
// with the widest names, and the exam charts' values below zero stand each level with its own bar,
// over no name.
TEST(FormSpecialization, PrintedChartsKeepTheirHeadingAndValuesBelowZeroCoverNoName) {
  const std::vector<std::string> subjects = {"Алгебра", "Физика", "Химия", "История", "Биология", "Иностранный",
                                             "Литература", "Русский", "География", "Информатика"};
  struct Case {
    int pupils;
    const char* capital;
  };
  for (const Case& cc : {Case{73, nullptr}, Case{99, nullptr}, Case{73, "ШШШШШШШШШШШШ"}, Case{99, "ШШШШШШШШШШШШ"}}) {
    const int pupils = cc.pupils;
    SCOPED_TRACE(::testing::Message() << pupils << " pupils" << (cc.capital ? ", twelve wide capitals" : ""));
    auto c = LargeClass(pupils, cc.capital);
    views::SpecReport report(c->state, c->ui, c->Names());
    report.FormShow();
    ASSERT_LT(c->state.model.ExamRecommendation[3][1], 0);
    QTemporaryDir dir;
    const QString path = dir.filePath("spec.pdf");
    ASSERT_TRUE(reportmodel::qt::PrintToPdf(report.Views().RichView1, reportdoc::ReportPrintSettings(report.PrintTitle()), path));
    const auto words = reporttest::PdfWords(path);
    if (!words) GTEST_SKIP() << "pdftotext is not installed";
    // The heading's page, and the page of the first profile's title ("Физ-мат (20бл.)").
    int heading_page = 0;
    int chart_page = 0;
    for (const auto& w : *words) {
      if (w.text == "Графики" && heading_page == 0) heading_page = w.page;
      if (w.text == "(20бл.)" && chart_page == 0) chart_page = w.page;
    }
    ASSERT_GT(heading_page, 0);
    EXPECT_EQ(heading_page, chart_page);

    // Each exam chart: below its title (a table's corner cell names the subject too, on the line
    // of its headings), down to the next subject's heading on its page.
    int charts = 0;
    int below_zero = 0;
    const int pages = words->back().page;
    for (int page = 1; page <= pages; ++page) {
      std::vector<reporttest::PdfWord> on_page;
      for (const auto& w : *words) {
        if (w.page == page) on_page.push_back(w);
      }
      double title = -1;
      for (const auto& w : on_page) {
        const bool table_corner = std::any_of(on_page.begin(), on_page.end(), [&](const reporttest::PdfWord& h) {
          return h.text == "Знания" && std::abs(h.y_min - w.y_min) < 1;
        });
        if (std::find(subjects.begin(), subjects.end(), w.text) != subjects.end() && !table_corner) {
          title = std::max(title, w.y_min);
        }
      }
      if (title < 0) continue;
      double end = 1e9;
      for (const auto& w : on_page) {
        if (w.y_min > title && w.text.rfind("Рекомендация:", 0) == 0) end = std::min(end, w.y_min);
      }
      std::vector<reporttest::PdfWord> names;
      std::vector<reporttest::PdfWord> values;
      double ticks = 0;  // the value axis' labels, the chart's lowest words
      for (const auto& w : on_page) {
        if (w.y_min <= title + 2 || w.y_min >= end) continue;
        (Numeric(w.text) ? values : names).push_back(w);
        if (Numeric(w.text)) ticks = std::max(ticks, w.y_min);
      }
      ++charts;
      for (const auto& v : values) {
        if (v.y_min >= ticks - 1 || v.text[0] != '-') continue;
        ++below_zero;
        double level = 1e9;
        for (const auto& n : names) {
          EXPECT_FALSE(Overlapping(v, n)) << v.text << " meets " << n.text << " on page " << page;
          level = std::min(level, std::abs((v.y_min + v.y_max) / 2 - (n.y_min + n.y_max) / 2));
        }
        EXPECT_LT(level, 0.5) << v.text << " on page " << page;  // level with its bar's name
        for (const auto& o : values) {
          if (&o != &v) { EXPECT_FALSE(Overlapping(v, o)) << v.text << " meets " << o.text << " on page " << page; }
        }
      }
    }
    EXPECT_EQ(charts, 10);
    EXPECT_GE(below_zero, 10 * (2 * pupils / 7));
  }
}

namespace {

// Qt's warnings while a test runs ("Attempting to set invalid range for value axis").
QStringList qt_warnings;
void KeepWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtDebugMsg && type != QtInfoMsg) qt_warnings << message;
}

}  // namespace

// Every chart of the report on paper, whatever its names and values: a capitalised name as long
// as the model keeps (12 letters), values as far apart as a class may hold them (-7 and 9999),
// all equal or all below zero. Every text prints at 7 points or more, every name stands apart
// from the others, the bars and the values, every value stands whole inside the plot, and the
// value axis is finite (Qt warns of none) with two numbers or more, reaching below zero no further
// than the values there need. The widest names (twelve wide capitals) take a wider chart, or one
// as tall as the page with the names in columns, rather than print smaller or beside an axis of
// one number; a chart grown wider is as narrow as holds them.
TEST(FormSpecialization, EveryChartPrintsItsNamesAndValuesLegibleWholeAndApart) {
  using charts::qt::testing::DrawnTexts;
  using charts::qt::testing::OfRole;
  using charts::qt::testing::Overlap;
  using charts::qt::testing::PlacedText;
  struct Case {
    std::string name;
    int pupils;
    const char* capital;
    std::function<int(int, int)> profile;
    bool print;          // also read the printed sizes from the PDF
    bool grows = false;  // a profile grows wider for its names, with either set of fonts
  };
  const auto reaching = [](int top) {
    return [top](int p) { return p % 9 == 4 ? top : p % 9 == 7 ? -7 : (3 * p) % 20; };
  };
  const auto extremes = [&](int p, int) { return reaching(9999)(p); };
  const std::vector<Case> cases = {
      {"a capitalised name, 25 pupils", 25, "КОНСТАНТИНОВ", {}, true},
      {"a capitalised name, 99 pupils", 99, "ЩЕРБАКОВСКАЯ", {}, false},
      {"-7 and 9999, 99 pupils", 99, nullptr, extremes, true},
      {"-7, 9999 and a capitalised name, 55 pupils", 55, "КОНСТАНТИНОВ", extremes, false},
      {"-7, 9999 and a capitalised name, 99 pupils", 99, "ЩЕРБАКОВСКАЯ", extremes, false},
      // The widest twelve letters a name can hold, with either set of fonts.
      {"twelve wide capitals, 25 pupils", 25, "ШШШШШШШШШШШШ", {}, false},
      {"twelve wide capitals, 73 pupils", 73, "ШШШШШШШШШШШШ", {}, true},
      {"twelve wide capitals, 85 pupils", 85, "ШШШШШШШШШШШШ", {}, false},
      {"twelve wide capitals, 99 pupils", 99, "ШШШШШШШШШШШШ", {}, true},
      {"-7, 9999 and twelve wide capitals, 55 pupils", 55, "ШШШШШШШШШШШШ", extremes, true},
      {"-7, 9999 and twelve wide capitals, 60 pupils", 60, "ШШШШШШШШШШШШ", extremes, false},
      {"-7, 9999 and twelve wide capitals, 99 pupils", 99, "ШШШШШШШШШШШШ", extremes, true},
      // Names wider than their share that stand at their own size at the profiles' own width
      // beside a plot too narrow for a second axis number, with either set of fonts (measured):
      // twelve Щ beside -7 and 9999 with Liberation (with DejaVu they do not stand at their size
      // there); twelve Ы beside values up to 9999, 999 and 99 in the three profiles (with
      // Liberation the second profile's, with DejaVu the first's). Twelve Ю do not stand at their
      // size there with either; at 62 pupils no width up to the page's keeps them one under
      // another within its height.
      {"-7, 9999 and twelve Щ, 25 pupils", 25, "ЩЩЩЩЩЩЩЩЩЩЩЩ", extremes, true, true},
      {"-7, 9999, 999, 99 and twelve Ы, 25 pupils", 25, "ЫЫЫЫЫЫЫЫЫЫЫЫ",
       [&](int p, int k) { return reaching(k == 0 ? 9999 : k == 1 ? 999 : 99)(p); }, true, true},
      {"-7, 9999 and twelve Ю, 25 pupils", 25, "ЮЮЮЮЮЮЮЮЮЮЮЮ", extremes, false, true},
      {"-7, 9999 and twelve Ю, 62 pupils", 62, "ЮЮЮЮЮЮЮЮЮЮЮЮ", extremes, true},
      {"all equal, 30 pupils", 30, nullptr, [](int, int) { return 7; }, false},
      {"all below zero, 40 pupils", 40, nullptr, [](int p, int) { return -1 - p % 7; }, false},
  };
  qt_warnings.clear();
  const QtMessageHandler before = qInstallMessageHandler(KeepWarning);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto spec = LargeClass(c.pupils, c.capital, c.profile);
    views::SpecReport report(spec->state, spec->ui, spec->Names());
    report.FormShow();
    int charts = 0;
    int grown = 0;
    for (const reportmodel::DocumentItem& item : report.Views().RichView1.Items()) {
      if (!item.chart) continue;
      const std::string which = std::to_string(++charts) + ". " + item.chart->TitleText();
      const QSizeF size = reportmodel::qt::DocumentChartSize(*item.chart);
      const charts::qt::PaperTerms paper = reportmodel::qt::DocumentPaper(item.chart->width);
      // Within the page's room: no chart prints scaled down.
      EXPECT_LE(size.height(), paper.room.height() + 0.5) << which;
      EXPECT_LE(size.width(), paper.room.width() + 0.5) << which;
      std::unique_ptr<QChart> chart(charts::qt::BuildQChart(*item.chart, size, paper));
      const auto& fitted = charts::qt::testing::Fitted(chart.get());
      // Up to 60 pupils the names stand one under another as high as they need, on a wider chart
      // where they need it, not on a chart as tall as the page.
      if (c.pupils <= 60) {
        EXPECT_EQ(fitted.Plan().categories.tiers, 1) << which;
        EXPECT_LT(size.height(), std::floor(paper.room.height())) << which;
      }
      // A chart grown wider for its names, not as tall as the page, shows them at their own size
      // and is as narrow as holds them: a pixel narrower, at its readable height, they no longer
      // stand at their bars at that size, under the title at its size, beside a plot of its least
      // height with two axis numbers, within the page.
      if (size.width() > item.chart->width && size.height() < std::floor(paper.room.height())) {
        ++grown;
        EXPECT_EQ(fitted.Plan().categories.point_size, fitted.Texts().Legible(fitted.Texts().category_size)) << which;
        const int narrower = static_cast<int>(size.width()) - 1;
        const int height = charts::qt::ReadableHeight(*item.chart, narrower, paper);
        std::unique_ptr<QChart> less(charts::qt::BuildQChart(*item.chart, QSizeF(narrower, height), paper));
        const charts::qt::ChartPlan& plan = charts::qt::testing::Fitted(less.get()).Plan();
        const bool holds = height <= paper.room.height() && plan.labels_fit && plan.categories.key.isEmpty() &&
                           plan.categories.point_size >= fitted.Plan().categories.point_size &&
                           plan.title_size == fitted.Plan().title_size &&
                           less->plotArea().height() >= fitted.Texts().LeastPlot() - 0.5 &&
                           OfRole(DrawnTexts(less.get()), charts::qt::TextRole::Tick).size() >= 2;
        EXPECT_FALSE(holds) << which << ": its names hold " << narrower << " pixels wide";
      }
      for (QAbstractAxis* axis : chart->axes()) {
        if (auto* v = qobject_cast<QValueAxis*>(axis)) {
          EXPECT_TRUE(std::isfinite(v->min()) && std::isfinite(v->max()) && v->min() < v->max()) << which;
        }
      }
      const std::vector<PlacedText> texts = DrawnTexts(chart.get());
      const qreal share = reportmodel::qt::DocumentPrintScale(size.width());
      for (const PlacedText& t : texts) {
        EXPECT_GE(charts::qt::PrintedPoint(t.point_size) * share, 7 - 1e-9)
            << which << ": " << t.text.toStdString() << " at " << t.point_size;
      }
      // The value axis reads: two numbers or more, apart.
      const std::vector<PlacedText> ticks = OfRole(texts, charts::qt::TextRole::Tick);
      EXPECT_GE(ticks.size(), 2u) << which;
      for (size_t k = 1; k < ticks.size(); ++k) EXPECT_FALSE(Overlap(ticks[k - 1].rect, ticks[k].rect)) << which;
      const std::vector<PlacedText> names = OfRole(texts, charts::qt::TextRole::Category);
      const std::vector<PlacedText> values = OfRole(texts, charts::qt::TextRole::Value);
      ASSERT_EQ(names.size(), static_cast<size_t>(c.pupils)) << which;
      ASSERT_EQ(values.size(), static_cast<size_t>(c.pupils)) << which;
      const charts::qt::ValueScale scale = charts::qt::ScaleOf(fitted.Texts(), fitted.Plan());
      const std::vector<std::optional<double>>& bars = fitted.Texts().bars.front().values;
      const QRectF plot = chart->plotArea();
      for (size_t k = 0; k < values.size(); ++k) {
        const QRectF& v = values[k].rect;
        const std::string what = which + ": " + values[k].text.toStdString() + " of bar " + std::to_string(k + 1);
        EXPECT_GE(v.left(), plot.left() - 0.5) << what;
        EXPECT_LE(v.right(), plot.right() + 0.5) << what;
        EXPECT_TRUE(charts::qt::testing::Inside(v, size)) << what;
        for (size_t j = k + 1; j < values.size(); ++j) {
          EXPECT_FALSE(Overlap(v, values[j].rect)) << what << " meets " << values[j].text.toStdString();
        }
      }
      // Below zero the axis reaches as far as the lowest bar and its value need, and a twentieth
      // of the plot further at most, to round its end.
      if (std::any_of(bars.begin(), bars.end(), [](const std::optional<double>& v) { return v && *v < 0; })) {
        qreal leftmost = plot.right();
        for (const PlacedText& v : values) leftmost = std::min(leftmost, v.rect.left());
        for (size_t j = 0; j < bars.size(); ++j) {
          if (bars[j]) leftmost = std::min(leftmost, charts::qt::BarRect(scale, 0, 1, static_cast<int>(j), *bars[j]).left());
        }
        EXPECT_LE(leftmost - plot.left(), plot.width() / 20 + 0.5) << which << ": the axis from " << fitted.Plan().value_min;
      }
      for (size_t k = 0; k < names.size(); ++k) {
        const QRectF& n = names[k].rect;
        const std::string what = which + ": " + names[k].text.toStdString() + " of bar " + std::to_string(k + 1);
        EXPECT_TRUE(charts::qt::testing::Inside(n, size)) << what;
        for (size_t j = k + 1; j < names.size(); ++j) EXPECT_FALSE(Overlap(n, names[j].rect)) << what;
        for (const PlacedText& v : values) EXPECT_FALSE(Overlap(n, v.rect)) << what << " meets " << v.text.toStdString();
        for (size_t j = 0; j < bars.size(); ++j) {
          if (!bars[j]) continue;
          const QRectF bar = charts::qt::BarRect(scale, 0, 1, static_cast<int>(j), *bars[j]);
          EXPECT_FALSE(Overlap(n, bar)) << what << " meets bar " << j + 1;
        }
      }
    }
    EXPECT_EQ(charts, 13);
    if (c.grows) {
      EXPECT_GT(grown, 0);
    }
    if (c.print) {
      QTemporaryDir dir;
      const QString path = dir.filePath("spec.pdf");
      ASSERT_TRUE(reportmodel::qt::PrintToPdf(report.Views().RichView1,
                                             reportdoc::ReportPrintSettings(report.PrintTitle()), path));
      const auto spans = reporttest::PdfSpans(path);
      ASSERT_TRUE(spans) << "mutool is missing: tools/install-deps installs it";
      for (const reporttest::PdfSpan& span : *spans) {
        EXPECT_GE(span.size, 7 - 0.01) << "page " << span.page << ": \"" << span.text << "\"";
      }
    }
  }
  qInstallMessageHandler(before);
  EXPECT_TRUE(qt_warnings.isEmpty()) << qt_warnings.join("\n").toStdString();
}
