/*
 * Stores text cells in one row-major vector beside a per-row optional colour, and orders rows with
 * a single three-tier comparator. Resize rebuilds the vector and keeps the overlapping top-left
 * block; Cell reads forgivingly, while SetCell and SetRowColor throw outside the grid. SortedRows
 * computes a permutation of row numbers from keys read once per row, and SortRowsByColumn applies
 * that permutation to cells and colours alike, leaving row 0 in place. FindRow is a linear scan
 * with blank-trimmed equality.
 */
#include "grids/stringgrid.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <utility>

#include "platform/numbertext.h"

namespace grids {

using platform::TryParseReal;
using platform::TrimBlanks;
namespace {

// Cell returns this by reference for reads outside the grid, so it is a namespace-level object
// that outlives every call.
const std::string kEmpty;

// A cell as the comparator sees it, read once.
struct CellKey {
  int rank = 0;  // 0: empty, 1: number, 2: other text
  long double number = 0;
  const std::string* text = nullptr;
};

// Examples: "" gives rank 0; a text TryParseReal accepts, such as "3.5", gives rank 1 with number
// 3.5; "abc" gives rank 2. The key points into the caller's string, so it is valid only while that
// string lives.
CellKey KeyOf(const std::string& text) {
  CellKey key;
  key.text = &text;
  if (text.empty()) return key;
  key.rank = TryParseReal(text, key.number) ? 1 : 2;
  return key;
}

int CompareKeys(const CellKey& a, const CellKey& b) {
  if (a.rank != b.rank) return a.rank < b.rank ? -1 : 1;
  // Numbers compare by value, so "9" sorts before "10"; equal values give 0, which lets the stable
  // sort keep their order.
  if (a.rank == 1) return a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
  const int c = a.text->compare(*b.text);  // UTF-8 byte order is code point order
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace

int CompareCells(const std::string& a, const std::string& b) { return CompareKeys(KeyOf(a), KeyOf(b)); }

void StringGrid::Resize(int cols, int rows) {
  if (cols < 0 || rows < 0 || cols > kMaxSide || rows > kMaxSide)
    throw std::length_error("grid size out of range: " + std::to_string(cols) + " x " + std::to_string(rows));
  // The overlap is moved into a fresh buffer with the index recomputed for each width. For
  // example, going from 3×2 to 2×3 moves cell (1,1) from old index 1*3+1=4 to new index 1*2+1=3.
  std::vector<std::string> cells(static_cast<size_t>(cols) * static_cast<size_t>(rows));
  for (int r = 0; r < std::min(rows, rows_); ++r)
    for (int c = 0; c < std::min(cols, cols_); ++c)
      cells[static_cast<size_t>(r) * cols + c] = std::move(cells_[static_cast<size_t>(r) * cols_ + c]);
  cells_ = std::move(cells);
  // Kept rows keep their colours and new rows get none.
  row_colors_.resize(static_cast<size_t>(rows));
  cols_ = cols;
  rows_ = rows;
}

const std::string& StringGrid::Cell(int col, int row) const {
  if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return kEmpty;
  return cells_[static_cast<size_t>(row) * cols_ + col];
}

void StringGrid::SetCell(int col, int row, std::string text) {
  if (col < 0 || row < 0 || col >= cols_ || row >= rows_)
    throw std::out_of_range("grid cell out of range: col " + std::to_string(col) + ", row " + std::to_string(row));
  cells_[static_cast<size_t>(row) * cols_ + col] = std::move(text);
}

void StringGrid::Clear() {
  for (auto& c : cells_) c.clear();
}

std::vector<int> StringGrid::SortedRows(int col, bool ascending) const {
  // The default list is rows 1..rows_-1; max keeps an empty grid from giving a negative size.
  std::vector<int> rows(static_cast<size_t>(std::max(rows_ - 1, 0)));
  std::iota(rows.begin(), rows.end(), 1);
  return SortedRows(col, ascending, std::move(rows));
}

std::vector<int> StringGrid::SortedRows(int col, bool ascending, std::vector<int> rows) const {
  // With fewer than two rows there is nothing to order, and the list is returned as given.
  if (rows.size() < 2) return rows;
  std::vector<std::pair<CellKey, int>> keyed;
  keyed.reserve(rows.size());
  for (int row : rows) keyed.emplace_back(KeyOf(Cell(col, row)), row);
  // Descending flips the test to c > 0 rather than reversing the result, so equal keys keep the
  // order of `rows` in both directions.
  std::stable_sort(keyed.begin(), keyed.end(), [ascending](const auto& a, const auto& b) {
    const int c = CompareKeys(a.first, b.first);
    return ascending ? c < 0 : c > 0;
  });
  for (size_t i = 0; i < rows.size(); ++i) rows[i] = keyed[i].second;
  return rows;
}

void StringGrid::SortRowsByColumn(int col, bool ascending) {
  // A heading row plus at most one data row has nothing to move.
  if (rows_ <= 2) return;
  const std::vector<int> order = SortedRows(col, ascending);
  std::vector<std::string> cells(cells_.size());
  std::vector<std::optional<Color>> colors(row_colors_.size());
  // Row 0 is moved across unchanged, and its colour follows on the next line.
  for (int c = 0; c < cols_; ++c) cells[c] = std::move(cells_[c]);
  colors[0] = row_colors_[0];
  for (int r = 1; r < rows_; ++r) {
    // order[r-1] is the source row whose cells and colour land at row r.
    const int from = order[static_cast<size_t>(r - 1)];
    for (int c = 0; c < cols_; ++c)
      cells[static_cast<size_t>(r) * cols_ + c] = std::move(cells_[static_cast<size_t>(from) * cols_ + c]);
    colors[static_cast<size_t>(r)] = row_colors_[static_cast<size_t>(from)];
  }
  cells_ = std::move(cells);
  row_colors_ = std::move(colors);
}

std::optional<Color> StringGrid::RowColor(int row) const {
  if (row < 0 || row >= rows_) return std::nullopt;
  return row_colors_[static_cast<size_t>(row)];
}

void StringGrid::SetRowColor(int row, std::optional<Color> color) {
  if (row < 0 || row >= rows_) throw std::out_of_range("grid row out of range: " + std::to_string(row));
  row_colors_[static_cast<size_t>(row)] = color;
}

int StringGrid::FindRow(int col, const std::string& key, int from_row) const {
  const std::string wanted = TrimBlanks(key);
  // A negative from_row starts the scan at 0. The key is trimmed once, and each cell is trimmed as
  // it is compared.
  for (int r = std::max(from_row, 0); r < rows_; ++r)
    if (TrimBlanks(Cell(col, r)) == wanted) return r;
  return -1;
}

}  // namespace grids
