#include "platform/qt/printing.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <algorithm>
#include <memory>

#include "platform/qt/documentrenderer.h"

namespace platform::qt {

void ApplyPrintSettings(QPrinter& printer, const PrintSettings& settings) {
  printer.setDocName(QString::fromStdString(settings.job_title));
  printer.setCreator(QStringLiteral("Talveria"));
  printer.setPageMargins(QMarginsF(settings.margin_mm, settings.margin_mm, settings.margin_mm,
                                   settings.margin_mm),
                         QPageLayout::Millimeter);
  printer.setPrintRange(QPrinter::AllPages);
  printer.setCopyCount(std::max(1, settings.copies));
  printer.setCollateCopies(settings.collate);
}

void PrintDocument(const RichDocument& doc, QPrinter& printer) {
  // A fresh copy paginated for this printer: the page is the printable area scaled to screen
  // pixels, widened where a chart or table row would not fit (the page then prints smaller).
  std::unique_ptr<QTextDocument> paged(RenderDocument(doc));
  const QRectF paint = printer.pageLayout().paintRect(QPageLayout::Inch);
  const qreal dpi = 96;
  QSizeF page(paint.width() * dpi, paint.height() * dpi);
  const qreal widest = WidestContent(doc);
  if (widest > page.width()) {
    page = QSizeF(widest, page.height() * widest / page.width());
  }
  paged->setPageSize(page);
  paged->print(&printer);
}

bool PrintWithDialog(const RichDocument& doc, const PrintSettings& settings, QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  ApplyPrintSettings(printer, settings);
  QPrintDialog dialog(&printer, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  // The reports print every page, once, whatever the dialog offered.
  printer.setPrintRange(QPrinter::AllPages);
  printer.setCopyCount(std::max(1, settings.copies));
  printer.setCollateCopies(settings.collate);
  PrintDocument(doc, printer);
  return true;
}

bool PrintToPdf(const RichDocument& doc, const PrintSettings& settings, const QString& path) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setPageSize(QPageSize(QPageSize::A4));
  ApplyPrintSettings(printer, settings);
  PrintDocument(doc, printer);
  return QFile::exists(path) && QFile(path).size() > 0;
}

}  // namespace platform::qt
