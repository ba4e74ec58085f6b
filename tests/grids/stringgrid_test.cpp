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
