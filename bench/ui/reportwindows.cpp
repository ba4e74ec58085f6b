/*
 * Opens report windows offscreen as the program does and times them against plain references.
 * OpenReport builds the window for the chosen report kind and passes it to Opened. Opened shows
 * the window, runs pending events and forces both browsers to finish layout. It then wraps
 * printing in a closure that holds the window's raw pointer, so that closure is usable only while
 * the returned OpenedReport still owns the window. Each timing helper starts a Clock and returns
 * MsSince. ChartPicturesOf reads chart pointers stored in the document's character formats, and
 * PaintEveryScreen scrolls the view and renders it screen by screen.
 */
#include "ui/reportwindows.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QGuiApplication>
#include <QPainter>
#include <QPicture>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <algorithm>

#include "benchstats.h"
#include "pupilreports/ui/formpupind.h"
#include "pupilreports/ui/formpuptext.h"
#include "reportmodel/qt/chartobject.h"
#include "reportmodel/qt/chartpictures.h"
#include "reportmodel/qt/documentview.h"
#include "reportmodel/qt/paperscale.h"
#include "reportmodel/qt/printing.h"
#include "teacherreports/ui/formatestat.h"
#include "views/ui/formreaport.h"
#include "views/ui/formspecialization.h"

namespace bench::ui {

namespace {

// TALVERIA_SOURCE_DIR comes from the build; it is given to every report window here that takes a
// program folder.
const QString kProgramFolder = QStringLiteral(TALVERIA_SOURCE_DIR);

// A view lays out a large document in steps from its event loop; asking for the size finishes it.
void FinishLayout(QTextBrowser* browser) { browser->document()->documentLayout()->documentSize(); }

template <class W>
OpenedReport Opened(std::unique_ptr<W> window) {
  // The pointer is taken before the move at the end: the print closure keeps it, and it stays
  // valid only while out.window owns the window.
  W* raw = window.get();
  raw->show();
  // Lets the show take effect before both layouts are forced.
  QApplication::processEvents();
  FinishLayout(raw->View()->ContentsBrowser());
  FinishLayout(raw->View()->DocumentBrowser());
  OpenedReport out;
  // "Печать" prints the document the view shows.
  out.print_to_pdf = [raw](const QString& path) {
    return reportmodel::qt::PrintToPdf(*raw->View()->DocumentBrowser()->document(),
                                    reportdoc::ReportPrintSettings(raw->Report().PrintTitle()), path);
  };
  // Moved last, after the closure has captured raw.
  out.window = std::move(window);
  return out;
}

}  // namespace

OpenedReport OpenReport(BenchClass& c, classdata::ClassState& state) {
  // Runs before any window is made, so each constructor sees the prepared class.
  PrepareForReport(c, state);
  platform::Ui& ui = c.fetched.ui;
  switch (c.report) {
    case Report::kPupilText: {
      auto w = std::make_unique<pupilreports::ui::TForm_Pup_Text>(state, ui, c.Pupil());
      w->SetProgramFolder(kProgramFolder);
      return Opened(std::move(w));
    }
    case Report::kIndividual: {
      auto w = std::make_unique<pupilreports::ui::TForm_Pup_Ind>(state, ui, c.Pupil());
      w->SetProgramFolder(kProgramFolder);
      // Called before Opened shows the window, as the program's opener does.
      w->NativDate();
      return Opened(std::move(w));
    }
    case Report::kAttestation: {
      auto w = std::make_unique<teacherreports::ui::TForm_Atestat>(state, ui, c.tech, c.SubjectName());
      w->SetProgramFolder(kProgramFolder);
      return Opened(std::move(w));
    }
    case Report::kClass: {
      auto w = std::make_unique<views::ui::TForm_Reaport>(state, ui, c.Names());
      w->SetProgramFolder(kProgramFolder);
      return Opened(std::move(w));
    }
    case Report::kSpecialisation:
      // This report kind gets no program folder.
      return Opened(std::make_unique<views::ui::TForm_Specialization>(state, ui, c.Names()));
  }
  // A report value outside the cases gives an empty OpenedReport: a null window and an empty
  // print_to_pdf.
  return {};
}

QString DocumentText(const reportdoc::ui::ReportWindow& window) {
  return window.View()->DocumentBrowser()->document()->toPlainText();
}

QSize DocumentViewSize(const reportdoc::ui::ReportWindow& window) { return window.View()->DocumentBrowser()->size(); }

namespace {

// `text` alone in `browser` at `size`, shown until laid out.
void ShowPlain(QTextBrowser& browser, const QString& text, QSize size) {
  browser.resize(size);
  browser.setPlainText(text);
  browser.show();
  QApplication::processEvents();
  FinishLayout(&browser);
}

}  // namespace

// The time covers making the browser, setting the text, showing it and the full layout.
double PlainLayoutMs(const QString& text, QSize size) {
  const auto start = Clock::now();
  QTextBrowser browser;
  ShowPlain(browser, text, size);
  return MsSince(start);
}

// Only the two resizes are timed; the first layout is not. With size 1000×700 and narrower 160, it
// resizes to 840×700 and then back to 1000×700.
double PlainResizeMs(const QString& text, QSize size, int narrower) {
  QTextBrowser browser;
  ShowPlain(browser, text, size);
  const auto start = Clock::now();
  for (const QSize to : {QSize(size.width() - narrower, size.height()), size}) {
    browser.resize(to);
    QApplication::processEvents();
    FinishLayout(&browser);
  }
  return MsSince(start);
}

void ResizeUntilLaidOut(reportdoc::ui::ReportWindow& window, QSize size) {
  // Clears the window's size limits so that resize is not clamped by them.
  window.setMinimumSize(0, 0);
  window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  window.resize(size);
  QApplication::processEvents();
  FinishLayout(window.View()->ContentsBrowser());
  FinishLayout(window.View()->DocumentBrowser());
}

namespace {

// Both reference prints use an A4 PDF with the "plain" print settings.
void SetUpPdf(QPrinter& printer, const QString& path) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setPageSize(QPageSize(QPageSize::A4));
  reportmodel::qt::ApplyPrintSettings(printer, reportdoc::ReportPrintSettings("plain"));
}

}  // namespace

std::vector<ChartPicture> ChartPicturesOf(const reportdoc::ui::ReportWindow& window) {
  std::vector<ChartPicture> out;
  const QTextDocument* doc = window.View()->DocumentBrowser()->document();
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      // Only fragments that are chart objects carry a chart pointer, stored as a quintptr
      // property.
      if (format.objectType() != reportmodel::qt::kChartObjectType) continue;
      const auto* chart = reinterpret_cast<const charts::Chart*>(
          format.property(reportmodel::qt::kChartPointerProperty).value<quintptr>());
      // Skips charts with a null pointer or a zero or negative size.
      if (chart == nullptr || chart->width <= 0 || chart->height <= 0) continue;
      const QSizeF size = reportmodel::qt::DocumentChartSize(*chart);
      // Takes the picture from the shared cache, which records it now if the view has not drawn it
      // yet.
      out.push_back({reportmodel::qt::SharedChartPictures().PictureOf(*chart, size), size});
    }
  }
  return out;
}

double PlainPrintMs(const QString& text, const QString& path) {
  const auto start = Clock::now();
  QPrinter printer(QPrinter::HighResolution);
  SetUpPdf(printer, path);
  QTextDocument document;
  document.setPlainText(text);
  // The page in screen pixels, as the reports are paginated.
  const QRectF paint = printer.pageLayout().paintRect(QPageLayout::Inch);
  // Converts inches to 96-pixel units: a paint rect 7 inches wide gives a page 672 pixels wide.
  document.setPageSize(QSizeF(paint.width() * 96, paint.height() * 96));
  document.print(&printer);
  return MsSince(start);
}

double PicturesPdfMs(const std::vector<ChartPicture>& pictures, const QString& path) {
  const auto start = Clock::now();
  QPrinter printer(QPrinter::HighResolution);
  SetUpPdf(printer, path);
  // Document pixels, as the reports print: the screen's resolution.
  const qreal dpi = std::round(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
  // The printer page in document pixels: device pixels × screen dpi / printer dpi. The painter
  // scale below is the inverse, so shapes drawn in document pixels land at printer resolution;
  // with 1200 dpi and 96, that is a factor of 12.5.
  const QSizeF page(printer.width() * dpi / printer.logicalDpiX(), printer.height() * dpi / printer.logicalDpiY());
  QPainter painter(&printer);
  painter.scale(printer.logicalDpiX() / dpi, printer.logicalDpiY() / dpi);
  qreal y = 0;
  for (const ChartPicture& p : pictures) {
    // Stacked down the page, a new page when the next does not fit; one larger than the page
    // is scaled down to it.
    const qreal scale = std::min({1.0, page.width() / p.size.width(), page.height() / p.size.height()});
    const QSizeF size = p.size * scale;
    // Checking y > 0 means a picture at the top of a page never starts a new page, so no blank
    // page comes first.
    if (y > 0 && y + size.height() > page.height()) {
      printer.newPage();
      y = 0;
    }
    reportmodel::qt::DrawChartPicture(&painter, QRectF(QPointF(0, y), size), p.size, *p.picture);
    y += size.height();
  }
  painter.end();
  return MsSince(start);
}

int PaintEveryScreen(reportdoc::ui::ReportWindow& window) {
  QTextBrowser* browser = window.View()->DocumentBrowser();
  QWidget* viewport = browser->viewport();
  QScrollBar* bar = browser->verticalScrollBar();
  // The step is at least 1 so the loop advances even when the viewport has zero height.
  const int step = std::max(1, std::min(bar->pageStep(), viewport->height()));
  QImage screen(viewport->size(), QImage::Format_ARGB32_Premultiplied);
  int screens = 0;
  for (int y = 0;; y += step) {
    // Clamped so the last screen shows the end. With maximum 250 and step 100, the values are 0,
    // 100, 200 and 250, which gives 4 screens.
    bar->setValue(std::min(y, bar->maximum()));
    QApplication::processEvents();
    // The same image is reused for every screen.
    viewport->render(&screen);
    ++screens;
    if (y >= bar->maximum()) break;
  }
  return screens;
}

}  // namespace bench::ui
