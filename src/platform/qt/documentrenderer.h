// Turns a RichDocument into a QTextDocument, built with QTextCursor before any view lays it out.
// Jump items (hotspots are invisible) become links "jump:<id>" with the document's jump numbers;
// checkpoints become named anchors; pictures, grids (as tables), charts and rules follow the
// items' paragraphs.
#pragma once

#include <QString>
#include <QUrl>
#include <optional>
#include <string>

#include "platform/richdocument.h"

class QTextDocument;
class QObject;

namespace platform::qt {

class ChartObject;

// A new QTextDocument (owned by `parent`) showing `doc`. The controls it shows are kept alive by
// the QTextDocument itself. A picture that cannot be decoded is left out.
QTextDocument* RenderDocument(const RichDocument& doc, QObject* parent = nullptr);

// The chart handler of a rendered document, or nullptr.
ChartObject* ChartHandler(const QTextDocument* rendered);

QUrl JumpUrl(int jump_id);
// The jump number of a clicked link, or nullopt for any other address.
std::optional<int> JumpIdFromUrl(const QUrl& url);

// The text position of a checkpoint in a rendered document, or -1.
int CheckpointPosition(const QTextDocument* rendered, const std::string& name);
// Its vertical position in the laid-out document (layout happens on demand), or -1.
qreal CheckpointY(QTextDocument* rendered, const std::string& name);

// The widest row of controls (and the document's margins) in pixels: a page narrower than this
// would cut them.
qreal WidestContent(const RichDocument& doc);

}  // namespace platform::qt
