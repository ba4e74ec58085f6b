#include "platform/qt/pagebreaks.h"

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

#include "platform/qt/chartobject.h"

namespace platform::qt {

namespace {

// One item of the document's main flow: a paragraph or a table.
struct Unit {
  QTextBlock block;
  QTextTable* table = nullptr;
  bool heading = false;  // introduces what follows
  bool blank = false;    // blanks or a rule: goes with the heading before it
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
  if (!text) {
    unit.blank = true;
    return unit;
  }
  // A heading is short: a paragraph of more lines is text of its own, even when centred.
  const QTextLayout* layout = block.layout();
  unit.heading = !rule && (block.blockFormat().alignment() & Qt::AlignHCenter) && layout != nullptr &&
                 layout->lineCount() <= 2;
  return unit;
}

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

// The first line of a paragraph (a heading's start), or the first `lines` lines of it.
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

// Where a unit starts, and how far it must go on with it for what it holds to be readable.
Span Start(QAbstractTextDocumentLayout& layout, const Unit& unit) {
  return unit.table != nullptr ? RowsSpan(layout, *unit.table, 0) : LinesSpan(layout, unit.block, 1);
}

Span Kept(QAbstractTextDocumentLayout& layout, const Unit& unit) {
  return unit.table != nullptr ? RowsSpan(layout, *unit.table, 2) : LinesSpan(layout, unit.block, 2);
}

void SetBreakBefore(const Unit& unit, bool on) {
  const auto policy = on ? QTextFormat::PageBreak_AlwaysBefore : QTextFormat::PageBreak_Auto;
  if (unit.table != nullptr) {
    QTextTableFormat format = unit.table->format();
    format.setPageBreakPolicy(policy);
    unit.table->setFormat(format);
    return;
  }
  QTextBlockFormat format;
  format.setPageBreakPolicy(policy);
  QTextCursor(unit.block).mergeBlockFormat(format);
}

}  // namespace

void KeepHeadingsWithWhatFollows(QTextDocument& doc) {
  const qreal page_height = doc.pageSize().height();
  if (!(page_height > 0) || !std::isfinite(page_height)) return;
  QAbstractTextDocumentLayout& layout = *doc.documentLayout();
  layout.documentSize();  // the whole layout, paginated
  auto page_of = [page_height](qreal y) { return static_cast<int>(std::floor(y / page_height)); };

  const std::vector<Unit> units = FlowUnits(doc);
  size_t i = 0;
  while (i < units.size()) {
    const Unit& first = units[i];
    size_t last = i;
    if (first.heading) {
      while (last < units.size() && (units[last].heading || units[last].blank)) ++last;
      if (last == units.size()) break;  // nothing follows the heading
    } else if (first.table == nullptr) {
      ++i;
      continue;
    }
    auto together = [&] {
      return page_of(Start(layout, first).top) == page_of(Kept(layout, units[last]).bottom - 1);
    };
    if (!together()) {
      SetBreakBefore(first, true);
      layout.documentSize();  // what follows is laid out again
      // Taller than a page: a break would only leave a gap.
      if (!together()) {
        SetBreakBefore(first, false);
        layout.documentSize();
      }
    }
    i = last + 1;
  }
}

}  // namespace platform::qt
