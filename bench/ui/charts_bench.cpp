// Chart pictures, per chart: the size a document gives each chart of a report (as its layout asks
// for it), recording every chart as the document draws it (the chart built, laid out and
// recorded), and replaying the recorded pictures into a PDF as a print does; each against a plain
// picture of the same texts and bars drawn straight with QPainter (the least a picture of that
// content costs). For repeatable counts run one case under callgrind,
// counting inside the recording only:
//   valgrind --tool=callgrind --toggle-collect='*ChartPictures::PictureOf(charts::Chart const&, QSizeF const&, std::*'
//     build-bench/bench/bench_charts --benchmark_filter='^chart_picture/attestation/99/'
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "benchclass.h"
#include "benchstats.h"
#include "reportmodel/qt/chartpictures.h"
#include "reportmodel/qt/paperscale.h"

namespace {

using bench::Report;
using charts::Chart;

// Runs per case: a 99-pupil report records for seconds.
constexpr int kRuns = 5;

// Reports that hold charts.
constexpr Report kChartReports[] = {Report::kPupilText, Report::kIndividual, Report::kAttestation, Report::kClass};

// The charts of a report's document, at the size the document draws them.
struct ReportCharts {
  std::unique_ptr<bench::BenchClass> c;
  classdata::ClassState state;
  std::unique_ptr<bench::CoreReport> report;
  std::vector<const Chart*> charts;
  std::vector<QSizeF> sizes;
};

std::unique_ptr<ReportCharts> ChartsOf(Report which, int pupils) {
  auto r = std::make_unique<ReportCharts>();
  r->c = bench::FetchClass(which, pupils);
  r->state = r->c->fetched.state;
  r->report = bench::BuildReport(*r->c, r->state, TALVERIA_SOURCE_DIR);
  for (const reportmodel::DocumentItem& item : r->report->Views().RichView1.Items()) {
    if (!item.chart) continue;
    const QSizeF size = reportmodel::qt::DocumentChartSize(*item.chart);
    if (size.width() <= 0 || size.height() <= 0) continue;
    r->charts.push_back(item.chart.get());
    r->sizes.push_back(size);
  }
  return r;
}

// The chart's texts and one rectangle per point, drawn plainly across its area.
std::shared_ptr<QPicture> PlainPicture(const Chart& chart, const QSizeF& size) {
  auto picture = std::make_shared<QPicture>();
  QPainter painter(picture.get());
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.fillRect(QRectF(QPointF(0, 0), size), QColor(0xF0, 0xF0, 0xF0));
  painter.drawText(QRectF(0, 0, size.width(), 14), Qt::AlignCenter, QString::fromStdString(chart.TitleText()));
  painter.drawLine(QPointF(30, 20), QPointF(30, size.height() - 20));
  for (int s = 0; s < chart.SeriesCount(); ++s) {
    const std::vector<charts::ChartPoint> points = chart.ShownPoints(s);
    if (points.empty()) continue;
    const qreal slot = (size.width() - 40) / points.size();
    for (size_t k = 0; k < points.size(); ++k) {
      const qreal x = 35 + k * slot;
      const QRectF bar(x, 20 + (size.height() - 40) / 2, slot * 0.8, (size.height() - 40) / 2);
      painter.fillRect(bar, QColor(0x48, 0x59, 0x68));
      painter.drawText(QPointF(x, bar.top() - 2), QString::number(points[k].value));
      if (!points[k].label.empty()) {
        painter.drawText(QPointF(x, size.height() - 6), QString::fromStdString(points[k].label));
      }
    }
  }
  return picture;
}

// Draws every picture down A4 pages at document scale (96 pixels an inch) into a PDF, as a print
// of the document places its charts; the file's size in bytes.
qint64 ReplayToPdf(const std::vector<std::shared_ptr<const QPicture>>& pictures, const std::vector<QSizeF>& sizes,
                   const QString& path) {
  {
    QPdfWriter pdf(path);
    pdf.setResolution(1200);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                  QPageLayout::Millimeter));
    QPainter painter(&pdf);
    const qreal scale = pdf.resolution() / 96.0;
    painter.scale(scale, scale);
    const qreal page_height = pdf.height() / scale;
    const qreal page_width = pdf.width() / scale;
    qreal y = 0;
    for (size_t i = 0; i < pictures.size(); ++i) {
      QSizeF at = sizes[i];
      if (at.width() > page_width) at *= page_width / at.width();
      if (at.height() > page_height) at *= page_height / at.height();
      if (y + at.height() > page_height) {
        pdf.newPage();
        y = 0;
      }
      reportmodel::qt::DrawChartPicture(&painter, QRectF(QPointF(0, y), at), sizes[i], *pictures[i]);
      y += at.height();
    }
  }
  return QFile(path).size();
}

// The report's charts; none when it holds none, the case marked as skipped.
std::unique_ptr<ReportCharts> ChartsOrSkip(benchmark::State& state, Report which, int pupils) {
  auto r = ChartsOf(which, pupils);
  if (!r->charts.empty()) return r;
  state.SkipWithError("the report holds no chart");
  return nullptr;
}

// The plain pictures' cost, in ms per chart.
double PlainMs(const ReportCharts& r) {
  const auto start = bench::Clock::now();
  for (size_t i = 0; i < r.charts.size(); ++i) benchmark::DoNotOptimize(PlainPicture(*r.charts[i], r.sizes[i]));
  return bench::MsSince(start) / static_cast<double>(r.charts.size());
}

void Size(benchmark::State& state, Report which, int pupils) {
  const auto r = ChartsOrSkip(state, which, pupils);
  if (!r) return;
  bench::Samples samples;
  for (auto _ : state) {
    const auto start = bench::Clock::now();
    for (const Chart* chart : r->charts) benchmark::DoNotOptimize(reportmodel::qt::DocumentChartSize(*chart));
    const double measured = bench::MsSince(start) / static_cast<double>(r->charts.size());
    samples.Add(state, measured, PlainMs(*r));
  }
  samples.Report(state);
  state.counters["charts"] = static_cast<double>(r->charts.size());
}

void Record(benchmark::State& state, Report which, int pupils) {
  const auto r = ChartsOrSkip(state, which, pupils);
  if (!r) return;
  const double count = static_cast<double>(r->charts.size());
  bench::Samples samples;
  size_t bytes = 0;
  for (auto _ : state) {
    reportmodel::qt::ChartPictures pictures(size_t{1} << 30);
    const auto start = bench::Clock::now();
    for (size_t i = 0; i < r->charts.size(); ++i) benchmark::DoNotOptimize(pictures.PictureOf(*r->charts[i], r->sizes[i]));
    const double measured = bench::MsSince(start) / count;
    bytes = pictures.Bytes();
    samples.Add(state, measured, PlainMs(*r));
  }
  samples.Report(state);
  state.counters["charts"] = count;
  state.counters["picture_kib"] = static_cast<double>(bytes) / 1024 / count;
}

void Replay(benchmark::State& state, Report which, int pupils) {
  const auto r = ChartsOrSkip(state, which, pupils);
  if (!r) return;
  reportmodel::qt::ChartPictures recorded(size_t{1} << 30);
  std::vector<std::shared_ptr<const QPicture>> pictures;
  std::vector<std::shared_ptr<const QPicture>> plain;
  for (size_t i = 0; i < r->charts.size(); ++i) {
    pictures.push_back(recorded.PictureOf(*r->charts[i], r->sizes[i]));
    plain.push_back(PlainPicture(*r->charts[i], r->sizes[i]));
  }
  QTemporaryDir dir;
  const double count = static_cast<double>(r->charts.size());
  bench::Samples samples;
  qint64 pdf_bytes = 0;
  for (auto _ : state) {
    auto start = bench::Clock::now();
    pdf_bytes = ReplayToPdf(pictures, r->sizes, dir.filePath("charts.pdf"));
    const double measured = bench::MsSince(start) / count;
    start = bench::Clock::now();
    ReplayToPdf(plain, r->sizes, dir.filePath("plain.pdf"));
    samples.Add(state, measured, bench::MsSince(start) / count);
  }
  samples.Report(state);
  state.counters["charts"] = count;
  state.counters["pdf_kib"] = static_cast<double>(pdf_bytes) / 1024;
}

const bool registered = [] {
  using Case = void (*)(benchmark::State&, Report, int);
  const std::pair<const char*, Case> cases[] = {{"chart_size/", Size}, {"chart_picture/", Record}, {"chart_replay/", Replay}};
  for (Report which : kChartReports) {
    for (int pupils : bench::kPupilCounts) {
      const std::string tail = std::string(bench::ReportName(which)) + "/" + std::to_string(pupils);
      for (const auto& [name, run] : cases) {
        benchmark::RegisterBenchmark((name + tail).c_str(), run, which, pupils)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(kRuns);
      }
    }
  }
  return true;
}();

}  // namespace
