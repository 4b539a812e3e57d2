// The random ranges the game's chances and placements rely on.
#include <gtest/gtest.h>

#include <set>

#include "engine/random/random.h"

namespace {

TEST(SeededRandom, FloatsStayInTheClosedRangeEitherWayRound) {
  engine::SeededRandom r(3);
  for (int i = 0; i < 20000; ++i) {
    float a = r.range(0, 100);
    // The bounds are given high end first, and the draws must still fall between -5 and 5.
    float b = r.range(5, -5);
    ASSERT_GE(a, 0);
    ASSERT_LE(a, 100);
    ASSERT_GE(b, -5);
    ASSERT_LE(b, 5);
  }
  EXPECT_EQ(r.range(7, 7), 7);
}

TEST(SeededRandom, IntsAreHalfOpenAndCoverTheRange) {
  engine::SeededRandom r(11);
  std::set<int> seen;
  for (int i = 0; i < 5000; ++i) {
    int v = r.range_int(-2, 3);
    // The low end can be drawn and the high end cannot, unlike the float range above.
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    seen.insert(v);
  }
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
  EXPECT_EQ(r.range_int(4, 4), 4);
  // A range with no values in it, whether empty or reversed, gives its first argument.
  EXPECT_EQ(r.range_int(4, 1), 4);
}

TEST(SeededRandom, SameSeedSameDraws) {
  engine::SeededRandom a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    float x = a.range(0, 1);
    ASSERT_EQ(x, b.range(0, 1));
    // Different seeds may agree on some draws, so one difference in a hundred is enough.
    differs |= x != c.range(0, 1);
  }
  EXPECT_TRUE(differs);
}

TEST(ScriptedRandom, GivesPushedValuesClampedThenTheLowEnd) {
  engine::ScriptedRandom r;
  r.push_float(35);
  r.push_float(150);
  r.push_int(9);
  // The pushed 150 is cut to 100 although the bounds come reversed. The third float finds nothing
  // left and gives the low end, 2. The pushed 9 becomes 4, the last whole number below 5.
  EXPECT_EQ(r.range(0, 100), 35);
  EXPECT_EQ(r.range(100, 0), 100);
  EXPECT_EQ(r.range(2, 8), 2);
  EXPECT_EQ(r.range_int(0, 5), 4);
  // Counts the calls, not the pushed values: three floats were drawn though only two were pushed.
  EXPECT_EQ(r.floats_drawn, 3);
  EXPECT_EQ(r.ints_drawn, 1);
}

}  // namespace
