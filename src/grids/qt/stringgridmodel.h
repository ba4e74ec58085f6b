// Shows a grids::StringGrid in a QTableView. The owning window may give per-cell colours and
// alignment; row 0 and column 0 are drawn as fixed headings.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <functional>
#include <optional>

#include "grids/stringgrid.h"

class QTableView;

namespace grids::qt {

class StringGridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  using CellColor = std::function<std::optional<QColor>(int col, int row)>;
  using CellAlignment = std::function<std::optional<Qt::Alignment>(int col, int row)>;

  explicit StringGridModel(grids::StringGrid& grid, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  void SetCellColor(CellColor fn) { cell_color_ = std::move(fn); }
  void SetCellAlignment(CellAlignment fn) { cell_alignment_ = std::move(fn); }
  // Call after the grid changed behind the model's back.
  void Refresh();

 private:
  grids::StringGrid& grid_;
  CellColor cell_color_;
  CellAlignment cell_alignment_;
};

// A table view set up like the program's grids: headings hidden (row 0 / column 0 are cells),
// fixed heading row and column drawn in the button colour.
QTableView* CreateGridView(StringGridModel* model, QWidget* parent);

}  // namespace grids::qt
