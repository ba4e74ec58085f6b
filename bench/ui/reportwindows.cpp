#include "ui/reportwindows.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>

#include <algorithm>

#include "benchstats.h"
#include "platform/qt/documentview.h"
#include "platform/qt/printing.h"
#include "pupilreports/ui/formpupind.h"
#include "pupilreports/ui/formpuptext.h"
#include "teacherreports/ui/formatestat.h"
#include "views/ui/formreaport.h"
#include "views/ui/formspecialization.h"

namespace bench::ui {

namespace {

const QString kProgramFolder = QStringLiteral(TALVERIA_SOURCE_DIR);

// A view lays out a large document in steps from its event loop; asking for the size finishes it.
void FinishLayout(QTextBrowser* browser) { browser->document()->documentLayout()->documentSize(); }

template <class W>
OpenedReport Opened(std::unique_ptr<W> window) {
  W* raw = window.get();
  raw->show();
  QApplication::processEvents();
  FinishLayout(raw->View()->ContentsBrowser());
  FinishLayout(raw->View()->DocumentBrowser());
  OpenedReport out;
  out.print_to_pdf = [raw](const QString& path) {
    auto& report = raw->Report();
    return platform::qt::PrintToPdf(report.Views().RichView1, reportdoc::ReportPrintSettings(report.PrintTitle()),
                                    path);
  };
  out.window = std::move(window);
  return out;
}

}  // namespace

OpenedReport OpenReport(BenchClass& c, classdata::ClassState& state) {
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
      return Opened(std::make_unique<views::ui::TForm_Specialization>(state, ui, c.Names()));
  }
  return {};
}

QString DocumentText(const reportdoc::ui::ReportWindow& window) {
  return window.View()->DocumentBrowser()->document()->toPlainText();
}

QSize DocumentViewSize(const reportdoc::ui::ReportWindow& window) { return window.View()->DocumentBrowser()->size(); }

double PlainLayoutMs(const QString& text, QSize size) {
  const auto start = Clock::now();
  QTextBrowser browser;
  browser.resize(size);
  browser.setPlainText(text);
  browser.show();
  QApplication::processEvents();
  FinishLayout(&browser);
  return MsSince(start);
}

double PlainPrintMs(const QString& text, const QString& path) {
  const auto start = Clock::now();
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setPageSize(QPageSize(QPageSize::A4));
  platform::qt::ApplyPrintSettings(printer, reportdoc::ReportPrintSettings("plain"));
  QTextDocument document;
  document.setPlainText(text);
  // The page in screen pixels, as the reports are paginated.
  const QRectF paint = printer.pageLayout().paintRect(QPageLayout::Inch);
  document.setPageSize(QSizeF(paint.width() * 96, paint.height() * 96));
  document.print(&printer);
  return MsSince(start);
}

int PaintEveryScreen(reportdoc::ui::ReportWindow& window) {
  QTextBrowser* browser = window.View()->DocumentBrowser();
  QWidget* viewport = browser->viewport();
  QScrollBar* bar = browser->verticalScrollBar();
  const int step = std::max(1, std::min(bar->pageStep(), viewport->height()));
  QImage screen(viewport->size(), QImage::Format_ARGB32_Premultiplied);
  int screens = 0;
  for (int y = 0;; y += step) {
    bar->setValue(std::min(y, bar->maximum()));
    QApplication::processEvents();
    viewport->render(&screen);
    ++screens;
    if (y >= bar->maximum()) break;
  }
  return screens;
}

}  // namespace bench::ui
