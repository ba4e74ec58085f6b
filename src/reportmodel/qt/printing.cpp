#include "reportmodel/qt/printing.h"

#include <QAbstractTextDocumentLayout>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextObjectInterface>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/homefolder.h"
#include "platform/qt/filename.h"
#include "platform/qt/plaintext.h"
#include "platform/safefile.h"
#include "reportmodel/qt/chartobject.h"
#include "reportmodel/qt/documentrenderer.h"
#include "reportmodel/qt/pagebreaks.h"
#include "reportmodel/qt/paperscale.h"

namespace reportmodel::qt {

using reportmodel::GridControl;
using reportmodel::PrintSettings;
using reportmodel::RichDocument;

namespace {

// Draws the charts within the text area as a print draws them (ChartObject::PaintObject): a
// wider or taller one is scaled down whole, so that it is neither cut across pages nor makes the
// whole page print smaller. The page breaks see each chart at the size it prints at.
class FittedObject : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  FittedObject(ChartObject* charts, QSizeF max_size, QObject* parent)
      : QObject(parent), charts_(charts), max_size_(max_size) {}

  QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat& format) override {
    if (!charts_) return {};
    const QSizeF size = charts_->PaperSize(format);
    return size * Scale(size);
  }

  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                  const QTextFormat& format) override {
    if (!charts_) return;
    const QSizeF natural = charts_->PaperSize(format);
    if (Scale(natural) >= 1) {
      charts_->PaintObject(painter, rect, format);
      return;
    }
    painter->save();
    painter->translate(rect.topLeft());
    painter->scale(rect.width() / natural.width(), rect.height() / natural.height());
    charts_->PaintObject(painter, QRectF(QPointF(0, 0), natural), format);
    painter->restore();
  }

 private:
  qreal Scale(QSizeF size) const {
    qreal scale = 1;
    if (size.width() > max_size_.width()) scale = max_size_.width() / size.width();
    if (size.height() * scale > max_size_.height()) scale = max_size_.height() / size.height();
    return scale;
  }

  QPointer<ChartObject> charts_;
  QSizeF max_size_;
};

// A table of a rendered grid that is wider than the text is made again to fit (narrower
// columns, or parts); other tables stay as they are.
void FitWideTables(QTextDocument& doc, const std::vector<std::shared_ptr<const GridControl>>& grids,
                   qreal text_width) {
  std::vector<QPointer<QTextTable>> wide;
  for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
    auto* table = qobject_cast<QTextTable*>(frame);
    if (table == nullptr) continue;
    RestoreDesignedWidths(*table);  // the paper takes the table as it was made, not as a view shows it
    const int index = GridIndexOf(*table);
    if (index >= 0 && static_cast<size_t>(index) < grids.size() && TableWidth(*table) > text_width) {
      wide.emplace_back(table);
    }
  }
  for (const QPointer<QTextTable>& table : wide) {
    if (!table) continue;
    const int index = GridIndexOf(*table);
    QTextCursor cursor(&doc);
    cursor.setPosition(table->firstPosition() - 1);
    cursor.setPosition(table->lastPosition() + 1, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    InsertGrid(cursor, *grids[static_cast<size_t>(index)], index, text_width);
  }
}

// A picture wider than the text is scaled down to its width.
void FitWidePictures(QTextDocument& doc, qreal text_width) {
  QTextCursor cursor(&doc);
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.charFormat().isImageFormat()) continue;
      QTextImageFormat image = fragment.charFormat().toImageFormat();
      if (image.width() <= text_width) continue;
      image.setHeight(image.height() * text_width / image.width());
      image.setWidth(text_width);
      cursor.setPosition(fragment.position());
      cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
      cursor.setCharFormat(image);
    }
  }
}

// Every paragraph keeps its shaped text between layouts: a page break lays all that follows it
// out again, and Qt would otherwise shape all that text anew each time, and once more to draw it.
void KeepShapes(QTextDocument& doc) {
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) block.layout()->setCacheEnabled(true);
}

// Where a table of the main flow ends, and where what follows it begins: a little higher, the
// table's bottom margin takes in the top of the paragraph after it. On the pages stacked.
struct TableEnd {
  qreal end = 0;
  qreal next = 0;
};

// A paragraph (a table cell's too) whose lines run on over a page end.
struct RunOn {
  QTextBlock block;
  QPointF position;         // of its layout, on the pages stacked
  std::vector<int> pages;  // the page of each line
  std::optional<TableEnd> table;  // of the table that holds it; none in the main flow
};

// The end of the table of the main flow that holds `block`; none when the block stands in the
// main flow itself.
std::optional<TableEnd> TableHolding(const QTextDocument& doc, const QTextBlock& block) {
  const QTextFrame* root = doc.rootFrame();
  QTextFrame* frame = doc.frameAt(block.position());
  if (frame == nullptr || frame == root) return std::nullopt;
  while (frame->parentFrame() != nullptr && frame->parentFrame() != root) frame = frame->parentFrame();
  QAbstractTextDocumentLayout* layout = doc.documentLayout();
  TableEnd table;
  table.end = layout->frameBoundingRect(frame).bottom();
  table.next = table.end;
  const QTextBlock next = doc.findBlock(frame->lastPosition() + 1);
  if (next.isValid()) table.next = std::min(table.next, layout->blockBoundingRect(next).top());
  return table;
}

std::vector<RunOn> ParagraphsOverPageEnds(const QTextDocument& doc) {
  const qreal page_height = doc.pageSize().height();
  QAbstractTextDocumentLayout* layout = doc.documentLayout();
  std::vector<RunOn> found;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    // Asked first: asking lays the document out as far as the block.
    const QPointF position = layout->blockBoundingRect(block).topLeft();
    const QTextLayout* text = block.layout();
    if (text == nullptr || text->lineCount() < 2) continue;
    RunOn run{block, position, {}, std::nullopt};
    for (int i = 0; i < text->lineCount(); ++i)
      run.pages.push_back(static_cast<int>(std::floor((run.position.y() + text->lineAt(i).y()) / page_height)));
    if (run.pages.front() == run.pages.back()) continue;
    run.table = TableHolding(doc, block);
    found.push_back(std::move(run));
  }
  return found;
}

// Prints `doc`, laid out on pages, one page after another as QTextDocument::print does, but for
// one thing: QTextLayout::draw also paints the last line above the area it is asked to draw, so a
// paragraph that runs on over a page end would print that page's last line a second time on the
// next, clipped into its top margin: unseen, yet in the PDF's text. On the pages after its first,
// such a paragraph is kept out of Qt's drawing and only its lines on the page are drawn, in their
// place in the page's order, as copying, searching and screen readers take the text: a
// paragraph of the main flow opens its page, so its lines come first; a table cell's come once
// Qt has drawn the table's part of the page (its rows and backgrounds, which would cover them),
// before what follows the table.
void PrintPages(const QTextDocument& doc, QPrinter& printer) {
  std::vector<RunOn> runs = ParagraphsOverPageEnds(doc);
  QPainter painter(&printer);
  if (!painter.isActive()) return;
  // From the document's pixels to the printer's in Qt's own two steps (its resolution, then the
  // page), so that every position comes out as Qt's print writes it.
  const qreal dpi = DocumentDpi();
  const qreal dpi_x = printer.logicalDpiX() / dpi;
  const qreal dpi_y = printer.logicalDpiY() / dpi;
  const QSizeF page = doc.pageSize();
  painter.scale(dpi_x, dpi_y);
  painter.scale(printer.width() / (page.width() * dpi_x), printer.height() / (page.height() * dpi_y));

  QAbstractTextDocumentLayout* layout = doc.documentLayout();
  const int pages = doc.pageCount();
  for (int index = 0; index < pages; ++index) {
    if (index > 0 && !printer.newPage()) return;
    painter.save();
    painter.translate(0, -index * page.height());
    const QRectF view(0, index * page.height(), page.width(), page.height());
    painter.setClipRect(view);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    // Qt draws what meets context.clip; the painter's clip stays the page's.
    const auto draw = [&](qreal top, qreal bottom) {
      if (bottom <= top) return;
      context.clip = QRectF(view.left(), top, view.width(), bottom - top);
      layout->draw(&painter, context);
    };
    std::vector<RunOn*> continued;
    // Qt draws what stands above `until` before the continued lines, what stands below `from`
    // after them; a pixel apart from either, as Qt draws a table from its position rounded to
    // the pixel.
    qreal until = view.top();
    qreal from = view.top();
    for (RunOn& run : runs) {
      if (run.pages.front() < index && index <= run.pages.back()) {
        continued.push_back(&run);
        run.block.setVisible(false);  // draws nothing, lays nothing out again
        if (run.table) {
          until = std::max(until, std::min(run.table->next, view.bottom()));
          from = std::max(from, std::min(run.table->end, view.bottom()));
        }
      }
    }
    draw(view.top(), until - 1);
    painter.setPen(context.palette.color(QPalette::Text));
    for (RunOn* run : continued) {
      for (size_t i = 0; i < run->pages.size(); ++i)
        if (run->pages[i] == index) run->block.layout()->lineAt(static_cast<int>(i)).draw(&painter, run->position);
    }
    draw(from > view.top() ? from + 1 : view.top(), view.bottom());
    for (RunOn* run : continued) run->block.setVisible(true);
    painter.restore();
  }
}

// Lays `paged`, a copy not laid out yet, out on the printer's page and prints it. `charts`
// paints the charts; `grids` are the grids of the document it copies.
void PrintPaged(QTextDocument& paged, ChartObject* charts,
                const std::vector<std::shared_ptr<const GridControl>>& grids, QPrinter& printer) {
  const qreal dpi = DocumentDpi();
  const QSizeF page(printer.width() * dpi / printer.logicalDpiX(), printer.height() * dpi / printer.logicalDpiY());
  const QTextFrameFormat root = paged.rootFrame()->frameFormat();
  const qreal text_width = page.width() - root.leftMargin() - root.rightMargin();
  // A chart stands in a line of its paragraph: a little of the page is left for the line's own
  // spacing, and for a heading above it. A chart taller than the room the reports make their
  // charts for prints scaled down to that room, and goes to its page with its heading; one made
  // for that room (DocumentPaper) prints as it is.
  const QSizeF page_room =
      ChartRoomUnderHeading(QSizeF(text_width, page.height() - root.topMargin() - root.bottomMargin()));
  const QSizeF chart_room(page_room.width(), std::max(page_room.height(), DocumentPaper(text_width).room.height()));
  // The copy is changed before anything lays it out (a change while Qt is still laying out a
  // paginated document in steps can leave the rest of it out), then laid out once, on the page.
  {
    QTextCursor edit(&paged);
    edit.beginEditBlock();
    FitWideTables(paged, grids, text_width);
    FitWidePictures(paged, text_width);
    edit.endEditBlock();
  }
  // The layout object comes with the handlers, and lays nothing out until the page is set.
  paged.setPageSize(QSizeF(0, 0));
  QAbstractTextDocumentLayout* layout = paged.documentLayout();
  layout->registerHandler(kChartObjectType, new FittedObject(charts, chart_room, &paged));
  layout->registerHandler(kRuleObjectType, new RuleObject(&paged));
  KeepShapes(paged);
  paged.setPageSize(page);
  KeepHeadingsWithWhatFollows(paged);
  PrintPages(paged, printer);
}

// The file the dialog offers for a print to a file: the job title in the home folder, by the
// rule every file the program puts there follows. Without a home folder there is none to offer.
void OfferFileName(QPrinter& printer, const PrintSettings& settings) {
  if (platform::HomeFolder().empty()) return;
  const QPrinter::OutputFormat format = printer.outputFormat();
  printer.setOutputFileName(platform::qt::QtPath(platform::HomeFilePath(settings.job_title + ".pdf")));
  // Naming a file makes the printer a PDF writer: a printer the platform offered stays the one
  // the dialog offers first (choosing it clears the name).
  if (format == QPrinter::NativeFormat) printer.setOutputFormat(QPrinter::NativeFormat);
}

bool RunPrintDialog(QPrinter& printer, const PrintSettings& settings, QWidget* parent) {
  ApplyPrintSettings(printer, settings);
  OfferFileName(printer, settings);
  QPrintDialog dialog(&printer, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  // The reports print every page, once, whatever the dialog offered.
  printer.setPrintRange(QPrinter::AllPages);
  printer.setCopyCount(std::max(1, settings.copies));
  printer.setCollateCopies(settings.collate);
  const QString file = printer.outputFileName();
  if (file.isEmpty()) return true;
  const std::string path = platform::qt::PathFromQt(file);
  // Without a home folder the dialog offers the current one: no file is put there. A chosen file
  // whose name is no text comes back with U+FFFD in it: its own bytes cannot be given to the PDF
  // writer, and the name's would write another file (or the one it is shown as).
  if (platform::HomeFolder().empty() || platform::qt::ChosenPath(file) != path)
    throw platform::FileWriteError(platform::CannotCreateFileMessage(path));
  return true;
}

void SetUpPdf(QPrinter& printer, const PrintSettings& settings, const QString& path) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setPageSize(QPageSize(QPageSize::A4));
  ApplyPrintSettings(printer, settings);
}

// Prints through `print` into the file `printer` is set to write, as the safe writer writes every
// file: into a fresh temporary file beside it, which is put in place only once it is seen whole
// (the PDF writer does not say when a write fails: on a full disk or past a file-size limit it
// goes on and leaves a cut file). Throws platform::FileWriteError; the old file then stays as
// it was and nothing is left beside it. A printer's own errors are the platform's to report.
void PrintIntoFile(QPrinter& printer, const std::function<void(QPrinter&)>& print) {
  const std::string path = platform::qt::PathFromQt(printer.outputFileName());
  platform::FileReplacement file(path);
  // Qt must write the very file that is checked and put in place, and no other beside it: a name
  // Qt cannot spell would have it write another.
  if (!platform::qt::QtNamesSameFile(file.TemporaryPath()))
    throw platform::FileWriteError(platform::CannotCreateFileMessage(path));
  printer.setOutputFileName(platform::qt::QtPath(file.TemporaryPath()));
  print(printer);
  const QPrinter::PrinterState state = printer.printerState();
  if (state == QPrinter::Error || state == QPrinter::Aborted || !PdfWrittenWhole(file.TemporaryPath()))
    throw platform::FileWriteError(platform::FileWriteFailedMessage(path));
  file.Commit();
}

// A printer the dialog set up: a file is written as above, a printer is printed on.
void PrintOn(QPrinter& printer, const std::function<void(QPrinter&)>& print) {
  if (printer.outputFileName().isEmpty()) {
    print(printer);
  } else {
    PrintIntoFile(printer, print);
  }
}

bool PrintPdfFile(const PrintSettings& settings, const QString& path, const std::function<void(QPrinter&)>& print) {
  QPrinter printer(QPrinter::HighResolution);
  SetUpPdf(printer, settings, path);
  try {
    PrintIntoFile(printer, print);
  } catch (const platform::FileWriteError&) {
    return false;
  }
  return true;
}

// Reads `length` bytes at `offset`; fewer when the file ends first.
std::string ReadAt(std::ifstream& in, std::streamoff offset, std::streamoff length) {
  std::string bytes(static_cast<size_t>(std::max<std::streamoff>(length, 0)), '\0');
  in.clear();
  in.seekg(offset);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  return bytes;
}

// A reading position in a few bytes of a PDF's structure.
struct PdfText {
  std::string text;
  size_t at = 0;

  bool Word(std::string_view word) {
    if (text.compare(at, word.size(), word) != 0) return false;
    at += word.size();
    return true;
  }
  // Blanks and line ends; false when there are none.
  bool Blank() {
    const size_t from = at;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\r' || text[at] == '\n')) ++at;
    return at > from;
  }
  // A decimal number of at most 15 digits.
  bool Number(std::streamoff& value) {
    const size_t from = at;
    value = 0;
    while (at < text.size() && at - from < 15 && text[at] >= '0' && text[at] <= '9') value = value * 10 + (text[at++] - '0');
    return at > from;
  }
};

}  // namespace

void ApplyPrintSettings(QPrinter& printer, const PrintSettings& settings) {
  printer.setDocName(platform::qt::FromUtf8(settings.job_title));
  printer.setCreator(QStringLiteral("Talveria"));
  printer.setPageMargins(QMarginsF(settings.margin_mm, settings.margin_mm, settings.margin_mm,
                                   settings.margin_mm),
                         QPageLayout::Millimeter);
  printer.setPrintRange(QPrinter::AllPages);
  printer.setCopyCount(std::max(1, settings.copies));
  printer.setCollateCopies(settings.collate);
}

void PrintDocument(const QTextDocument& shown, QPrinter& printer) {
  // A copy of what the screen shows, charts painted by the screen's own handler: nothing is
  // built again but the layout for the page. (Copying finishes the screen's layout first.)
  std::unique_ptr<QTextDocument> paged(shown.clone());
  paged->setUndoRedoEnabled(false);
  ChartObject* charts = ChartHandler(&shown);
  if (charts == nullptr) charts = new ChartObject(paged.get());
  PrintPaged(*paged, charts, RenderedGrids(&shown), printer);
}

void PrintDocument(const RichDocument& doc, QPrinter& printer) {
  std::unique_ptr<QTextDocument> paged(RenderDocumentContent(doc));
  PrintPaged(*paged, new ChartObject(paged.get()), RenderedGrids(paged.get()), printer);
}

bool PrintWithDialog(const QTextDocument& shown, const PrintSettings& settings, QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  if (!RunPrintDialog(printer, settings, parent)) return false;
  PrintOn(printer, [&](QPrinter& p) { PrintDocument(shown, p); });
  return true;
}

bool PrintWithDialog(const RichDocument& doc, const PrintSettings& settings, QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  if (!RunPrintDialog(printer, settings, parent)) return false;
  PrintOn(printer, [&](QPrinter& p) { PrintDocument(doc, p); });
  return true;
}

bool PrintToPdf(const QTextDocument& shown, const PrintSettings& settings, const QString& path) {
  return PrintPdfFile(settings, path, [&](QPrinter& p) { PrintDocument(shown, p); });
}

bool PrintToPdf(const RichDocument& doc, const PrintSettings& settings, const QString& path) {
  return PrintPdfFile(settings, path, [&](QPrinter& p) { PrintDocument(doc, p); });
}

bool PdfWrittenWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const std::streamoff size = in.tellg();
  // The file ends in "startxref", the offset of the cross-reference table and "%%EOF".
  const std::streamoff tail_start = std::max<std::streamoff>(0, size - 64);
  PdfText tail{ReadAt(in, tail_start, size - tail_start)};
  const size_t mark = tail.text.rfind("startxref");
  if (mark == std::string::npos) return false;
  tail.at = mark + 9;
  std::streamoff table = 0;
  if (!tail.Blank() || !tail.Number(table) || !tail.Blank() || !tail.Word("%%EOF")) return false;
  // ... and the line end the writer puts after it, so that not even the last byte is missing.
  if (!tail.Word("\n") && !tail.Word("\r\n")) return false;
  if (tail.at != tail.text.size()) return false;
  // The table lies where the trailer says: "xref", "0 n", n entries of 20 bytes, then the
  // trailer. Bytes lost on the way (a write that failed part-way) would have moved it.
  const std::streamoff trailer_end = tail_start + static_cast<std::streamoff>(mark);
  if (table >= trailer_end) return false;
  PdfText head{ReadAt(in, table, 32)};
  std::streamoff entries = 0;
  if (!head.Word("xref") || !head.Blank() || !head.Word("0") || !head.Blank() || !head.Number(entries) ||
      !head.Blank())
    return false;
  const std::streamoff trailer = table + static_cast<std::streamoff>(head.at) + entries * 20;
  return trailer < trailer_end && ReadAt(in, trailer, 7) == "trailer";
}

}  // namespace reportmodel::qt

#include "printing.moc"
