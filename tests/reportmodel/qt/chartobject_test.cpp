#include "reportmodel/qt/chartobject.h"
#include "charts/qt/qchartbuilder.h"
#include "reportmodel/qt/chartpictures.h"

#include <gtest/gtest.h>

#include <QChart>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPicture>
#include <QTextDocument>
#include <memory>

#include "charts/qt/chart_fixture.h"
#include "reportmodel/qt/documentrenderer.h"
#include "reportmodel/qt/paperscale.h"
#include "reportmodel/qt/reportdemo_fixture.h"

namespace reportmodel::qt {

using charts::Chart;
using charts::Series;
using charts::SeriesKind;

namespace {


Chart Pupils(int pupils) {  // one bar per pupil, only the chosen one labelled, and a reference line
  Chart model;
  model.width = 690;
  model.height = 150;
  model.SetTitleText("Распределение учащихся по времени подготовки домашнего задания в целом (в минутах)");
  model.legend_visible = false;
  model.border_visible = true;
  Series& s = model.AddSeries(SeriesKind::Bar);
  s.marks.visible = true;
  s.marks.font_size = 7;
  for (int i = 0; i < pupils; ++i) s.Add(170 - i, i == 4 ? "5" : "", i == 4 ? 0xFF0000 : 0x485968);
  Series& line = model.AddSeries(SeriesKind::FastLine);
  for (int i = 0; i < pupils; ++i) line.Add(137, {}, 0x000000);
  return model;
}

// A device that counts what a picture replayed on it asks of its paint engine: drawings, and
// clips set or changed.
class CountingEngine : public QPaintEngine {
 public:
  CountingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState& state) override {
    if (state.state() & (DirtyClipPath | DirtyClipRegion)) ++clips;
  }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawRects(const QRectF*, int count) override { drawn += count; }
  void drawPath(const QPainterPath&) override { ++drawn; }
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override { ++drawn; }
  void drawLines(const QLineF*, int count) override { drawn += count; }
  void drawTextItem(const QPointF&, const QTextItem&) override { ++drawn; }
  Type type() const override { return QPaintEngine::User; }
  int clips = 0;
  int drawn = 0;
};

class CountingDevice : public QPaintDevice {
 public:
  QPaintEngine* paintEngine() const override { return &engine; }
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth: return 2000;
      case PdmHeight: return 2000;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return 96;
      case PdmDepth: return 32;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
      default: return 0;
    }
  }
  mutable CountingEngine engine;
};

TEST(ChartPictures, APictureClipsOnceHoweverManyBars) {
  // A scene's render clipped every bar to the plot, and every replay of the picture repeated
  // each clip; a picture now clips the plot's bars once, and the line (which clips itself) once:
  // as many clips for five bars as for ninety-nine.
  ChartPictures pictures(64u << 20);
  int few_clips = -1;
  for (int pupils : {5, 99}) {
    SCOPED_TRACE(pupils);
    const Chart model = Pupils(pupils);
    const auto picture = pictures.PictureOf(model, QSizeF(model.width, model.height));
    CountingDevice device;
    {
      QPainter painter(&device);
      painter.drawPicture(0, 0, *picture);
    }
    EXPECT_GE(device.engine.drawn, pupils);
    EXPECT_LE(device.engine.clips, 6);
    if (few_clips < 0) few_clips = device.engine.clips;
    EXPECT_EQ(device.engine.clips, few_clips);
  }
}

TEST(ChartPictures, RecordedOncePerContentAndBounded) {
  ChartPictures pictures(64u << 20);
  const Chart a = charts::qt::testing::SubjectsChart();
  const Chart same = charts::qt::testing::SubjectsChart();  // another chart with the same contents
  const Chart b = Pupils(30);
  const QSizeF size(690, 150);
  const auto first = pictures.PictureOf(a, size);
  EXPECT_EQ(pictures.PictureOf(a, size), first);
  EXPECT_EQ(pictures.PictureOf(same, size), first);
  EXPECT_EQ(pictures.Recorded(), 1);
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
  small.PictureOf(a, size);
  EXPECT_EQ(small.Recorded(), 3);
}

TEST(ChartPictures, APictureDrawsAlikeOnScreenAndOnAFinerDevice) {
  // One red bar filling most of the plot, drawn at screen resolution and on a device of twice
  // the resolution whose painter maps document pixels to device pixels, as a print does.
  Chart model;
  model.width = 200;
  model.height = 150;
  model.legend_visible = false;
  model.AddSeries(SeriesKind::Bar).Add(10, "", 0xFF0000);
  model.left_axis.SetMinMax(0, 10);
  ChartPictures pictures(1u << 20);
  const QSizeF size(200, 150);
  const auto picture = pictures.PictureOf(model, size);
  QImage screen(200, 150, QImage::Format_RGB32);
  screen.fill(Qt::white);
  QImage fine(400, 300, QImage::Format_RGB32);
  fine.setDotsPerMeterX(screen.dotsPerMeterX() * 2);
  fine.setDotsPerMeterY(screen.dotsPerMeterY() * 2);
  fine.fill(Qt::white);
  {
    QPainter painter(&screen);
    DrawChartPicture(&painter, QRectF(QPointF(0, 0), size), size, *picture);
  }
  {
    QPainter painter(&fine);
    painter.scale(2, 2);
    DrawChartPicture(&painter, QRectF(QPointF(0, 0), size), size, *picture);
  }
  std::unique_ptr<QChart> chart(charts::qt::BuildQChart(model, size, DocumentPaper(size.width())));
  const QPoint middle = chart->mapToPosition(QPointF(0, 5), chart->series().value(0)).toPoint();
  EXPECT_EQ(screen.pixelColor(middle), QColor(Qt::red));
  EXPECT_EQ(fine.pixelColor(middle * 2), QColor(Qt::red));
  EXPECT_EQ(fine.pixelColor(QPoint(399, 299)), screen.pixelColor(QPoint(199, 149)));
}

TEST(ChartObject, DocumentsShareTheirChartsPictures) {
  testing::DemoFixture fixture;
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
  doc->size();  // laid out, nothing painted
  EXPECT_EQ(SharedChartPictures().Recorded(), before);
  QElapsedTimer waited;
  waited.start();
  // The bound only ends a wait for pictures that are never recorded.
  while (SharedChartPictures().Recorded() - before < 6 && waited.elapsed() < 120000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  EXPECT_EQ(SharedChartPictures().Recorded() - before, 6);
}

}  // namespace
}  // namespace reportmodel::qt
