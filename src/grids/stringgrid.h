// A table of text cells addressed by column, then row; row 0 and column 0 usually hold headings.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "grids/color.h"

namespace grids {

class StringGrid {
 public:
  static constexpr int kMaxSide = 10000;

  StringGrid() = default;
  StringGrid(int cols, int rows) { Resize(cols, rows); }

  int ColCount() const { return cols_; }
  int RowCount() const { return rows_; }
  void SetColCount(int cols) { Resize(cols, rows_); }
  void SetRowCount(int rows) { Resize(cols_, rows); }
  // Keeps the cells that still fit; new cells are empty. Throws std::length_error past kMaxSide.
  void Resize(int cols, int rows);

  // Reading outside the grid gives an empty text; writing outside it throws std::out_of_range.
  const std::string& Cell(int col, int row) const;
  void SetCell(int col, int row, std::string text);
  // Clears every cell, keeping the size.
  void Clear();

  // Sorts the rows below the heading row by one column with the program's one comparator:
  // empty cells first, then cells that read as numbers (by value), then other text (by code
  // point). Stable; descending reverses the order and stays stable. Row colours move with rows.
  void SortRowsByColumn(int col, bool ascending);
  // The same order as row numbers, the grid left as it stands: a chart or table that shows rows
  // sorted walks this order rather than reordering a grid that others read. Ties keep the order
  // of `rows` (by default the rows below the heading row as they stand). Each cell is read once.
  std::vector<int> SortedRows(int col, bool ascending) const;
  std::vector<int> SortedRows(int col, bool ascending, std::vector<int> rows) const;

  std::optional<Color> RowColor(int row) const;
  void SetRowColor(int row, std::optional<Color> color);

  // The first row >= `from_row` whose cell in `col` equals `key` (compared after trimming
  // blanks), or -1.
  int FindRow(int col, const std::string& key, int from_row = 1) const;

  bool operator==(const StringGrid&) const = default;

 private:
  int cols_ = 0;
  int rows_ = 0;
  std::vector<std::string> cells_;  // row-major
  std::vector<std::optional<Color>> row_colors_;
};

// The row comparator: negative, zero or positive like strcmp.
int CompareCells(const std::string& a, const std::string& b);

}  // namespace grids
