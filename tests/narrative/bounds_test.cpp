/*
 * Checks the comparison helpers against long double bounds, Join and Num. Decimal bounds never
 * compare equal to their double, so each predicate pair splits cleanly, while exact bounds behave
 * as written.
 */
#include "narrative/bounds.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace narrative;

// A double equal to a decimal bound meets the extended-precision constant on the side that the
// constant's rounding puts it, not at equality.
TEST(NarrativeBounds, DecimalBoundsCompareInExtendedPrecision) {
  const struct {
    double x;
    long double bound;
    bool below;
  } cases[] = {
      {3.8, 3.8L, true},   {4.1, 4.1L, true},    {4.3, 4.3L, true},   {3.4, 3.4L, true},
      {2.85, 2.85L, false}, {4.4, 4.4L, false},  {4.2, 4.2L, false},
  };
  // Below and AtMost agree, as do AtLeast and Above, because no double here equals its bound.
  for (const auto& c : cases) {
    EXPECT_EQ(Below(c.x, c.bound), c.below) << c.x;
    EXPECT_EQ(AtLeast(c.x, c.bound), !c.below) << c.x;
    EXPECT_EQ(AtMost(c.x, c.bound), c.below) << c.x;
    EXPECT_EQ(Above(c.x, c.bound), !c.below) << c.x;
  }
}

TEST(NarrativeBounds, ExactBoundsBehaveAsWritten) {
  EXPECT_FALSE(Below(32.0, 32.0L));
  // nextafter toward zero gives the largest double below 32.
  EXPECT_TRUE(Below(std::nextafter(32.0, 0.0), 32.0L));
  EXPECT_TRUE(AtMost(11.0, 11.0L));
  EXPECT_FALSE(Above(11.0, 11.0L));
  // The range includes its low end, 8, and excludes its high end, 10.
  EXPECT_TRUE(FromBelow(8.0, 8.0L, 10.0L));
  EXPECT_FALSE(FromBelow(10.0, 8.0L, 10.0L));
}

TEST(NarrativeBounds, JoinAddsNothingBetweenPieces) {
  EXPECT_EQ(Join({}), "");
  // Pieces are joined verbatim: empty pieces add nothing, and spaces inside pieces survive.
  EXPECT_EQ(Join({"  a ", "", "b", "  "}), "  a b  ");
  EXPECT_EQ(Join({"(", Num(-5), " бл.)"}), "(-5 бл.)");
}
