/*
 * Turns a RichDocument into a QTextDocument by walking its items in order. Each item either opens
 * a paragraph or continues the current one. Text styles become character formats and grids become
 * tables, while charts and rules become object replacement characters that the handlers registered
 * at the end paint. A RenderHolder child of the output keeps the charts alive and records
 * checkpoint positions, and the lookup functions find it again by its object name. Jump items are
 * numbered in document order and link through "jump:" URLs that JumpIdFromUrl reads back.
 */
#include "platform/qt/documentrenderer.h"

#include <QAbstractTextDocumentLayout>
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "platform/qt/chartobject.h"

namespace platform::qt {

namespace {

// Color packs red in bits 16–23, green in 8–15 and blue in 0–7, so 0x336699 gives (0x33, 0x66,
// 0x99); the higher bits are ignored and the colour is opaque.
QColor ToQColor(Color c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

// Keeps the controls and checkpoint positions of one rendered document.
class RenderHolder : public QObject {
 public:
  // HolderOf finds the holder by this exact object name, so both places must use the same string.
  explicit RenderHolder(QObject* parent) : QObject(parent) { setObjectName("talveria-render"); }
  // The chart format carries only a raw pointer, which must outlive the document; these shared
  // pointers keep each chart alive as long as the holder, a child of the document.
  std::vector<std::shared_ptr<const Chart>> charts;
  // Maps a checkpoint name to a cursor position; emplace keeps the first position when a name
  // repeats.
  std::map<std::string, int> checkpoints;
  ChartObject* chart_handler = nullptr;
};

// The static_cast relies on no other child of the document having this name; the result is null
// for a null document or one RenderDocument did not make.
const RenderHolder* HolderOf(const QTextDocument* doc) {
  if (doc == nullptr) return nullptr;
  for (QObject* child : doc->children()) {
    if (child->objectName() == "talveria-render") return static_cast<const RenderHolder*>(child);
  }
  return nullptr;
}

QTextCharFormat TextFormat(const TextStyleSheet& sheet, int style_no) {
  QTextCharFormat format;
  // A style number out of range falls back to style 0, so the sheet must hold at least one text
  // style.
  if (style_no < 0 || style_no >= sheet.TextStyleCount()) style_no = 0;
  const TextStyle& style = sheet.TextStyleAt(style_no);
  QFont font(QString::fromStdString(style.font_name));
  // Sizes below 1 are clamped to 1, so a style size of 0 or less still gives a valid font.
  font.setPointSize(std::max(1, style.size));
  font.setBold(style.Bold());
  font.setItalic(style.Italic());
  font.setUnderline(style.Underline());
  font.setStrikeOut((style.font_style & kFontStrikeOut) != 0);
  format.setFont(font);
  format.setForeground(ToQColor(style.color));
  if (style.back_color) format.setBackground(ToQColor(*style.back_color));
  return format;
}

QTextBlockFormat BlockFormat(const TextStyleSheet& sheet, int paragraph_style) {
  QTextBlockFormat format;
  ParagraphAlignment alignment = ParagraphAlignment::Left;
  // A paragraph style out of range keeps the left alignment.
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

void InsertGrid(QTextCursor& cursor, const GridControl& g) {
  const int cols = g.grid.ColCount();
  const int rows = g.grid.RowCount();
  // A grid with no rows or no columns inserts nothing and leaves the cursor where it was.
  if (cols == 0 || rows == 0) return;
  QTextTableFormat table_format;
  table_format.setAlignment(Qt::AlignHCenter);
  table_format.setCellPadding(2);
  table_format.setCellSpacing(0);
  table_format.setBorder(1);
  table_format.setBorderBrush(QBrush(QColor(0xC0, 0xC0, 0xC0)));
  table_format.setBorderCollapse(true);
  QList<QTextLength> widths;
  for (int c = 0; c < cols; ++c) widths << QTextLength(QTextLength::FixedLength, g.ColWidth(c));
  table_format.setColumnWidthConstraints(widths);
  QTextTable* table = cursor.insertTable(rows, cols, table_format);
  const QColor heading(0xF0, 0xF0, 0xF0);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      QTextTableCell cell = table->cellAt(r, c);
      const CellLook& look = g.Look(c, r);
      QTextTableCellFormat cell_format;
      if (look.background) {
        cell_format.setBackground(ToQColor(*look.background));
      } else if (r < g.fixed_rows || c < g.fixed_cols) {
        cell_format.setBackground(heading);
      }
      cell.setFormat(cell_format);
      QTextCursor cell_cursor = cell.firstCursorPosition();
      QTextBlockFormat block;
      block.setAlignment(CellAlign(look.alignment));
      cell_cursor.setBlockFormat(block);
      QTextCharFormat text;
      QFont font("Arial");
      font.setPointSize(8);
      font.setBold(look.bold);
      text.setFont(font);
      text.setForeground(look.font_color ? ToQColor(*look.font_color) : QColor(Qt::black));
      // The grid's Cell takes the column first, while cellAt above takes the row first.
      cell_cursor.insertText(QString::fromStdString(g.grid.Cell(c, r)), text);
    }
  }
  // Leaves the cursor after the table, in the empty block that follows it, where the next item
  // goes.
  cursor.movePosition(QTextCursor::End);
}

}  // namespace

QUrl JumpUrl(int jump_id) { return QUrl(QStringLiteral("jump:%1").arg(jump_id)); }

// Reverses JumpUrl: "jump:7" gives 7, while another scheme, a non-number or a negative path gives
// nullopt.
std::optional<int> JumpIdFromUrl(const QUrl& url) {
  if (url.scheme() != QLatin1String("jump")) return std::nullopt;
  bool ok = false;
  const int id = url.path().toInt(&ok);
  if (!ok || id < 0) return std::nullopt;
  return id;
}

QTextDocument* RenderDocument(const RichDocument& doc, QObject* parent) {
  auto* out = new QTextDocument(parent);
  out->setUndoRedoEnabled(false);
  auto* holder = new RenderHolder(out);
  const TextStyleSheet& sheet = doc.Styles();
  QTextCursor cursor(out);
  cursor.beginEditBlock();
  // An item that opens a paragraph ends the one before; the document's first block and the
  // block that follows a table are empty and are used as they are.
  bool reuse_block = true;
  // While reuse_block is set, the current empty block takes the formats instead of a new block
  // being inserted, so the document never starts with a blank paragraph.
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
  // Only jump items are counted, so the third jump item gets id 2 whatever its item index.
  int jump_id = 0;
  for (int i = 0; i < doc.ItemCount(); ++i) {
    const DocumentItem& item = doc.Item(i);
    const bool is_jump = doc.IsJumpItem(i);
    const int this_jump = is_jump ? jump_id++ : -1;
    // Items other than text are inserted with the character format of style 0.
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
      // The position is taken before the item's content, so it points at the item's first
      // character.
      holder->checkpoints.emplace(name, cursor.position());
    }
    if (!item.checkpoints.empty()) {
      // Checkpoints are named anchors on the item's first character.
      QStringList names;
      for (const std::string& name : item.checkpoints) names << QString::fromStdString(name);
      chars.setAnchor(true);
      chars.setAnchorNames(names);
      // An item with no text of its own gets a zero-width space to carry the anchor; the anchor is
      // then cleared so that it does not spread to what follows.
      if (item.kind != ItemKind::Text || item.text.empty()) {
        cursor.insertText(QString(QChar(0x200B)), chars);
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
        QString text = QString::fromStdString(item.text);
        // "\r\n" is replaced first so that it becomes one line separator rather than two; line
        // separators break the line inside the paragraph without starting a new block.
        text.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
        text.replace(QChar('\n'), QChar::LineSeparator);
        text.replace(QChar('\r'), QChar::LineSeparator);
        cursor.insertText(text, chars);
        break;
      }
      case ItemKind::Rule: {
        // The rule's colour and width travel in the format's properties, where RuleObject reads
        // them.
        cursor.insertText(QString(QChar::ObjectReplacementCharacter), RuleObject::Format(item.rule));
        break;
      }
      case ItemKind::Hotspot:
        break;  // the image lists are empty: nothing to show or click
      case ItemKind::Picture: {
        const Picture& picture = *item.picture;
        // The bytes are decoded only as JPEG; when decoding fails the image is null and the
        // picture is skipped.
        const QImage image = QImage::fromData(
            reinterpret_cast<const uchar*>(picture.bytes.data()), static_cast<int>(picture.bytes.size()), "JPEG");
        if (image.isNull()) break;
        // The URL carries the item index, so each picture's resource name is unique within the
        // document.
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
          InsertGrid(cursor, *item.grid);
          // Sets reuse_block so that the next paragraph fills the empty block after the table
          // rather than adding another.
          reuse_block = true;  // the empty block after the table
        }
        break;
      }
    }
  }
  // Checkpoints of the whole document point past the last item's content.
  for (const std::string& name : doc.CheckpointNames()) {
    holder->checkpoints.emplace(name, cursor.position());  // marked after the last item
  }
  cursor.endEditBlock();
  // The layout is made only now, over the whole document: one made before the inserts would
  // follow every one of them.
  holder->chart_handler = RegisterDocumentObjects(out);
  return out;
}

// Returns null for a document that RenderDocument did not make.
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

// Returns -1 for an unknown checkpoint; otherwise it returns the block's top plus the y of the
// line that holds the position, so a checkpoint inside a wrapped paragraph gets the y of its own
// line.
qreal CheckpointY(QTextDocument* rendered, const std::string& name) {
  const int pos = CheckpointPosition(rendered, name);
  if (pos < 0) return -1;
  QTextBlock block = rendered->findBlock(pos);
  // A position at or past the end finds no valid block and falls back to the last block.
  if (!block.isValid()) block = rendered->lastBlock();
  QAbstractTextDocumentLayout* layout = rendered->documentLayout();
  const QRectF rect = layout->blockBoundingRect(block);
  qreal y = rect.top();
  if (QTextLayout* text_layout = block.layout(); text_layout && text_layout->lineCount() > 0) {
    // The offset within the block is clamped at 0 before the line is looked up.
    const QTextLine line = text_layout->lineForTextPosition(std::max(0, pos - block.position()));
    if (line.isValid()) y += line.y();
  }
  return y;
}

// Estimates the width from the model without any layout: charts, grids and pictures placed side by
// side add up within a paragraph, the sum resets at each new paragraph, and text adds nothing.
qreal WidestContent(const RichDocument& doc) {
  qreal widest = 0;
  qreal row = 0;
  for (const DocumentItem& item : doc.Items()) {
    if (item.new_paragraph) row = 0;
    if (item.kind == ItemKind::Control) {
      if (item.chart) row += item.chart->width;
      if (item.grid) {
        qreal w = 0;
        // Adds 5 to each column's width, so columns of 50 and 60 give 120, and the grid's own
        // width is used instead when it is larger.
        for (int c = 0; c < item.grid->grid.ColCount(); ++c) w += item.grid->ColWidth(c) + 5;
        row += std::max<qreal>(w, item.grid->width);
      }
    } else if (item.kind == ItemKind::Picture) {
      row += item.picture->width;
    }
    widest = std::max(widest, row);
  }
  // For example, a widest row of 300 gives 300 + 8 + 8 = 316.
  return widest + 2 * 4 + 8;  // the root frame's margins and a little air
}

}  // namespace platform::qt
