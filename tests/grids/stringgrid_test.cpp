#include "grids/stringgrid.h"

#include <gtest/gtest.h>

#include <vector>

using grids::StringGrid;

namespace {

// A one-column grid with a heading row and `keys` below it; column 1 records the original row.
StringGrid Column(const std::vector<std::string>& keys) {
  StringGrid g(2, static_cast<int>(keys.size()) + 1);
  g.SetCell(0, 0, "head");
  for (size_t i = 0; i < keys.size(); ++i) {
    g.SetCell(0, static_cast<int>(i) + 1, keys[i]);
    g.SetCell(1, static_cast<int>(i) + 1, std::to_string(i + 1));
  }
  return g;
}

std::vector<std::string> Col(const StringGrid& g, int c) {
  std::vector<std::string> out;
  for (int r = 1; r < g.RowCount(); ++r) out.push_back(g.Cell(c, r));
  return out;
}

}  // namespace

TEST(StringGridSort, Comparator) {
  const struct { std::vector<std::string> keys; bool ascending; std::vector<std::string> sorted; } cases[] = {
      {{"9", "10", "2"}, true, {"2", "9", "10"}},
      {{"b", "", "10", "a", "9"}, true, {"", "9", "10", "a", "b"}},
      {{"b", "", "10", "a", "9"}, false, {"b", "a", "10", "9", ""}},
      {{"2.5", "2,4", "-1"}, true, {"-1", "2,4", "2.5"}},
      {{"Б", "А", "Я"}, true, {"А", "Б", "Я"}},
  };
  for (const auto& c : cases) {
    StringGrid g = Column(c.keys);
    g.SortRowsByColumn(0, c.ascending);
    EXPECT_EQ(Col(g, 0), c.sorted);
    EXPECT_EQ(g.Cell(0, 0), "head");
  }
}

TEST(StringGridSort, StableBothWays) {
  StringGrid g = Column({"5", "3", "5", "3", "5"});
  g.SortRowsByColumn(0, true);
  EXPECT_EQ(Col(g, 1), (std::vector<std::string>{"2", "4", "1", "3", "5"}));
  g = Column({"5", "3", "5", "3", "5"});
  g.SortRowsByColumn(0, false);
  EXPECT_EQ(Col(g, 1), (std::vector<std::string>{"1", "3", "5", "2", "4"}));
}

TEST(StringGridSort, StableOnManyRowsWithManyTies) {
  // 300 rows over seven keys, spread so that every key recurs all down the grid: enough rows that
  // an unstable sort would mix up rows with equal keys. "2" and "2.0" are equal numbers.
  const std::vector<std::string> keys = {"", "-3", "2", "2.0", "10", "a", "b"};
  // The comparator's classes, least first: empty, then numbers by value, then text.
  const std::vector<int> rank = {0, 1, 2, 2, 3, 4, 5};
  constexpr int kRows = 300;
  std::vector<std::string> cells;
  std::vector<int> rank_of_row(kRows + 1);
  unsigned x = 12345;
  for (int row = 1; row <= kRows; ++row) {
    x = x * 1103515245u + 12345u;
    const size_t k = (x >> 16) % keys.size();
    cells.push_back(keys[k]);
    rank_of_row[static_cast<size_t>(row)] = rank[k];
  }
  // The expected order by the rule: the rows of each class in the order they start in, the
  // classes least first (ascending) or greatest first (descending).
  auto expected = [&](const std::vector<int>& start, bool ascending) {
    std::vector<int> out;
    for (int i = 0; i <= 5; ++i) {
      const int wanted = ascending ? i : 5 - i;
      for (int row : start)
        if (rank_of_row[static_cast<size_t>(row)] == wanted) out.push_back(row);
    }
    return out;
  };
  std::vector<int> as_they_stand(kRows);
  for (int row = 1; row <= kRows; ++row) as_they_stand[static_cast<size_t>(row - 1)] = row;
  const std::vector<int> backwards(as_they_stand.rbegin(), as_they_stand.rend());

  const StringGrid grid = Column(cells);
  for (bool ascending : {true, false}) {
    SCOPED_TRACE(ascending ? "ascending" : "descending");
    const std::vector<int> want = expected(as_they_stand, ascending);
    EXPECT_EQ(grid.SortedRows(0, ascending), want);
    StringGrid sorted = grid;
    sorted.SortRowsByColumn(0, ascending);
    std::vector<std::string> numbers;
    for (int row : want) numbers.push_back(std::to_string(row));
    EXPECT_EQ(Col(sorted, 1), numbers);
    // From another starting order, equal keys keep that order.
    EXPECT_EQ(grid.SortedRows(0, ascending, backwards), expected(backwards, ascending));
  }
}

TEST(StringGridSort, SortedRowsGiveTheOrderAndLeaveTheGrid) {
  // Rows 1..6 hold "5", "", "x", "3", "5", "-2"; column 1 their row numbers.
  const StringGrid grid = Column({"5", "", "x", "3", "5", "-2"});
  const struct {
    bool ascending;
    std::vector<int> rows;
  } whole[] = {{true, {2, 6, 4, 1, 5, 3}}, {false, {3, 1, 5, 4, 6, 2}}};
  for (const auto& c : whole) {
    EXPECT_EQ(grid.SortedRows(0, c.ascending), c.rows);
    // The order in which sorting the grid itself leaves the rows.
    StringGrid sorted = grid;
    sorted.SortRowsByColumn(0, c.ascending);
    std::vector<std::string> numbers;
    for (int r : c.rows) numbers.push_back(std::to_string(r));
    EXPECT_EQ(Col(sorted, 1), numbers);
  }
  EXPECT_EQ(grid, Column({"5", "", "x", "3", "5", "-2"}));
  // From a given order of some rows: equal cells keep that order.
  EXPECT_EQ(grid.SortedRows(0, true, {5, 4, 1}), (std::vector<int>{4, 5, 1}));
  EXPECT_EQ(grid.SortedRows(0, false, {5, 4, 1}), (std::vector<int>{5, 1, 4}));
  EXPECT_EQ(StringGrid(2, 1).SortedRows(0, true), std::vector<int>{});
}

TEST(StringGridSort, RowColourMovesWithRowAndRowsAreFoundByKey) {
  StringGrid g = Column({"c", "a", "b"});
  g.SetRowColor(1, 0xFF0000);
  g.SortRowsByColumn(0, true);
  EXPECT_EQ(g.FindRow(0, " c "), 3);
  EXPECT_EQ(g.RowColor(3), 0xFF0000u);
  EXPECT_FALSE(g.RowColor(1).has_value());
  EXPECT_EQ(g.FindRow(0, "zz"), -1);
}

TEST(StringGrid, BoundsAndResize) {
  StringGrid g(3, 2);
  g.SetCell(2, 1, "x");
  EXPECT_EQ(g.Cell(5, 5), "");
  EXPECT_THROW(g.SetCell(3, 0, "y"), std::out_of_range);
  g.Resize(4, 4);
  EXPECT_EQ(g.Cell(2, 1), "x");
  g.Resize(2, 2);
  EXPECT_EQ(g.Cell(2, 1), "");
  EXPECT_THROW(g.Resize(StringGrid::kMaxSide + 1, 1), std::length_error);
}
