// Checks shared by the report windows' tests: the contents column's jumps, the document in its
// view and the printed PDF (its text, its words' places, its font sizes).
#pragma once

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "reportmodel/qt/chartobject.h"
#include "reportmodel/qt/documentrenderer.h"
#include "reportmodel/qt/documentview.h"
#include "reportmodel/richdocument.h"

namespace reporttest {

// The jump ids of contents entry `tag`: its caption and its hotspot picture (-1 when missing).
inline std::pair<int, int> CaptionAndHotspotJumps(const reportmodel::RichDocument& contents, const reportmodel::Tag& tag) {
  int caption = -1;
  int hotspot = -1;
  for (int jump = 0; jump < contents.JumpCount(); ++jump) {
    const auto& item = contents.Item(contents.JumpItemNo(jump));
    if (item.tag != tag) continue;
    int& found = item.kind == reportmodel::ItemKind::Hotspot ? hotspot : caption;
    if (found < 0) found = jump;
  }
  return {caption, hotspot};
}

// From the top: the entry's hotspot leaves the document where it is, its caption scrolls it to
// `checkpoint`. Fatal failures stop only this function: call it under ASSERT_NO_FATAL_FAILURE.
inline void ClickHotspotThenCaption(reportmodel::qt::DocumentView& view, const reportmodel::RichDocument& contents,
                                    const reportmodel::Tag& tag, const std::string& checkpoint) {
  const auto [caption, hotspot] = CaptionAndHotspotJumps(contents, tag);
  const std::string entry = reportmodel::TagText(tag);
  ASSERT_GE(caption, 0) << entry;
  ASSERT_GE(hotspot, 0) << entry;
  QScrollBar* bar = view.DocumentBrowser()->verticalScrollBar();
  bar->setValue(0);
  view.OnContentsClicked(reportmodel::qt::JumpUrl(hotspot));
  EXPECT_EQ(bar->value(), 0) << entry;
  view.OnContentsClicked(reportmodel::qt::JumpUrl(caption));
  const int y = view.CheckpointY(checkpoint);
  ASSERT_GT(y, 0) << entry;
  EXPECT_EQ(bar->value(), std::min(y, bar->maximum())) << entry;
}

// What `program` printed; nullopt when it can't be started or doesn't finish in time.
inline std::optional<std::string> ToolOutput(const QString& program, const QStringList& args,
                                             int timeout_ms = 60000) {
  QProcess process;
  process.start(program, args);
  if (!process.waitForStarted() || !process.waitForFinished(timeout_ms)) return std::nullopt;
  return QString::fromUtf8(process.readAllStandardOutput()).toStdString();
}

// What pdftotext reads from the PDF with `options`. nullopt when pdftotext isn't installed, so
// that the caller can skip; a run that hangs also fails the test.
inline std::optional<std::string> PdfToText(const QString& path, const QStringList& options) {
  QProcess process;
  process.start("pdftotext", options + QStringList{path, "-"});
  if (!process.waitForStarted()) return std::nullopt;
  if (!process.waitForFinished(60000)) {
    ADD_FAILURE() << "pdftotext did not finish";
    return std::nullopt;
  }
  return QString::fromUtf8(process.readAllStandardOutput()).toStdString();
}

// The PDF's text laid out as on the page (pdftotext -layout).
inline std::optional<std::string> PdfText(const QString& path) { return PdfToText(path, {"-layout"}); }

// `text` as one flow: every run of blanks, line and page breaks made one blank, and none kept
// after a hyphen. Where lines wrap depends on the printer's font (a line may also wrap after a
// hyphen); the flow does not.
inline std::string Flowed(const std::string& text) {
  static const QRegularExpression blanks("\\s+");
  return QString::fromStdString(text).replace(blanks, " ").replace("- ", "-").toStdString();
}

// The PDF's text in reading order as one flow (see Flowed); nullopt as for PdfToText.
inline std::optional<std::string> PdfFlowText(const QString& path) {
  auto text = PdfToText(path, {});
  if (text) *text = Flowed(*text);
  return text;
}

// Whether the flow of a PDF's text (PdfFlowText) holds `text`, wherever its lines wrapped.
inline bool FlowHolds(const std::string& flow, const std::string& text) {
  return flow.find(Flowed(text)) != std::string::npos;
}

// The PDF's metadata as pdfinfo lists it (title, page size...); nullopt when pdfinfo can't run.
inline std::optional<std::string> PdfInfo(const QString& path) { return ToolOutput("pdfinfo", {path}); }

// A word of a PDF page as pdftotext places it, in points from the page's top left.
struct PdfWord {
  int page = 0;
  std::string text;
  double x_min = 0, y_min = 0, x_max = 0, y_max = 0;
  double page_width = 0, page_height = 0;
};

// Every word of the PDF with its box (pdftotext -bbox); nullopt when pdftotext can't run.
inline std::optional<std::vector<PdfWord>> PdfWords(const QString& path) {
  const auto xhtml = ToolOutput("pdftotext", {"-bbox", path, "-"});
  if (!xhtml) return std::nullopt;
  const QString text = QString::fromStdString(*xhtml);
  // One pass over the pages and their words: matching from an offset again and again would read
  // the whole text each time, and a long report has tens of thousands of words.
  static const QRegularExpression item_re(
      R"re(<page width="([\d.]+)" height="([\d.]+)">|)re"
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  std::vector<PdfWord> words;
  int page = 0;
  double width = 0, height = 0;
  for (auto it = item_re.globalMatch(text); it.hasNext();) {
    const auto m = it.next();
    if (m.capturedStart(1) >= 0) {
      ++page;
      width = m.captured(1).toDouble();
      height = m.captured(2).toDouble();
      continue;
    }
    QString word = m.captured(7);
    word.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
    words.push_back({page, word.toStdString(), m.captured(3).toDouble(), m.captured(4).toDouble(),
                     m.captured(5).toDouble(), m.captured(6).toDouble(), width, height});
  }
  return words;
}

// A run of text of a PDF with the size of its font in points, as pdftohtml lists them.
struct PdfRun {
  double size = 0;
  std::string text;
};

// Every text run of the PDF with its font size (pdftohtml -xml at zoom 1); nullopt when
// pdftohtml can't run.
inline std::optional<std::vector<PdfRun>> PdfRuns(const QString& path) {
  const auto xml = ToolOutput("pdftohtml", {"-xml", "-i", "-stdout", "-zoom", "1", path});
  if (!xml) return std::nullopt;
  const QString text = QString::fromStdString(*xml);
  static const QRegularExpression font_re(R"re(<fontspec id="(\d+)" size="([\d.]+)")re");
  static const QRegularExpression run_re(R"re(<text [^>]*font="(\d+)"[^>]*>(.*)</text>)re");
  static const QRegularExpression tag_re("<[^>]*>");
  std::map<int, double> sizes;
  for (auto it = font_re.globalMatch(text); it.hasNext();) {
    const auto m = it.next();
    sizes[m.captured(1).toInt()] = m.captured(2).toDouble();
  }
  std::vector<PdfRun> runs;
  for (auto it = run_re.globalMatch(text); it.hasNext();) {
    const auto m = it.next();
    QString run = m.captured(2);
    run.remove(tag_re);
    runs.push_back({sizes[m.captured(1).toInt()], run.toStdString()});
  }
  return runs;
}

// The median font size over the characters of `runs`: the body text's where most text is body.
inline double MedianTextSize(const std::vector<PdfRun>& runs) {
  std::vector<std::pair<double, size_t>> sized;
  size_t total = 0;
  for (const PdfRun& run : runs) {
    const size_t chars = static_cast<size_t>(QString::fromStdString(run.text).size());
    sized.emplace_back(run.size, chars);
    total += chars;
  }
  std::sort(sized.begin(), sized.end());
  size_t count = 0;
  for (const auto& [size, chars] : sized) {
    count += chars;
    if (2 * count >= total) return size;
  }
  return 0;
}

// Words that lie, even in part, outside the page's printable area (margins of `margin_mm`).
inline std::vector<PdfWord> WordsInMargins(const std::vector<PdfWord>& words, double margin_mm) {
  const double margin = margin_mm / 25.4 * 72 - 0.5;
  std::vector<PdfWord> outside;
  for (const PdfWord& w : words) {
    if (w.x_min < margin || w.y_min < margin || w.x_max > w.page_width - margin || w.y_max > w.page_height - margin)
      outside.push_back(w);
  }
  return outside;
}

// The non-blank lines of pdftotext's text that occur more than once, trimmed.
inline std::vector<std::string> RepeatedLines(const std::string& text) {
  std::map<QString, int> seen;
  for (const QString& line : QString::fromStdString(text).split(QRegularExpression("[\\n\\f]"))) {
    const QString trimmed = line.trimmed();
    if (!trimmed.isEmpty()) ++seen[trimmed];
  }
  std::vector<std::string> repeated;
  for (const auto& [line, count] : seen)
    if (count > 1) repeated.push_back(line.toStdString());
  return repeated;
}

// A chart or picture of a laid-out document: its own width, the width the view gives it and the
// width of its line; for a picture also its own height and the height it is shown at.
struct ObjectWidth {
  qreal own = 0;
  qreal shown = 0;
  qreal line = 0;
  bool picture = false;
  qreal own_height = 0;
  qreal shown_height = 0;
};

inline std::vector<ObjectWidth> ObjectWidths(QTextDocument* doc) {
  std::vector<ObjectWidth> widths;
  QAbstractTextDocumentLayout* layout = doc->documentLayout();
  reportmodel::qt::ChartObject* charts = reportmodel::qt::ChartHandler(doc);
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat format = fragment.charFormat();
      const int type = format.objectType();
      const bool chart = type == reportmodel::qt::kChartObjectType;
      if (!chart && type != QTextFormat::ImageObject) continue;
      ObjectWidth w;
      w.picture = !chart;
      const QSizeF own = chart ? charts->PaperSize(format) : QSizeF(format.toImageFormat().width(),
                                                                     format.toImageFormat().height());
      const QSizeF shown = layout->handlerForObject(type)->intrinsicSize(doc, fragment.position(), format);
      w.own = own.width();
      w.own_height = own.height();
      w.shown = shown.width();
      w.shown_height = shown.height();
      w.line = reportmodel::qt::LineWidth(doc, fragment.position());
      widths.push_back(w);
    }
  }
  return widths;
}

// The words that a laid-out document's table cells show cut across two lines, as "Характеристик|а":
// every line of a cell's block after its first must begin after a blank.
inline std::vector<std::string> WordsBrokenInTables(QTextDocument* doc) {
  doc->documentLayout()->documentSize();  // laid out whole
  std::vector<std::string> broken;
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
    if (QTextCursor(block).currentTable() == nullptr) continue;
    const QString text = block.text();
    const QTextLayout* layout = block.layout();
    for (int i = 1; i < layout->lineCount(); ++i) {
      const int start = layout->lineAt(i).textStart();
      if (start <= 0 || text.at(start - 1).isSpace()) continue;
      qsizetype from = start;
      while (from > 0 && !text.at(from - 1).isSpace()) --from;
      qsizetype to = start;
      while (to < text.size() && !text.at(to).isSpace()) ++to;
      broken.push_back((text.mid(from, start - from) + "|" + text.mid(start, to - start)).toStdString());
    }
  }
  return broken;
}

// A table of a laid-out document as it shows: its frame's width and, for each column, the width
// its cells give their text and the widest line of text they show (0 for a column of empty cells).
struct ShownTable {
  qreal width = 0;
  std::vector<qreal> cell_widths;
  std::vector<qreal> widest_lines;
};

inline std::vector<ShownTable> ShownTables(QTextDocument* doc) {
  QAbstractTextDocumentLayout* layout = doc->documentLayout();
  layout->documentSize();  // laid out whole
  std::vector<ShownTable> tables;
  for (QTextFrame* frame : doc->rootFrame()->childFrames()) {
    auto* table = qobject_cast<QTextTable*>(frame);
    if (table == nullptr) continue;
    ShownTable shown;
    shown.width = layout->frameBoundingRect(table).width();
    shown.cell_widths.assign(static_cast<size_t>(table->columns()), 0);
    shown.widest_lines.assign(static_cast<size_t>(table->columns()), 0);
    for (int r = 0; r < table->rows(); ++r) {
      for (int c = 0; c < table->columns(); ++c) {
        const QTextBlock block = table->cellAt(r, c).firstCursorPosition().block();
        const auto col = static_cast<size_t>(c);
        shown.cell_widths[col] = std::max(shown.cell_widths[col], layout->blockBoundingRect(block).width());
        for (int i = 0; i < block.layout()->lineCount(); ++i)
          shown.widest_lines[col] = std::max(shown.widest_lines[col], block.layout()->lineAt(i).naturalTextWidth());
      }
    }
    tables.push_back(shown);
  }
  return tables;
}

// A cell that holds its longest word on one line and no more has at most this much room beside
// it: the cell's padding and the rounding up of the word's width.
constexpr qreal kCellSlack = 4;

// Every table cell of the view's document shows whole words, and the document scrolls sideways
// only as far as a table needs whose longest words do not fit side by side in the view: such a
// table stands at its words' widths, each of its columns filled by its widest word.
inline void ExpectWholeWordsInTheViewsWidth(const reportmodel::qt::DocumentView& view) {
  QTextBrowser* browser = view.DocumentBrowser();
  QTextDocument* doc = browser->document();
  EXPECT_EQ(WordsBrokenInTables(doc), std::vector<std::string>{});
  QApplication::processEvents();
  const qreal room = browser->viewport()->width() - 2 * doc->documentMargin();
  qreal widest = room;
  const std::vector<ShownTable> tables = ShownTables(doc);
  for (size_t t = 0; t < tables.size(); ++t) {
    const ShownTable& table = tables[t];
    if (table.width <= room) continue;
    widest = std::max(widest, table.width);
    for (size_t c = 0; c < table.cell_widths.size(); ++c) {
      if (table.widest_lines[c] == 0) continue;
      EXPECT_LE(table.cell_widths[c] - table.widest_lines[c], kCellSlack)
          << "table " << t << " " << table.width << " wide in " << room << ", column " << c;
    }
  }
  EXPECT_LE(browser->horizontalScrollBar()->maximum(), std::ceil(widest - room))
      << "a document " << doc->size().width() << " wide in a view " << browser->viewport()->width() << " wide";
}

// Shows `view` sized so that its document's viewport is `width` pixels wide. Fatal failures stop
// only this function: call it under ASSERT_NO_FATAL_FAILURE.
inline void ShowWithDocumentWidth(reportmodel::qt::DocumentView& view, int width) {
  view.show();
  QApplication::processEvents();
  const int around = view.width() - view.DocumentBrowser()->viewport()->width();
  view.resize(width + around, 700);
  QApplication::processEvents();
  ASSERT_EQ(view.DocumentBrowser()->viewport()->width(), width);
}

// Whether the window is on a 1366 × 768 screen shown at `scale`.
inline bool OnLaptop(const QWidget& window, qreal scale) {
  const QScreen* screen = window.screen();
  return qFuzzyCompare(screen->devicePixelRatio(), scale) &&
         std::abs(screen->size().width() * scale - 1366) < 2 && std::abs(screen->size().height() * scale - 768) < 2;
}

// The contents column gives way to the document as far as its least width: while it is wider
// than that, the document never scrolls sideways, and the column is never wider than the room
// it leaves the document.
inline void ExpectTheContentsGiveWay(const reportmodel::qt::DocumentView& view) {
  QApplication::processEvents();
  const int contents = view.ContentsBrowser()->width();
  const int least = view.LeastContentsWidth();
  const QTextBrowser* browser = view.DocumentBrowser();
  const int room = browser->viewport()->width();
  EXPECT_GE(contents, least);
  EXPECT_LE(contents, std::max(least, room)) << "the document's room " << room << ", the contents' least " << least;
  if (contents > least) {
    EXPECT_EQ(browser->horizontalScrollBar()->maximum(), 0)
        << "contents " << contents << " wide (least " << least << ") beside a document " << room << " wide";
  }
}

// The contents column at `own`, the width its window gives it, where the window has its designed
// width; on a smaller screen it gives way to the document, no wider than that and no narrower
// than its least.
inline void ExpectTheContentsWidthOfItsWindow(const QWidget& window, int designed,
                                              const reportmodel::qt::DocumentView& view, int own) {
  const int contents = view.ContentsBrowser()->width();
  if (window.width() >= designed) {
    EXPECT_EQ(contents, own);
  } else {
    EXPECT_LE(contents, own);
    EXPECT_GE(contents, view.LeastContentsWidth());
  }
}

// The document fits its view: a chart or picture wider than its line stands at the line's
// width, any other at its own, and a picture keeps its proportions. Its tables' columns are
// narrower where the view needs it, never below their longest words: the document scrolls
// sideways only for a table whose longest words do not fit side by side (ExpectWholeWordsInTheViewsWidth),
// and only where the contents column has given way as far as it can (ExpectTheContentsGiveWay).
// On a 1366 × 768 laptop at 100 % no chart or picture is made narrower.
inline void ExpectDocumentFitsItsView(const reportmodel::qt::DocumentView& view) {
  QTextBrowser* browser = view.DocumentBrowser();
  QTextDocument* doc = browser->document();
  ExpectWholeWordsInTheViewsWidth(view);
  ExpectTheContentsGiveWay(view);
  const std::vector<ObjectWidth> widths = ObjectWidths(doc);
  EXPECT_FALSE(widths.empty());
  int narrowed = 0;
  for (const ObjectWidth& w : widths) {
    if (w.own <= w.line) {
      EXPECT_EQ(w.shown, w.own) << "in a line " << w.line << " wide";
    } else {
      EXPECT_LE(w.shown, w.line) << "own width " << w.own;
      EXPECT_GT(w.shown, w.line - 1) << "own width " << w.own;
      ++narrowed;
    }
    if (w.picture) {
      EXPECT_NEAR(w.shown_height, w.own_height * w.shown / w.own, 0.01) << "own " << w.own << " × " << w.own_height;
    }
  }
  if (OnLaptop(*browser->window(), 1)) {
    EXPECT_EQ(narrowed, 0);
  }
}

// `text` with every run of blanks and line ends made one blank, none at either end.
inline QString OneLine(const QString& text) { return text.simplified(); }

// The characters a report holds, in reading order: its texts, a paragraph a line, and its
// tables' cells, a cell a line (charts, pictures and rules hold none).
inline QString ReportCharacters(const reportmodel::RichDocument& doc) {
  QString text;
  for (int i = 0; i < doc.ItemCount(); ++i) {
    const reportmodel::DocumentItem& item = doc.Item(i);
    if (item.new_paragraph) text += '\n';
    if (item.kind == reportmodel::ItemKind::Text) {
      text += QString::fromStdString(item.text);
    } else if (item.kind == reportmodel::ItemKind::Control && item.grid) {
      for (int r = 0; r < item.grid->grid.RowCount(); ++r)
        for (int c = 0; c < item.grid->grid.ColCount(); ++c) text += '\n' + QString::fromStdString(item.grid->grid.Cell(c, r));
      text += '\n';
    }
  }
  return text;
}

// Where `a` and `b` part: some characters of each from there, or nothing when they are equal.
inline std::string WhereTheyPart(const QString& a, const QString& b) {
  qsizetype at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  if (at == a.size() && at == b.size()) return {};
  const qsizetype from = std::max<qsizetype>(0, at - 20);
  return "at " + std::to_string(at) + ": \"" + a.mid(from, 60).toStdString() + "\" against \"" +
         b.mid(from, 60).toStdString() + "\"";
}

// A way to select the whole of a view and copy it.
struct CopyWay {
  const char* name;
  std::function<void(QTextBrowser&)> select_all_and_copy;
};

inline void PressKeys(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(&widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers);
  QApplication::sendEvent(&widget, &release);
}

inline void TriggerMenuItem(QTextBrowser& browser, const char* name) {
  const std::unique_ptr<QMenu> menu(browser.createStandardContextMenu());
  QAction* item = menu->findChild<QAction*>(name);
  ASSERT_NE(item, nullptr) << name;
  item->trigger();
}

inline const CopyWay kCopyWays[] = {
    {"Ctrl+A, Ctrl+C",
     [](QTextBrowser& browser) {
       PressKeys(browser, Qt::Key_A, Qt::ControlModifier);
       PressKeys(browser, Qt::Key_C, Qt::ControlModifier);
     }},
    {"the context menu",
     [](QTextBrowser& browser) {
       TriggerMenuItem(browser, "select-all");
       TriggerMenuItem(browser, "edit-copy");
     }},
};

// Whatever way the whole of the view's contents or document is copied, the clipboard holds the
// report's own characters and nothing else (no word joiner or zero-width space of the view, no
// place holder of a chart, picture or rule), as plain text and as HTML.
inline void ExpectCopiesHoldTheReportsCharacters(const reportmodel::qt::DocumentView& view,
                                                 const reportmodel::RichDocument& contents,
                                                 const reportmodel::RichDocument& document) {
  const std::pair<QTextBrowser*, const reportmodel::RichDocument*> views[] = {
      {view.ContentsBrowser(), &contents}, {view.DocumentBrowser(), &document}};
  const QChar kShownOnly[] = {QChar(0x2060), QChar(0x200B), QChar::ObjectReplacementCharacter};
  for (const auto& [browser, doc] : views) {
    const QString own = OneLine(ReportCharacters(*doc));
    ASSERT_FALSE(own.isEmpty());
    // The view holds characters of its own (a rule, a checkpoint's place, a word joiner).
    const QString shown = browser->document()->toRawText();
    ASSERT_TRUE(std::any_of(std::begin(kShownOnly), std::end(kShownOnly), [&](QChar c) { return shown.contains(c); }));
    for (const CopyWay& way : kCopyWays) {
      SCOPED_TRACE(std::string(way.name) + (browser == view.ContentsBrowser() ? " in the contents" : " in the document"));
      QApplication::clipboard()->clear();
      way.select_all_and_copy(*browser);
      const QMimeData* copied = QApplication::clipboard()->mimeData();
      ASSERT_NE(copied, nullptr);
      const QString text = copied->text();
      for (const QChar added : kShownOnly)
        EXPECT_FALSE(text.contains(added)) << "U+" << QString::number(added.unicode(), 16).toStdString();
      EXPECT_EQ(WhereTheyPart(OneLine(text), own), "");
      ASSERT_TRUE(copied->hasHtml());
      QTextDocument html;
      html.setHtml(copied->html());
      EXPECT_EQ(WhereTheyPart(OneLine(html.toPlainText()), own), "");
    }
  }
}

}  // namespace reporttest

namespace reporttest {

// A run of a PDF's text in one font, with the size it prints at: its font's size times the scale
// of the matrices it is shown with (a chart scaled down to the page prints its texts smaller),
// exact to far below a hundredth of a point. pdftohtml rounds sizes to whole points.
struct PdfSpan {
  int page = 0;  // from 1
  double size = 0;
  std::string text;
};

// Every span of the PDF's text as mutool reads it (draw -F stext: a span's size is its font's
// size times the expansion of its text and drawing matrices); nullopt when mutool can't run.
inline std::optional<std::vector<PdfSpan>> PdfSpans(const QString& path) {
  const auto xml = ToolOutput("mutool", {"draw", "-q", "-F", "stext", "-o", "-", path});
  if (!xml) return std::nullopt;
  std::vector<PdfSpan> spans;
  QXmlStreamReader reader(QByteArray::fromStdString(*xml));
  int page = 0;
  std::optional<PdfSpan> span;
  while (!reader.atEnd()) {
    const QXmlStreamReader::TokenType token = reader.readNext();
    if (token == QXmlStreamReader::StartElement) {
      const QStringView name = reader.name();
      if (name == u"page") {
        ++page;
      } else if (name == u"font") {
        span = PdfSpan{page, reader.attributes().value(QStringLiteral("size")).toDouble(), {}};
      } else if (name == u"char" && span) {
        span->text += reader.attributes().value(QStringLiteral("c")).toString().toStdString();
      }
    } else if (token == QXmlStreamReader::EndElement && reader.name() == u"font" && span) {
      spans.push_back(std::move(*span));
      span.reset();
    }
  }
  if (reader.hasError()) {
    ADD_FAILURE() << "mutool's text of " << path.toStdString() << ": " << reader.errorString().toStdString();
    return std::nullopt;
  }
  return spans;
}

}  // namespace reporttest
