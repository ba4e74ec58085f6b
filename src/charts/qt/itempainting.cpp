#include "charts/qt/itempainting.h"

#include <QGraphicsItem>
#include <QGraphicsTextItem>
#include <QTextDocument>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace charts::qt {

namespace {

bool Behind(const QGraphicsItem* child) {
  return child->zValue() < 0 || (child->flags() & QGraphicsItem::ItemStacksBehindParent);
}

// `base` maps the root's coordinates to the painter's.
void PaintItem(QPainter* painter, QGraphicsItem* item, const QTransform& base) {
  if (!item->isVisible()) return;
  // An empty text draws nothing, though its item would clip the painter to its box first.
  if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item); text && text->document()->isEmpty()) return;
  const QList<QGraphicsItem*> children = item->childItems();  // in stacking order
  const bool clips = item->flags() & QGraphicsItem::ItemClipsChildrenToShape;
  const QTransform transform = item->sceneTransform() * base;
  if (clips) {
    painter->save();
    painter->setWorldTransform(transform);
    painter->setClipRect(item->boundingRect(), Qt::IntersectClip);
  }
  for (QGraphicsItem* child : children) {
    if (Behind(child)) PaintItem(painter, child, base);
  }
  painter->setWorldTransform(transform);
  painter->setOpacity(item->effectiveOpacity());
  QStyleOptionGraphicsItem option;
  option.exposedRect = item->boundingRect();
  option.rect = option.exposedRect.toAlignedRect();
  item->paint(painter, &option, nullptr);
  for (QGraphicsItem* child : children) {
    if (!Behind(child)) PaintItem(painter, child, base);
  }
  if (clips) painter->restore();
}

}  // namespace

void PaintItemTree(QPainter* painter, QGraphicsItem* root) {
  painter->save();
  const QTransform base = painter->worldTransform();  // a copy: the painter's own changes as items are painted
  PaintItem(painter, root, base);
  painter->restore();
}

}  // namespace charts::qt
