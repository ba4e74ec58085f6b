/*
 * A Qt table model that exposes a StringGrid to a QTableView, reading cell text, background and
 * alignment from the grid on each request. Background and alignment first ask the optional
 * per-cell callbacks, then fall back to heading colours and the grid's row colours. Refresh
 * signals a full reset after the grid has been changed in place. CreateGridView makes the
 * read-only view that goes with the model.
 */
#include "grids/qt/stringgridmodel.h"

#include <QHeaderView>
#include <QPalette>
#include <QTableView>

#include "platform/qt/plaintext.h"

namespace grids::qt {

using grids::StringGrid;

StringGridModel::StringGridModel(StringGrid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {}

// A valid parent would mean a child level, which a flat table does not have, so it gets zero rows
// and columns.
int StringGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_.RowCount(); }
int StringGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_.ColCount(); }

QVariant StringGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int col = index.column();
  const int row = index.row();
  switch (role) {
    case Qt::DisplayRole:
      // The view's delegate draws the display text as plain text. Cells are never offered as
      // tool tips, which Qt would read as rich text.
      return platform::qt::FromUtf8(grid_.Cell(col, row));
    case Qt::BackgroundRole: {
      if (cell_color_) {
        if (auto c = cell_color_(col, row)) return *c;
      }
      // Row 0 and column 0 are the grid's own heading cells, so they take the button colour unless
      // a callback chose another.
      if (row == 0 || col == 0) return QPalette().color(QPalette::Button);
      if (auto rc = grid_.RowColor(row)) return QColor::fromRgb(static_cast<QRgb>(*rc));
      return {};
    }
    case Qt::TextAlignmentRole:
      if (cell_alignment_) {
        if (auto a = cell_alignment_(col, row)) return QVariant::fromValue(static_cast<int>(*a));
      }
      return {};
    default:
      return {};
  }
}

void StringGridModel::Refresh() {
  beginResetModel();
  endResetModel();
}

QTableView* CreateGridView(StringGridModel* model, QWidget* parent) {
  auto* view = new QTableView(parent);
  view->setModel(model);
  // Qt's headers are hidden because row 0 and column 0 of the grid already serve as headings.
  view->horizontalHeader()->hide();
  view->verticalHeader()->hide();
  view->verticalHeader()->setDefaultSectionSize(22);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return view;
}

}  // namespace grids::qt
