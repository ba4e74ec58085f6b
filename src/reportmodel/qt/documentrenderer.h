// Turns a RichDocument into a QTextDocument, built with QTextCursor before any view lays it out.
// Jump items (hotspots are invisible) become links "jump:<id>" with the document's jump numbers;
// checkpoints become named anchors; pictures, grids (as tables), charts and rules follow the
// items' paragraphs. Every text goes in as plain text: nothing a cell or a paragraph holds is
// read as markup, so it never becomes a link or an image.
#pragma once

#include <QString>
#include <QUrl>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "reportmodel/richdocument.h"

class QMimeData;
class QTextCursor;
class QTextDocument;
class QTextTable;
class QObject;

namespace reportmodel::qt {

class ChartObject;

// A new QTextDocument (owned by `parent`) showing `doc` on screen. The controls it shows are kept
// alive by the QTextDocument itself. A picture that cannot be decoded is left out. Nothing is
// laid out until a width is given (setTextWidth, setPageSize, or a view's setDocument). In its
// grids' cells a word joiner (U+2060, drawn as nothing) stands wherever Qt would otherwise break
// a line inside a word, after a hyphen or a slash.
QTextDocument* RenderDocument(const reportmodel::RichDocument& doc, QObject* parent = nullptr);
// The same content with no layout and no handlers for charts and rules yet, for a caller that
// changes it before it lays it out (printing).
QTextDocument* RenderDocumentContent(const reportmodel::RichDocument& doc, QObject* parent = nullptr);

// The chart handler of a rendered document, or nullptr.
ChartObject* ChartHandler(const QTextDocument* rendered);

QUrl JumpUrl(int jump_id);
// The jump number of a clicked link, or nullopt for any other address.
std::optional<int> JumpIdFromUrl(const QUrl& url);

// The text position of a checkpoint in a rendered document, or -1.
int CheckpointPosition(const QTextDocument* rendered, const std::string& name);
// Its vertical position in the laid-out document (layout happens on demand), or -1.
qreal CheckpointY(QTextDocument* rendered, const std::string& name);

// The grids of a rendered document, in order; a table the renderer made from one of them
// carries its index (GridIndexOf), in copies of the document too.
std::vector<std::shared_ptr<const reportmodel::GridControl>> RenderedGrids(const QTextDocument* rendered);
int GridIndexOf(const QTextTable& table);
// The width in pixels a table takes with its column widths.
qreal TableWidth(const QTextTable& table);

// A view's width for the tables of a rendered document. A grid's table wider than `width` gives
// up the room its columns have beyond their longest words (in the cells' own fonts), each column
// by its share of that room, so that no word breaks inside; a table whose longest words do not
// fit side by side stays at their widths, wider than `width`. One that fits again gets back the
// widths it was made with. Text positions stay as they are.
void FitTablesToWidth(QTextDocument& doc, qreal width);
// The line width the widest of a rendered document's grid tables takes at its designed widths
// (nothing to measure), and the least at which every one shows its longest words side by side
// (each word measured): no table is narrowed below the second (FitTablesToWidth).
qreal DesignedTablesWidth(const QTextDocument& doc);
qreal WholeWordsWidth(const QTextDocument& doc);
// `table` as it was made, where a view changed it (for a print of the document): its designed
// widths, and its cells without the word joiners a view's table holds (see RenderDocument).
void RestoreDesignedWidths(QTextTable& table);

// What a copy of the selection of a rendered document puts on the clipboard (a new object for
// the caller), as plain text, HTML and an OpenDocument text, as a text view's copy does: the
// report's own characters, without those the renderer put in for the screen (word joiners,
// zero-width spaces) and without objects, which have no text (charts, rules, pictures), its
// letters at their own spacing.
QMimeData* ReportMimeData(const QTextCursor& selection);

// Inserts `grid` at the cursor as a table (the renderer's look, `grid_index` as its index) and
// leaves the cursor in the block after it. Each column is at least as wide as its longest word,
// and the heading rows repeat on every page the table runs onto. A grid wider than `max_width`
// (> 0) gets narrower columns, then is cut into parts of whole columns that each repeat the
// heading columns; its font keeps its size.
void InsertGrid(QTextCursor& cursor, const reportmodel::GridControl& grid, int grid_index, qreal max_width = 0);

}  // namespace reportmodel::qt
