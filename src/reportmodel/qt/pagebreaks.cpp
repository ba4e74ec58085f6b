#include "reportmodel/qt/pagebreaks.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <vector>

#include "reportmodel/qt/chartobject.h"

namespace reportmodel::qt {

namespace {

// One item of the document's main flow: a paragraph or a table.
struct Unit {
  QTextBlock block;
  QTextTable* table = nullptr;
  bool title = false;         // centred or numbered: a heading when it is short
  bool bold = false;          // in bold to its end: a heading above text that is not
  bool text = false;          // text alone, neither blank nor holding a rule or an object
  bool blank = false;         // blanks or a rule: goes with the heading before it
  int run_in_end = -1;        // where a title run into the paragraph's first line ends, or -1
  int object_at = -1;         // where its first chart or picture stands in it, or -1
};

// How many lines of text go with what introduces them (a heading, a run-in title).
constexpr int kLinesKept = 2;
// A title in capitals has at least this many letters ("ИТОГ."), so that an initial is none.
constexpr int kTitleLetters = 3;

// The vertical extent of a piece of the flow, in document coordinates (pages stacked).
struct Span {
  qreal top = 0;
  qreal bottom = 0;
};

bool IsBlankCharacter(QChar c) {
  return c.isSpace() || c == QChar(0x200B) || c == QChar::LineSeparator || c == QChar::Nbsp;
}

bool IsBold(const QTextCharFormat& format) { return format.fontWeight() >= QFont::DemiBold; }

bool HasText(const QString& piece) {
  return std::any_of(piece.begin(), piece.end(), [](QChar c) { return !IsBlankCharacter(c); });
}

// A title run into a paragraph, as reports set one: the paragraph opens in bold and goes on in
// a face that is not, or it opens with a sentence in capitals closed by a full stop, a colon or
// an exclamation mark ("ДОМАШНЯЯ ЗАГРУЖЕННОСТЬ УЧАЩИХСЯ В ЦЕЛОМ. В настоящих ..."). Where the
// title ends, as a position in the block; -1 when the paragraph has none or nothing follows it.
int RunInTitleEnd(const QTextBlock& block) {
  bool opened_bold = false;
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    if (fragment.charFormat().objectType() != QTextFormat::NoObject || fragment.charFormat().isImageFormat())
      return -1;
    if (!HasText(fragment.text())) continue;
    const bool bold = IsBold(fragment.charFormat());
    if (!opened_bold && !bold) break;  // not bold: perhaps capitals
    if (!bold) return fragment.position() - block.position();
    opened_bold = true;
  }
  if (opened_bold) return -1;  // bold to the end: no text follows the title

  const QString text = block.text();
  int at = 0;
  while (at < text.size() && IsBlankCharacter(text[at])) ++at;
  int letters = 0;
  for (; at < text.size(); ++at) {
    const QChar c = text[at];
    if (c.isLower()) return -1;
    if (c.isLetter()) ++letters;
    const bool closing = c == '.' || c == ':' || c == '!';
    if (closing && (at + 1 == text.size() || IsBlankCharacter(text[at + 1]))) break;
  }
  if (at >= text.size() || letters < kTitleLetters) return -1;
  const int end = at + 1;
  return HasText(text.mid(end)) ? end : -1;
}

// A numbered title: a section's number and its name in capitals ("5.2 КРАТКАЯ ХАРАКТЕРИСТИКА
// КАЧЕСТВА ОБРАЗОВАНИЯ.", "4.8 ПОВЫШЕНИЕ ..."); a numbered line of a list has small letters.
bool IsNumberedTitle(const QString& text) {
  int at = 0;
  while (at < text.size() && IsBlankCharacter(text[at])) ++at;
  const int number = at;
  while (at < text.size() && (text[at].isDigit() || text[at] == '.')) ++at;
  if (at == number || !text[number].isDigit()) return false;
  int letters = 0;
  for (; at < text.size(); ++at) {
    if (text[at].isLower()) return false;
    if (text[at].isLetter()) ++letters;
  }
  return letters >= kTitleLetters;
}

Unit Classify(const QTextBlock& block) {
  Unit unit;
  unit.block = block;
  bool text = false;
  bool rule = false;
  bool other_object = false;
  bool all_bold = true;
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    const QTextCharFormat format = fragment.charFormat();
    if (format.isImageFormat()) {
      other_object = true;
    } else if (format.objectType() != QTextFormat::NoObject) {
      (format.objectType() == kRuleObjectType ? rule : other_object) = true;
    } else if (HasText(fragment.text())) {
      text = true;
      all_bold = all_bold && IsBold(format);
    }
    if (other_object && unit.object_at < 0) unit.object_at = fragment.position() - block.position();
  }
  if (other_object) return unit;
  unit.blank = !text;
  unit.text = text && !rule;
  unit.title = unit.text && ((block.blockFormat().alignment() & Qt::AlignHCenter) || IsNumberedTitle(block.text()));
  unit.bold = unit.text && all_bold;
  if (unit.text && !unit.title) unit.run_in_end = RunInTitleEnd(block);
  return unit;
}

// Made without laying anything out.
std::vector<Unit> FlowUnits(const QTextDocument& doc) {
  std::vector<Unit> units;
  for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it) {
    if (auto* table = qobject_cast<QTextTable*>(it.currentFrame())) {
      Unit unit;
      unit.table = table;
      units.push_back(unit);
    } else if (it.currentBlock().isValid()) {
      units.push_back(Classify(it.currentBlock()));
    }
  }
  return units;
}

// The first `lines` lines of a paragraph. Asking for the block's place lays the document out as
// far as it.
Span LinesSpan(QAbstractTextDocumentLayout& layout, const QTextBlock& block, int lines) {
  const QRectF rect = layout.blockBoundingRect(block);
  const QTextLayout* text = block.layout();
  if (text == nullptr || text->lineCount() == 0) return {rect.top(), rect.bottom()};
  const QTextLine first = text->lineAt(0);
  const QTextLine last = text->lineAt(std::min(lines, text->lineCount()) - 1);
  return {rect.top() + first.y(), rect.top() + last.y() + last.height()};
}

// A table's first row, or its heading rows and first `body_rows` rows below them.
Span RowsSpan(QAbstractTextDocumentLayout& layout, QTextTable& table, int body_rows) {
  const int heads = std::max(0, table.format().headerRowCount());
  const int last_row = std::min(table.rows(), heads + body_rows) - 1;
  auto row_rect = [&](int row) {
    return layout.blockBoundingRect(table.cellAt(row, 0).firstCursorPosition().block());
  };
  const qreal padding = table.format().cellPadding() + table.format().cellSpacing();
  return {row_rect(0).top() - padding, row_rect(std::max(0, last_row)).bottom() + padding};
}

int LineCount(QAbstractTextDocumentLayout& layout, const QTextBlock& block) {
  layout.blockBoundingRect(block);  // lays it out
  return block.layout()->lineCount();
}

// The first unit after the one at `at` that is no blank or rule; nullptr at the end.
const Unit* NextShown(const std::vector<Unit>& units, size_t at) {
  for (size_t next = at + 1; next < units.size(); ++next)
    if (!units[next].blank) return &units[next];
  return nullptr;
}

// A heading is short: a title (centred or numbered), a paragraph in bold to its end above one
// that is not (where the text itself is bold, as in the class report, bold heads nothing), or
// the paragraph that leads in to a table. One of more lines is text of its own.
bool IsHeading(QAbstractTextDocumentLayout& layout, const std::vector<Unit>& units, size_t at) {
  const Unit& unit = units[at];
  if (!unit.text) return false;
  const Unit* next = NextShown(units, at);
  const bool leads_in = next != nullptr && next->table != nullptr;
  const bool bold_title = unit.bold && next != nullptr && next->text && !next->bold;
  if (!unit.title && !bold_title && !leads_in) return false;
  return LineCount(layout, unit.block) <= kHeadingLines;
}

// The lines a paragraph keeps together: its run-in title and the lines after it; its first
// lines as far as its first chart or picture (a line holding a chart can be as tall as a page);
// or its first lines.
int LinesKept(QAbstractTextDocumentLayout& layout, const Unit& unit) {
  if (unit.object_at >= 0) {
    layout.blockBoundingRect(unit.block);  // lays it out
    const QTextLine line = unit.block.layout()->lineForTextPosition(unit.object_at);
    return std::min(kLinesKept, line.isValid() ? line.lineNumber() + 1 : kLinesKept);
  }
  if (unit.run_in_end < 0) return kLinesKept;
  layout.blockBoundingRect(unit.block);  // lays it out
  const QTextLine last_of_title = unit.block.layout()->lineForTextPosition(std::max(0, unit.run_in_end - 1));
  return (last_of_title.isValid() ? last_of_title.lineNumber() + 1 : 1) + kLinesKept;
}

// Where a unit starts, and how far it must go on with it for what it holds to be readable.
Span Start(QAbstractTextDocumentLayout& layout, const Unit& unit) {
  return unit.table != nullptr ? RowsSpan(layout, *unit.table, 0) : LinesSpan(layout, unit.block, 1);
}

Span Kept(QAbstractTextDocumentLayout& layout, const Unit& unit) {
  return unit.table != nullptr ? RowsSpan(layout, *unit.table, kLinesKept)
                               : LinesSpan(layout, unit.block, LinesKept(layout, unit));
}

// What a heading keeps with it, from the unit at `from` on: the first two lines of its text,
// counted over short paragraphs (a list's lines) and the blanks between them, or as far as the
// first rows of a table, a chart or a picture, or a run-in title's lines, that comes first.
Span KeptUnderHeading(QAbstractTextDocumentLayout& layout, const std::vector<Unit>& units, size_t from) {
  Span kept = Start(layout, units[from]);
  int lines = 0;
  for (size_t at = from; at < units.size() && lines < kLinesKept; ++at) {
    const Unit& unit = units[at];
    if (unit.blank) continue;
    if (at > from && IsHeading(layout, units, at)) break;  // it heads what follows it
    if (!unit.text || unit.run_in_end >= 0) {
      kept.bottom = Kept(layout, unit).bottom;  // a table's first rows, a chart, a run-in title
      break;
    }
    const int taken = std::min(kLinesKept - lines, LineCount(layout, unit.block));
    kept.bottom = LinesSpan(layout, unit.block, taken).bottom;
    lines += taken;
  }
  return kept;
}

// Sets or clears a page break before `unit`. The document is marked changed from there to its
// end in the same step: Qt lays a paginated document out in steps, and a change that its layout
// runs past leaves what it has not laid out yet without height (and out of print).
void SetBreakBefore(QTextDocument& doc, const Unit& unit, bool on) {
  const auto policy = on ? QTextFormat::PageBreak_AlwaysBefore : QTextFormat::PageBreak_Auto;
  QTextCursor edit(&doc);
  edit.beginEditBlock();
  int from = 0;
  if (unit.table != nullptr) {
    QTextTableFormat format = unit.table->format();
    format.setPageBreakPolicy(policy);
    unit.table->setFormat(format);
    from = unit.table->firstPosition() - 1;
  } else {
    QTextBlockFormat format;
    format.setPageBreakPolicy(policy);
    QTextCursor(unit.block).mergeBlockFormat(format);
    from = unit.block.position();
  }
  doc.markContentsDirty(from, doc.characterCount() - from);
  edit.endEditBlock();
}

}  // namespace

void KeepHeadingsWithWhatFollows(QTextDocument& doc) {
  const qreal page_height = doc.pageSize().height();
  if (!(page_height > 0) || !std::isfinite(page_height)) return;
  // The pages are looked at from the top down and laid out only as far as they are looked at,
  // so that a break lays out again only the little that was laid out after it.
  QAbstractTextDocumentLayout& layout = *doc.documentLayout();
  auto page_of = [page_height](qreal y) { return static_cast<int>(std::floor(y / page_height)); };

  const std::vector<Unit> units = FlowUnits(doc);
  size_t i = 0;
  while (i < units.size()) {
    const Unit& first = units[i];
    size_t last = i;
    bool heading = false;
    if (IsHeading(layout, units, i)) {
      // The headings, blanks and rules under it go with it.
      while (last < units.size() && (units[last].blank || IsHeading(layout, units, last))) ++last;
      if (last == units.size()) break;  // nothing follows the heading
      heading = true;
    } else if (first.table == nullptr && first.run_in_end < 0) {
      ++i;
      continue;
    }
    auto together = [&] {
      const Span kept = heading ? KeptUnderHeading(layout, units, last) : Kept(layout, units[last]);
      return page_of(Start(layout, first).top) == page_of(kept.bottom - 1);
    };
    if (!together()) {
      SetBreakBefore(doc, first, true);
      // Taller than a page: a break would only leave a gap.
      if (!together()) SetBreakBefore(doc, first, false);
    }
    i = last + 1;
  }
}

}  // namespace reportmodel::qt
