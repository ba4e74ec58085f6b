#include "reportmodel/qt/documentrenderer.h"

#include <QAbstractTextDocumentLayout>
#include <QBrush>
#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QMimeData>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextDocumentWriter>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "charts/qt/modelstyle.h"
#include "platform/qt/plaintext.h"
#include "reportmodel/qt/chartobject.h"

namespace reportmodel::qt {

using reportmodel::CellAlignment;
using reportmodel::CellLook;
using charts::Chart;
using reportmodel::DocumentItem;
using reportmodel::GridControl;
using reportmodel::ItemKind;
using reportmodel::ParagraphAlignment;
using reportmodel::Picture;
using reportmodel::RichDocument;
using reportmodel::TextStyle;
using reportmodel::TextStyleSheet;
using reportmodel::kFontStrikeOut;

namespace {

// The font of grid cells.
QFont CellFont(bool bold) {
  QFont font("Arial");
  font.setPointSize(8);
  font.setBold(bold);
  return font;
}

// Text advances in the cell fonts, each text measured once: a grid repeats a few short texts
// (marks, counts, "да") over and over, and measuring shapes the text as laying it out does. A
// rendered document keeps what its grids measured for a view that narrows them later.
class CellAdvances {
 public:
  qreal Of(const QString& text, bool bold) {
    QHash<QString, qreal>& known = bold ? bold_ : normal_;
    auto it = known.constFind(text);
    if (it != known.constEnd()) return *it;
    const qreal advance = Metrics(bold).horizontalAdvance(text);
    known.insert(text, advance);
    return advance;
  }
  // The sum of the advances of the text's characters, without shaping it: never more than a
  // fraction of a pixel short of Of() in the cell fonts, at a small part of its cost. Infinite
  // for a text whose characters do not stand alone (surrogate pairs, combining marks).
  qreal Unshaped(const QString& text, bool bold) {
    QHash<QChar, qreal>& known = bold ? bold_chars_ : normal_chars_;
    qreal sum = 0;
    for (const QChar c : text) {
      if (c.isSurrogate() || c.isMark()) return std::numeric_limits<qreal>::infinity();
      auto it = known.constFind(c);
      if (it == known.constEnd()) it = known.insert(c, Metrics(bold).horizontalAdvance(c));
      sum += *it;
    }
    return sum;
  }

 private:
  QFontMetricsF& Metrics(bool bold) { return bold ? bold_metrics_ : normal_metrics_; }
  QFontMetricsF normal_metrics_{CellFont(false)};
  QFontMetricsF bold_metrics_{CellFont(true)};
  QHash<QString, qreal> normal_;
  QHash<QString, qreal> bold_;
  QHash<QChar, qreal> normal_chars_;
  QHash<QChar, qreal> bold_chars_;
};

// Keeps the controls, checkpoint positions and cell measures of one rendered document.
class RenderHolder : public QObject {
 public:
  explicit RenderHolder(QObject* parent) : QObject(parent) { setObjectName("talveria-render"); }
  std::vector<std::shared_ptr<const Chart>> charts;
  std::vector<std::shared_ptr<const GridControl>> grids;
  std::map<std::string, int> checkpoints;
  ChartObject* chart_handler = nullptr;
  CellAdvances advances;
};

RenderHolder* HolderOf(const QTextDocument* doc) {
  if (doc == nullptr) return nullptr;
  for (QObject* child : doc->children()) {
    if (child->objectName() == "talveria-render") return static_cast<RenderHolder*>(child);
  }
  return nullptr;
}

QTextCharFormat TextFormat(const TextStyleSheet& sheet, int style_no) {
  QTextCharFormat format;
  if (style_no < 0 || style_no >= sheet.TextStyleCount()) style_no = 0;
  const TextStyle& style = sheet.TextStyleAt(style_no);
  QFont font(platform::qt::FromUtf8(style.font_name));
  font.setPointSize(std::max(1, style.size));
  font.setBold(style.Bold());
  font.setItalic(style.Italic());
  font.setUnderline(style.Underline());
  font.setStrikeOut((style.font_style & kFontStrikeOut) != 0);
  format.setFont(font);
  format.setForeground(charts::qt::ToQColor(style.color));
  if (style.back_color) format.setBackground(charts::qt::ToQColor(*style.back_color));
  return format;
}

QTextBlockFormat BlockFormat(const TextStyleSheet& sheet, int paragraph_style) {
  QTextBlockFormat format;
  ParagraphAlignment alignment = ParagraphAlignment::Left;
  if (paragraph_style >= 0 && paragraph_style < sheet.ParagraphStyleCount()) {
    alignment = sheet.ParagraphStyleAt(paragraph_style).alignment;
  }
  switch (alignment) {
    case ParagraphAlignment::Left: format.setAlignment(Qt::AlignLeft); break;
    case ParagraphAlignment::Center: format.setAlignment(Qt::AlignHCenter); break;
    case ParagraphAlignment::Right: format.setAlignment(Qt::AlignRight); break;
    case ParagraphAlignment::Justify: format.setAlignment(Qt::AlignJustify); break;
  }
  return format;
}

Qt::Alignment CellAlign(CellAlignment a) {
  switch (a) {
    case CellAlignment::Left: return Qt::AlignLeft | Qt::AlignVCenter;
    case CellAlignment::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    case CellAlignment::Right: return Qt::AlignRight | Qt::AlignVCenter;
  }
  return Qt::AlignLeft;
}

bool IsFormatCharacter(QChar c) { return c.category() == QChar::Other_Format; }

// A character the renderer puts into the report's text for the screen (a word joiner, a
// zero-width space that carries a checkpoint or breaks a long run): it is no character of the
// report, and a copy leaves it out (ReportMimeData).
constexpr int kAddedCharacterProperty = QTextFormat::UserProperty + 24;

// Inserts `shown`, the report's text `own` with format characters put in, in `format`. Format
// characters (the zero-width space that carries a checkpoint or marks where a long word may
// break) draw nothing, but where the face lacks one (Courier New has no zero-width space) Qt
// would take another face for it, and that face would be printed into the PDF: they are set in
// the text's own face, with no other face to fall back on. Those put in are marked as added.
void InsertText(QTextCursor& cursor, const QString& own, const QString& shown, const QTextCharFormat& format) {
  if (std::none_of(shown.begin(), shown.end(), IsFormatCharacter)) {
    cursor.insertText(shown, format);
    return;
  }
  QTextCharFormat own_face = format;
  QFont font = format.font();
  font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoFontMerging));
  own_face.setFont(font);
  QTextCharFormat added = own_face;
  added.setProperty(kAddedCharacterProperty, true);
  // Each character of `shown` that is not the next one of `own` was put in.
  enum Kind { kVisible, kInvisible, kAdded };
  std::vector<Kind> kinds(static_cast<size_t>(shown.size()));
  qsizetype next = 0;
  for (qsizetype i = 0; i < shown.size(); ++i) {
    const bool mine = next < own.size() && shown[i] == own[next];
    if (mine) ++next;
    kinds[static_cast<size_t>(i)] = !mine ? kAdded : IsFormatCharacter(shown[i]) ? kInvisible : kVisible;
  }
  qsizetype from = 0;
  while (from < shown.size()) {
    const Kind kind = kinds[static_cast<size_t>(from)];
    qsizetype to = from;
    while (to < shown.size() && kinds[static_cast<size_t>(to)] == kind) ++to;
    cursor.insertText(shown.mid(from, to - from), kind == kVisible ? format : kind == kInvisible ? own_face : added);
    from = to;
  }
}

// Grid lines are the table's own background showing through one pixel of cell spacing: Qt
// lays out a table with collapsed borders at well over twice the cost, and the specialisation
// report alone has fourteen grids of up to a hundred rows.
constexpr qreal kCellPadding = 2;
constexpr qreal kCellSpacing = 1;
constexpr int kGridIndexProperty = QTextFormat::UserProperty + 20;
// The column widths a table was made with, kept while a view shows it narrower.
constexpr int kDesignedWidthsProperty = QTextFormat::UserProperty + 21;
// The width each column's longest word needs, measured when a view first narrows the table.
constexpr int kWordWidthsProperty = QTextFormat::UserProperty + 22;
// A table of a view's document whose cells hold word joiners (JoinedWords).
constexpr int kJoinedWordsProperty = QTextFormat::UserProperty + 23;
const QColor kGridLineColor(0xC0, 0xC0, 0xC0);
const QColor kHeadingColor(0xF0, 0xF0, 0xF0);
const QColor kCellColor(Qt::white);

// The formats of one table, each made once: a table of a hundred rows has only a handful of
// distinct looks, and equal formats let Qt share them.
class CellFormats {
 public:
  const QTextCharFormat& Chars(const CellLook& look) {
    const QColor color = look.font_color ? charts::qt::ToQColor(*look.font_color) : QColor(Qt::black);
    const auto key = std::make_pair(look.bold, color.rgb());
    auto it = chars_.find(key);
    if (it == chars_.end()) {
      QTextCharFormat format;
      format.setFont(CellFont(look.bold));
      format.setForeground(color);
      it = chars_.emplace(key, format).first;
    }
    return it->second;
  }
  const QTextBlockFormat& Block(CellAlignment alignment) {
    auto it = blocks_.find(alignment);
    if (it == blocks_.end()) {
      QTextBlockFormat format;
      format.setAlignment(CellAlign(alignment));
      it = blocks_.emplace(alignment, format).first;
    }
    return it->second;
  }
  const QTextTableCellFormat& Cell(const QColor& background) {
    auto it = cells_.find(background.rgb());
    if (it == cells_.end()) {
      QTextTableCellFormat format;
      format.setBackground(background);
      it = cells_.emplace(background.rgb(), format).first;
    }
    return it->second;
  }

 private:
  std::map<std::pair<bool, QRgb>, QTextCharFormat> chars_;
  std::map<CellAlignment, QTextBlockFormat> blocks_;
  std::map<QRgb, QTextTableCellFormat> cells_;
};

constexpr QChar kWordJoiner(0x2060);

// Qt breaks a line inside a word where Unicode allows it, after a hyphen or a slash ("3-|ой",
// "Физ-|мат"), however wide the column. On screen a word joiner, a format character that draws
// nothing, stands at each such place in a cell of several words, so that a word breaks only
// where it is longer than its column (a cell of one word is never narrower than it). A print
// leaves them out: in a PDF they would split the word's text.
QString JoinedWords(const QString& text) {
  // Letters, digits, blanks, points and commas give no break inside a word.
  const auto plain = [](QChar c) { return c.isLetterOrNumber() || c.isSpace() || c == '.' || c == ','; };
  if (!text.contains(' ') || std::all_of(text.begin(), text.end(), plain)) return text;
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
  QString joined;
  qsizetype from = 0;
  for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < text.size(); at = breaks.toNextBoundary()) {
    if (text[at - 1].isSpace() || text[at].isSpace()) continue;  // between words
    joined += QStringView(text).mid(from, at - from);
    joined += kWordJoiner;
    from = at;
  }
  if (from == 0) return text;
  joined += QStringView(text).mid(from);
  return joined;
}

QList<QTextLength> FixedLengths(const std::vector<qreal>& widths) {
  QList<QTextLength> lengths;
  for (const qreal w : widths) lengths << QTextLength(QTextLength::FixedLength, w);
  return lengths;
}

// Columns `cols` of the grid as one table at the cursor, in one pass over the cells; on screen
// with words joined (JoinedWords).
QTextTable* InsertGridTable(QTextCursor& cursor, const GridControl& g, int grid_index,
                            const std::vector<int>& cols, const std::vector<qreal>& widths, bool on_screen,
                            qreal top_margin = 0) {
  const int rows = g.grid.RowCount();
  QTextTableFormat table_format;
  table_format.setTopMargin(top_margin);
  table_format.setAlignment(Qt::AlignHCenter);
  table_format.setCellPadding(kCellPadding);
  table_format.setCellSpacing(kCellSpacing);
  table_format.setBorder(0);
  table_format.setBackground(kGridLineColor);
  table_format.setProperty(kGridIndexProperty, grid_index);
  // On paper the heading rows are repeated at the top of every page the table runs onto.
  if (g.fixed_rows > 0 && g.fixed_rows < rows) table_format.setHeaderRowCount(g.fixed_rows);
  table_format.setColumnWidthConstraints(FixedLengths(widths));
  if (on_screen) table_format.setProperty(kJoinedWordsProperty, true);
  QTextTable* table = cursor.insertTable(rows, static_cast<int>(cols.size()), table_format);
  CellFormats formats;
  QTextCursor cell_cursor(cursor);
  for (int r = 0; r < rows; ++r) {
    for (size_t i = 0; i < cols.size(); ++i) {
      const int c = cols[i];
      const CellLook& look = g.Look(c, r);
      QTextTableCell cell = table->cellAt(r, static_cast<int>(i));
      const QColor background = look.background                         ? charts::qt::ToQColor(*look.background)
                                : r < g.fixed_rows || c < g.fixed_cols ? kHeadingColor
                                                                       : kCellColor;
      cell.setFormat(formats.Cell(background));
      cell_cursor.setPosition(cell.firstPosition());
      if (look.alignment != CellAlignment::Left) cell_cursor.setBlockFormat(formats.Block(look.alignment));
      const std::string& text = g.grid.Cell(c, r);
      // An empty cell keeps the cell font too, so that its row is as high as the others.
      if (text.empty()) {
        cell_cursor.setBlockCharFormat(formats.Chars(look));
      } else {
        const QString own = platform::qt::FromUtf8(text);
        InsertText(cell_cursor, own, platform::qt::BreakableText(on_screen ? JoinedWords(own) : own),
                   formats.Chars(look));
      }
    }
  }
  cursor.setPosition(table->lastPosition() + 1);  // the block after the table
  return table;
}

qreal TableWidth(const std::vector<qreal>& widths) {
  qreal sum = kCellSpacing;
  for (const qreal w : widths) sum += w + kCellSpacing;
  return sum;
}

qreal CellWidth(qreal text_width) { return std::ceil(text_width) + 2 * kCellPadding + 2; }

// A run wider than any word (downloaded data) still wraps inside.
constexpr qreal kWidestWord = 320;

// Each column as wide as its longest word needs to stay on one line, and no narrower than
// `at_least` of it: a word wider than the cell it is in breaks inside ("Рекомендаци / я"). A word
// is given at most `cap` pixels.
std::vector<qreal> WordWidths(const GridControl& g, const std::vector<int>& cols, const std::vector<qreal>& at_least,
                              qreal cap, CellAdvances& advances) {
  struct Candidate {
    qreal unshaped;
    QString word;
    bool bold;
  };
  std::vector<qreal> widths;
  std::vector<Candidate> candidates;
  for (size_t i = 0; i < cols.size(); ++i) {
    const int c = cols[i];
    qreal width = at_least[i];
    candidates.clear();
    for (int r = 0; r < g.grid.RowCount(); ++r) {
      const std::string& cell = g.grid.Cell(c, r);
      if (cell.empty()) continue;
      const bool bold = g.Look(c, r).bold;
      const QString text = platform::qt::FromUtf8(cell);
      // Only a cell wider than the column (a pixel given for shaping) can hold a word wider than it.
      const qreal whole = advances.Unshaped(text, bold);
      if (CellWidth(whole + 1) <= width) continue;
      if (!text.contains(' ')) {
        candidates.push_back({whole, text, bold});
        continue;
      }
      for (const QString& word : text.split(' ', Qt::SkipEmptyParts))
        candidates.push_back({advances.Unshaped(word, bold), word, bold});
    }
    // The words are shaped from the longest down, as long as one could be wider than the column.
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.unshaped > b.unshaped; });
    for (const Candidate& candidate : candidates) {
      if (CellWidth(candidate.unshaped + 1) <= width) break;
      width = std::max(width, std::min(cap, CellWidth(advances.Of(candidate.word, candidate.bold))));
    }
    widths.push_back(width);
  }
  return widths;
}

// The designed widths, widened where a column is narrower than its longest word.
std::vector<qreal> DesignedWidths(const GridControl& g, const std::vector<int>& cols, qreal cap,
                                  CellAdvances& advances) {
  std::vector<qreal> designed;
  for (const int c : cols) designed.push_back(g.ColWidth(c));
  return WordWidths(g, cols, designed, cap, advances);
}

// The narrowest widths that still show every cell on one line.
std::vector<qreal> ContentWidths(const GridControl& g, const std::vector<int>& cols, CellAdvances& advances) {
  std::vector<qreal> widths;
  for (const int c : cols) {
    qreal widest = 0;
    for (int r = 0; r < g.grid.RowCount(); ++r) {
      widest = std::max(widest, advances.Of(platform::qt::FromUtf8(g.grid.Cell(c, r)), g.Look(c, r).bold));
    }
    widths.push_back(CellWidth(widest));
  }
  return widths;
}

void InsertMeasuredGrid(QTextCursor& cursor, const GridControl& grid, int grid_index, qreal max_width,
                        CellAdvances& advances, bool on_screen) {
  const int cols = grid.grid.ColCount();
  if (cols == 0 || grid.grid.RowCount() == 0) return;
  std::vector<int> all(static_cast<size_t>(cols));
  for (int c = 0; c < cols; ++c) all[static_cast<size_t>(c)] = c;
  // On paper a word takes at most half the line.
  const qreal word_cap = max_width > 0 ? std::min(kWidestWord, max_width / 2) : kWidestWord;
  std::vector<qreal> widths = DesignedWidths(grid, all, word_cap, advances);
  if (max_width <= 0 || TableWidth(widths) <= max_width) {
    InsertGridTable(cursor, grid, grid_index, all, widths, on_screen);
    return;
  }
  // Too wide: first as narrow as the cells allow, then in parts of whole columns, each part
  // repeating the heading columns. The cells keep their font size.
  widths = ContentWidths(grid, all, advances);
  if (TableWidth(widths) <= max_width) {
    InsertGridTable(cursor, grid, grid_index, all, widths, on_screen);
    return;
  }
  const int heads = std::clamp(grid.fixed_cols, 0, cols - 1);
  std::vector<int> part(all.begin(), all.begin() + heads);
  std::vector<qreal> part_widths(widths.begin(), widths.begin() + heads);
  bool first = true;
  auto flush = [&] {
    InsertGridTable(cursor, grid, grid_index, part, part_widths, on_screen, first ? 0 : 8);
    first = false;
    part.resize(static_cast<size_t>(heads));
    part_widths.resize(static_cast<size_t>(heads));
  };
  for (int c = heads; c < cols; ++c) {
    const qreal w = widths[static_cast<size_t>(c)];
    if (static_cast<int>(part.size()) > heads && TableWidth(part_widths) + w + kCellSpacing > max_width) flush();
    part.push_back(c);
    part_widths.push_back(w);
  }
  flush();
}

}  // namespace

void InsertGrid(QTextCursor& cursor, const GridControl& grid, int grid_index, qreal max_width) {
  CellAdvances advances;
  InsertMeasuredGrid(cursor, grid, grid_index, max_width, advances, false);
}

namespace {

std::vector<qreal> RawWidths(const QList<QTextLength>& lengths) {
  std::vector<qreal> widths;
  for (const QTextLength& length : lengths) widths.push_back(length.rawValue());
  return widths;
}

// The width each column of a view's table needs for its longest word, measured as the renderer
// measured its cells; empty when the table is not a whole grid of the document.
std::vector<qreal> TableWordWidths(const QTextDocument& doc, const QTextTable& table) {
  RenderHolder* holder = HolderOf(&doc);
  const int index = GridIndexOf(table);
  if (holder == nullptr || index < 0 || static_cast<size_t>(index) >= holder->grids.size()) return {};
  const GridControl& grid = *holder->grids[static_cast<size_t>(index)];
  if (grid.grid.ColCount() != table.columns()) return {};
  std::vector<int> cols(static_cast<size_t>(table.columns()));
  for (size_t c = 0; c < cols.size(); ++c) cols[c] = static_cast<int>(c);
  return WordWidths(grid, cols, std::vector<qreal>(cols.size(), CellWidth(0)), kWidestWord, holder->advances);
}

// Columns of `designed` widths in `room` pixels. What is missing is taken from the room the
// columns have beyond their longest words (`words`), from each by its share of it: a wide column
// of comments gives much, a column at its longest word nothing. Words stay whole before all: a
// table whose longest words take more than the room stays at their widths.
std::vector<qreal> NarrowedWidths(const std::vector<qreal>& designed, const std::vector<qreal>& words, qreal room) {
  qreal total = 0;
  qreal least = 0;
  for (size_t i = 0; i < designed.size(); ++i) {
    total += designed[i];
    least += std::min(designed[i], words[i]);
  }
  if (total <= room) return designed;
  const qreal kept = total > least ? std::max<qreal>(0, room - least) / (total - least) : 0;
  std::vector<qreal> widths;
  for (size_t i = 0; i < designed.size(); ++i) {
    const qreal word = std::min(designed[i], words[i]);
    widths.push_back(word + std::floor((designed[i] - word) * kept));
  }
  return widths;
}

// The widths a view's table was made with.
QList<QTextLength> DesignedLengths(const QTextTableFormat& format) {
  const QVariant kept = format.property(kDesignedWidthsProperty);
  return kept.isValid() ? kept.value<QList<QTextLength>>() : format.columnWidthConstraints();
}

// The room for a table's columns in a line `width` wide: less its own frame around them and the
// lines between them.
qreal ColumnsRoom(const QTextTableFormat& format, qreal width, qsizetype columns) {
  return width - format.leftMargin() - format.rightMargin() - 2 * (format.border() + format.padding()) -
         format.cellSpacing() * (columns + 1);
}

}  // namespace

namespace {

// The line width each grid table of `doc` needs with `column_widths` given its columns: the widest.
qreal TablesWidth(const QTextDocument& doc,
                  const std::function<std::vector<qreal>(const QTextTable&, const std::vector<qreal>&)>& column_widths) {
  qreal widest = 0;
  for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
    const auto* table = qobject_cast<const QTextTable*>(frame);
    if (table == nullptr || GridIndexOf(*table) < 0) continue;
    const QTextTableFormat format = table->format();
    const std::vector<qreal> designed = RawWidths(DesignedLengths(format));
    qreal columns = 0;
    for (const qreal w : column_widths(*table, designed)) columns += w;
    // What a line `width` wide leaves its columns is width - (width - room).
    const qreal around = -ColumnsRoom(format, 0, static_cast<qsizetype>(designed.size()));
    widest = std::max(widest, columns + around);
  }
  return widest;
}

}  // namespace

qreal DesignedTablesWidth(const QTextDocument& doc) {
  return TablesWidth(doc, [](const QTextTable&, const std::vector<qreal>& designed) { return designed; });
}

qreal WholeWordsWidth(const QTextDocument& doc) {
  return std::ceil(TablesWidth(doc, [&](const QTextTable& table, const std::vector<qreal>& designed) {
    std::vector<qreal> least = designed;
    const std::vector<qreal> words = TableWordWidths(doc, table);
    for (size_t i = 0; i < least.size() && i < words.size(); ++i) least[i] = std::min(designed[i], words[i]);
    return least;
  }));
}

void FitTablesToWidth(QTextDocument& doc, qreal width) {
  if (width <= 0) return;
  // A laid-out document is laid out again once, for all its tables.
  QTextCursor edit(&doc);
  edit.beginEditBlock();
  for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
    auto* table = qobject_cast<QTextTable*>(frame);
    if (table == nullptr || GridIndexOf(*table) < 0) continue;
    QTextTableFormat format = table->format();
    const QVariant kept = format.property(kDesignedWidthsProperty);
    const QList<QTextLength> designed = DesignedLengths(format);
    const qreal room = ColumnsRoom(format, width, designed.size());
    const std::vector<qreal> designed_widths = RawWidths(designed);
    qreal total = 0;
    for (const qreal w : designed_widths) total += w;
    QList<QTextLength> wanted = designed;
    if (total > room) {
      // Measured once, when the table is first narrowed; a table that is no whole grid keeps its
      // widths rather than have its words cut.
      QVariant kept_words = format.property(kWordWidthsProperty);
      if (!kept_words.isValid()) {
        std::vector<qreal> measured = TableWordWidths(doc, *table);
        if (measured.empty()) measured = designed_widths;
        kept_words = QVariant::fromValue(QList<qreal>(measured.begin(), measured.end()));
        format.setProperty(kWordWidthsProperty, kept_words);
      }
      const QList<qreal> words = kept_words.value<QList<qreal>>();
      wanted = FixedLengths(NarrowedWidths(designed_widths, std::vector<qreal>(words.begin(), words.end()), room));
    }
    // A table still wider than the room gets a frame as wide as its columns: in a narrower frame
    // Qt would measure all its cells once more with words broken anywhere, for nothing, as the
    // columns' widths are fixed.
    qreal wanted_total = 0;
    for (const QTextLength& length : wanted) wanted_total += length.rawValue();
    const QTextLength frame_width =
        wanted_total > room ? QTextLength(QTextLength::FixedLength, width - room + wanted_total) : QTextLength();
    if (wanted == format.columnWidthConstraints() && frame_width == format.width()) continue;
    if (!kept.isValid()) format.setProperty(kDesignedWidthsProperty, QVariant::fromValue(designed));
    format.setColumnWidthConstraints(wanted);
    if (wanted_total > room) {
      format.setWidth(frame_width);
    } else {
      format.clearProperty(QTextFormat::FrameWidth);
    }
    table->setFormat(format);
  }
  edit.endEditBlock();
}

void RestoreDesignedWidths(QTextTable& table) {
  QTextTableFormat format = table.format();
  const QVariant kept = format.property(kDesignedWidthsProperty);
  const bool joined = format.boolProperty(kJoinedWordsProperty);
  if (!kept.isValid() && !joined) return;
  if (kept.isValid()) format.setColumnWidthConstraints(kept.value<QList<QTextLength>>());
  format.clearProperty(kDesignedWidthsProperty);
  format.clearProperty(kWordWidthsProperty);
  format.clearProperty(kJoinedWordsProperty);
  format.clearProperty(QTextFormat::FrameWidth);
  table.setFormat(format);
  if (!joined) return;
  QTextDocument* doc = table.document();
  QTextCursor found(doc);
  found.setPosition(table.firstPosition());
  while (true) {
    found = doc->find(QString(kWordJoiner), found);
    if (found.isNull() || found.selectionEnd() > table.lastPosition()) break;
    if (found.charFormat().boolProperty(kAddedCharacterProperty)) found.removeSelectedText();
  }
}

namespace {

// The selection of a rendered document as the report holds it (see ReportMimeData).
std::unique_ptr<QTextDocument> ReportCopy(const QTextCursor& selection) {
  auto copy = std::make_unique<QTextDocument>();
  copy->setUndoRedoEnabled(false);
  QTextCursor cursor(copy.get());
  cursor.insertFragment(QTextDocumentFragment(selection));
  struct Run {
    int from;
    int to;
    bool drop;  // else: a run whose spacing the view changed
  };
  std::vector<Run> runs;
  for (QTextBlock block = copy->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat format = fragment.charFormat();
      const int from = fragment.position();
      const int to = from + fragment.length();
      if (format.boolProperty(kAddedCharacterProperty) || format.objectType() != QTextFormat::NoObject) {
        runs.push_back({from, to, true});
      } else if (format.hasProperty(QTextFormat::FontLetterSpacing)) {
        runs.push_back({from, to, false});
      }
    }
  }
  // From the end, so that the positions ahead stay as they were found.
  for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
    cursor.setPosition(run->from);
    cursor.setPosition(run->to, QTextCursor::KeepAnchor);
    if (run->drop) {
      cursor.removeSelectedText();
    } else {
      QTextCharFormat format = cursor.charFormat();
      format.clearProperty(QTextFormat::FontLetterSpacing);
      format.clearProperty(QTextFormat::FontLetterSpacingType);
      cursor.setCharFormat(format);
    }
  }
  return copy;
}

// A document's text, its paragraphs and table cells on lines of their own, every other character
// as it is.
QString PlainText(const QTextDocument& doc) {
  QString text = doc.toRawText();
  for (QChar& c : text) {
    // Paragraph and line ends, and the edges of tables.
    if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QChar(0xFDD0) || c == QChar(0xFDD1))
      c = QLatin1Char('\n');
  }
  return text;
}

// What a copy puts on the clipboard, in the formats of a text view's copy, each made when it is
// first asked for.
class CopiedText : public QMimeData {
 public:
  explicit CopiedText(std::unique_ptr<QTextDocument> copy) : copy_(std::move(copy)) {}
  QStringList formats() const override {
    if (copy_ == nullptr || copy_->isEmpty()) return QMimeData::formats();
    return {QStringLiteral("text/plain"), QStringLiteral("text/html"),
            QStringLiteral("application/vnd.oasis.opendocument.text")};
  }

 protected:
  QVariant retrieveData(const QString& type, QMetaType meta) const override {
    const_cast<CopiedText*>(this)->Make();
    return QMimeData::retrieveData(type, meta);
  }

 private:
  void Make() {
    if (copy_ == nullptr) return;
    const std::unique_ptr<QTextDocument> copy = std::move(copy_);
    if (copy->isEmpty()) return;
    setData(QStringLiteral("text/html"), QTextDocumentFragment(copy.get()).toHtml().toUtf8());
    QBuffer odf;
    if (QTextDocumentWriter(&odf, "ODF").write(copy.get()))
      setData(QStringLiteral("application/vnd.oasis.opendocument.text"), odf.data());
    setText(PlainText(*copy));
  }

  std::unique_ptr<QTextDocument> copy_;
};

}  // namespace

QMimeData* ReportMimeData(const QTextCursor& selection) { return new CopiedText(ReportCopy(selection)); }

int GridIndexOf(const QTextTable& table) {
  const QVariant index = table.format().property(kGridIndexProperty);
  return index.isValid() ? index.toInt() : -1;
}

qreal TableWidth(const QTextTable& table) {
  qreal sum = table.format().cellSpacing();
  for (const QTextLength& length : table.format().columnWidthConstraints()) {
    sum += length.rawValue() + table.format().cellSpacing();
  }
  return sum;
}

QUrl JumpUrl(int jump_id) { return QUrl(QStringLiteral("jump:%1").arg(jump_id)); }

std::optional<int> JumpIdFromUrl(const QUrl& url) {
  if (url.scheme() != QLatin1String("jump")) return std::nullopt;
  bool ok = false;
  const int id = url.path().toInt(&ok);
  if (!ok || id < 0) return std::nullopt;
  return id;
}

namespace {

QTextDocument* RenderContent(const RichDocument& doc, QObject* parent, bool on_screen);

}  // namespace

QTextDocument* RenderDocument(const RichDocument& doc, QObject* parent) {
  QTextDocument* out = RenderContent(doc, parent, true);
  // The layout is made only now, over the whole document: one made before the inserts would
  // follow every one of them. It lays nothing out while the page size is null, so that the
  // document is laid out once, at the width its user gives it.
  out->setPageSize(QSizeF(0, 0));
  HolderOf(out)->chart_handler = RegisterDocumentObjects(out);
  return out;
}

QTextDocument* RenderDocumentContent(const RichDocument& doc, QObject* parent) {
  return RenderContent(doc, parent, false);
}

namespace {

QTextDocument* RenderContent(const RichDocument& doc, QObject* parent, bool on_screen) {
  auto* out = new QTextDocument(parent);
  out->setUndoRedoEnabled(false);
  auto* holder = new RenderHolder(out);
  const TextStyleSheet& sheet = doc.Styles();
  QTextCursor cursor(out);
  cursor.beginEditBlock();
  // An item that opens a paragraph ends the one before; the document's first block and the
  // block that follows a table are empty and are used as they are.
  bool reuse_block = true;
  auto open_paragraph = [&](const DocumentItem& item, const QTextCharFormat& chars) {
    const QTextBlockFormat block = BlockFormat(sheet, item.paragraph_style);
    if (reuse_block) {
      cursor.setBlockFormat(block);
      cursor.setBlockCharFormat(chars);
      reuse_block = false;
    } else {
      cursor.insertBlock(block, chars);
    }
  };
  int jump_id = 0;
  for (int i = 0; i < doc.ItemCount(); ++i) {
    const DocumentItem& item = doc.Item(i);
    const bool is_jump = doc.IsJumpItem(i);
    const int this_jump = is_jump ? jump_id++ : -1;
    QTextCharFormat chars = item.kind == ItemKind::Text ? TextFormat(sheet, item.text_style)
                                                        : TextFormat(sheet, 0);
    const bool is_grid = item.kind == ItemKind::Control && item.grid;
    if (is_grid) {
      reuse_block = false;  // the table makes its own blocks
    } else if (item.kind == ItemKind::Rule || item.new_paragraph || reuse_block) {
      DocumentItem paragraph = item;
      if (item.kind == ItemKind::Rule) paragraph.paragraph_style = 0;
      open_paragraph(paragraph, chars);
    }
    for (const std::string& name : item.checkpoints) {
      holder->checkpoints.emplace(name, cursor.position());
    }
    if (!item.checkpoints.empty()) {
      // Checkpoints are named anchors on the item's first character.
      QStringList names;
      for (const std::string& name : item.checkpoints) names << platform::qt::FromUtf8(name);
      chars.setAnchor(true);
      chars.setAnchorNames(names);
      if (item.kind != ItemKind::Text || item.text.empty()) {
        InsertText(cursor, QString(), QString(QChar(0x200B)), chars);
        chars.setAnchorNames({});
        chars.setAnchor(false);
      }
    }
    switch (item.kind) {
      case ItemKind::Text: {
        if (is_jump) {
          chars.setAnchor(true);
          chars.setAnchorHref(JumpUrl(this_jump).toString());
        }
        // Inserted as text: nothing in it is read as markup.
        QString text = platform::qt::FromUtf8(item.text);
        text.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
        text.replace(QChar('\n'), QChar::LineSeparator);
        text.replace(QChar('\r'), QChar::LineSeparator);
        InsertText(cursor, text, platform::qt::BreakableText(text), chars);
        break;
      }
      case ItemKind::Rule: {
        cursor.insertText(QString(QChar::ObjectReplacementCharacter), RuleObject::Format(item.rule));
        break;
      }
      case ItemKind::Hotspot:
        break;  // the image lists are empty: nothing to show or click
      case ItemKind::Picture: {
        const Picture& picture = *item.picture;
        const QImage image = QImage::fromData(
            reinterpret_cast<const uchar*>(picture.bytes.data()), static_cast<int>(picture.bytes.size()), "JPEG");
        if (image.isNull()) break;
        const QUrl url(QStringLiteral("picture:%1").arg(i));
        out->addResource(QTextDocument::ImageResource, url, image);
        QTextImageFormat format;
        format.setName(url.toString());
        format.setWidth(image.width());
        format.setHeight(image.height());
        format.setVerticalAlignment(QTextCharFormat::AlignBaseline);
        cursor.insertImage(format);
        break;
      }
      case ItemKind::Control: {
        if (item.chart) {
          holder->charts.push_back(item.chart);
          cursor.insertText(QString(QChar::ObjectReplacementCharacter),
                            ChartObject::Format(item.chart.get()));
        } else if (item.grid) {
          InsertMeasuredGrid(cursor, *item.grid, static_cast<int>(holder->grids.size()), 0, holder->advances,
                             on_screen);
          holder->grids.push_back(item.grid);
          reuse_block = true;  // the empty block after the table
        }
        break;
      }
    }
  }
  for (const std::string& name : doc.CheckpointNames()) {
    holder->checkpoints.emplace(name, cursor.position());  // marked after the last item
  }
  cursor.endEditBlock();
  return out;
}

}  // namespace

std::vector<std::shared_ptr<const GridControl>> RenderedGrids(const QTextDocument* rendered) {
  const RenderHolder* holder = HolderOf(rendered);
  return holder ? holder->grids : std::vector<std::shared_ptr<const GridControl>>{};
}

ChartObject* ChartHandler(const QTextDocument* rendered) {
  const RenderHolder* holder = HolderOf(rendered);
  return holder ? holder->chart_handler : nullptr;
}

int CheckpointPosition(const QTextDocument* rendered, const std::string& name) {
  const RenderHolder* holder = HolderOf(rendered);
  if (holder == nullptr) return -1;
  auto it = holder->checkpoints.find(name);
  return it == holder->checkpoints.end() ? -1 : it->second;
}

qreal CheckpointY(QTextDocument* rendered, const std::string& name) {
  const int pos = CheckpointPosition(rendered, name);
  if (pos < 0) return -1;
  QTextBlock block = rendered->findBlock(pos);
  if (!block.isValid()) block = rendered->lastBlock();
  QAbstractTextDocumentLayout* layout = rendered->documentLayout();
  const QRectF rect = layout->blockBoundingRect(block);
  qreal y = rect.top();
  if (QTextLayout* text_layout = block.layout(); text_layout && text_layout->lineCount() > 0) {
    const QTextLine line = text_layout->lineForTextPosition(std::max(0, pos - block.position()));
    if (line.isValid()) y += line.y();
  }
  return y;
}

}  // namespace reportmodel::qt
