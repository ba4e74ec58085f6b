// Paints a tree of graphics items straight into a painter, without a scene: children in their
// stacking order (those behind their parent first), hidden items and empty texts left out, and
// the children of an item that clips them clipped once, to its bounding rectangle. A scene's
// render instead saves the painter around every item and clips every item to its parent's
// shape, which a recorded picture repeats item by item on every replay.
#pragma once

class QGraphicsItem;
class QPainter;

namespace charts::qt {

void PaintItemTree(QPainter* painter, QGraphicsItem* root);

}  // namespace charts::qt
