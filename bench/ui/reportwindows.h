// Report windows opened as the program opens them (offscreen), the plain text references the
// window benchmarks compare against, and reading a report through screen by screen.
#pragma once

#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "benchclass.h"
#include "classdata/classstate.h"
#include "reportdoc/ui/reportwindow.h"

class QPicture;

namespace bench::ui {

struct OpenedReport {
  std::unique_ptr<reportdoc::ui::ReportWindow> window;
  // Prints the report's document to a PDF file under its job title, as "Печать" prints it.
  std::function<bool(const QString& path)> print_to_pdf;
};

// What the opener does (PrepareForReport, the window, its program folder, NativDate for an
// individual report), then the window shown until both of its views are laid out. The window
// reads and changes `state`, which must outlive it.
OpenedReport OpenReport(BenchClass& c, classdata::ClassState& state);

// The document view's text, without its tables, charts and pictures.
QString DocumentText(const reportdoc::ui::ReportWindow& window);
// The size of the document view.
QSize DocumentViewSize(const reportdoc::ui::ReportWindow& window);

// A chart of the document as the view has drawn or printed it: its recorded picture and the
// size it was recorded at.
struct ChartPicture {
  std::shared_ptr<const QPicture> picture;
  QSizeF size;
};
// The pictures of the document's charts, in order (recorded now for any not drawn yet).
std::vector<ChartPicture> ChartPicturesOf(const reportdoc::ui::ReportWindow& window);

// References: `text` alone in a browser of `size`, shown until laid out; and printed to a PDF
// file on the report's page and margins. Each gives its time in ms.
double PlainLayoutMs(const QString& text, QSize size);
// `text` alone in a browser of `size`, laid out, then made `narrower` pixels narrower and wide
// again, each width laid out: the time of the two resizes in ms.
double PlainResizeMs(const QString& text, QSize size, int narrower);
double PlainPrintMs(const QString& text, const QString& path);
// The pictures written to a PDF file on the same page, one below the other, with no document
// and no layout.
double PicturesPdfMs(const std::vector<ChartPicture>& pictures, const QString& path);

// Resizes the window (its smallest and largest sizes set aside) and lets it lay both views out at
// their new widths.
void ResizeUntilLaidOut(reportdoc::ui::ReportWindow& window, QSize size);

// Scrolls the document view from the top to the end a screen at a time, painting every screen
// as the view shows it. Gives the number of screens.
int PaintEveryScreen(reportdoc::ui::ReportWindow& window);

}  // namespace bench::ui
