#include "reportmodel/qt/pagebreaks.h"

#include <QAbstractTextDocumentLayout>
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
  bool centred_text = false;  // a heading when it is short
  bool blank = false;         // blanks or a rule: goes with the heading before it
};

// The vertical extent of a piece of the flow, in document coordinates (pages stacked).
struct Span {
  qreal top = 0;
  qreal bottom = 0;
};

bool IsBlankCharacter(QChar c) {
  return c.isSpace() || c == QChar(0x200B) || c == QChar::LineSeparator || c == QChar::Nbsp;
}

Unit Classify(const QTextBlock& block) {
  Unit unit;
  unit.block = block;
  bool text = false;
  bool rule = false;
  bool other_object = false;
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    const QTextCharFormat format = fragment.charFormat();
    if (format.isImageFormat()) {
      other_object = true;
    } else if (format.objectType() != QTextFormat::NoObject) {
      (format.objectType() == kRuleObjectType ? rule : other_object) = true;
    } else {
      const QString piece = fragment.text();
      text = text || std::any_of(piece.begin(), piece.end(), [](QChar c) { return !IsBlankCharacter(c); });
    }
  }
  if (other_object) return unit;
  unit.blank = !text;
  unit.centred_text = text && !rule && (block.blockFormat().alignment() & Qt::AlignHCenter);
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

// A heading is short: a centred paragraph of more lines is text of its own.
bool IsHeading(QAbstractTextDocumentLayout& layout, const Unit& unit) {
  if (!unit.centred_text) return false;
  layout.blockBoundingRect(unit.block);  // lays it out
  return unit.block.layout()->lineCount() <= 2;
}

// Where a unit starts, and how far it must go on with it for what it holds to be readable.
Span Start(QAbstractTextDocumentLayout& layout, const Unit& unit) {
  return unit.table != nullptr ? RowsSpan(layout, *unit.table, 0) : LinesSpan(layout, unit.block, 1);
}

Span Kept(QAbstractTextDocumentLayout& layout, const Unit& unit) {
  return unit.table != nullptr ? RowsSpan(layout, *unit.table, 2) : LinesSpan(layout, unit.block, 2);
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

void KeepHeadingsWithWhatFollows(QTextDocument& doc, const std::function<void(int position)>& settled) {
  const qreal page_height = doc.pageSize().height();
  auto settle = [&](int position) {
    if (settled) settled(position);
  };
  if (!(page_height > 0) || !std::isfinite(page_height)) return settle(doc.characterCount());
  // The pages are looked at from the top down and laid out only as far as they are looked at,
  // so that a break lays out again only the little that was laid out after it.
  QAbstractTextDocumentLayout& layout = *doc.documentLayout();
  auto page_of = [page_height](qreal y) { return static_cast<int>(std::floor(y / page_height)); };

  const std::vector<Unit> units = FlowUnits(doc);
  size_t i = 0;
  while (i < units.size()) {
    const Unit& first = units[i];
    // A break goes before this unit or a later one: what lies before it stays where it is.
    settle(first.table != nullptr ? first.table->firstPosition() - 1 : first.block.position());
    size_t last = i;
    if (IsHeading(layout, first)) {
      while (last < units.size() && (units[last].blank || IsHeading(layout, units[last]))) ++last;
      if (last == units.size()) break;  // nothing follows the heading
    } else if (first.table == nullptr) {
      ++i;
      continue;
    }
    auto together = [&] {
      return page_of(Start(layout, first).top) == page_of(Kept(layout, units[last]).bottom - 1);
    };
    if (!together()) {
      SetBreakBefore(doc, first, true);
      // Taller than a page: a break would only leave a gap.
      if (!together()) SetBreakBefore(doc, first, false);
    }
    i = last + 1;
  }
  settle(doc.characterCount());
}

}  // namespace reportmodel::qt
