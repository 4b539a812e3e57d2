// Numbers as labels show them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/ui/number_text.h"

namespace {

TEST(NumberText, IntegersArePlainDecimal) {
  EXPECT_EQ(engine::int_text(0), "0");
  EXPECT_EQ(engine::int_text(-3), "-3");
  EXPECT_EQ(engine::int_text(1234567), "1234567");
  // The lowest int has no positive counterpart, so negating it before printing digits would
  // overflow.
  EXPECT_EQ(engine::int_text(std::numeric_limits<int>::min()), "-2147483648");
}

TEST(NumberText, FloatsAreTheShortestFormThatReadsBack) {
  struct Case {
    float value;
    const char* text;
  };
  // Negative zero keeps its sign because "0" would read back as positive zero.
  const Case cases[] = {
      {100, "100"},
      {97.5f, "97.5"},
      {0.1f, "0.1"},
      {-3, "-3"},
      {0, "0"},
      {-0.0f, "-0"},
      {123456.5f, "123456.5"},
      {-2114.6f, "-2114.6"},
      {75.05f, "75.05"},
      {16777217.0f, "16777216"},  // the nearest float
      {1e-7f, "0.0000001"},
      {1e20f, "100000002004087734272"},  // as many digits either way: the exact one
      {std::numeric_limits<float>::infinity(), "inf"},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::float_text(c.value), c.text) << c.text;
}

TEST(NumberText, EveryFloatTextReadsBackToTheSameValue) {
  // Health after many small hits: the values a label really shows.
  float hp = 100;
  // 200 hits of 0.37 take hp from 100 to about 26, and rounding along the way drifts it off neat
  // two-decimal values.
  for (int i = 0; i < 200; ++i) {
    hp -= 0.37f;
    std::string text = engine::float_text(hp);
    EXPECT_EQ(std::stof(text), hp) << text;
    // Exponent form would also read back equal, so the check above can't catch it.
    EXPECT_EQ(text.find('e'), std::string::npos) << text;
  }
  EXPECT_EQ(engine::float_text(std::numeric_limits<float>::max()).size(), 39u);
  // The smallest denormal is about 1.4e-45, but the single digit of 1e-45 already identifies it:
  // 44 zeros, then a 1.
  EXPECT_EQ(engine::float_text(std::numeric_limits<float>::denorm_min()),
            "0." + std::string(44, '0') + "1");
}

}  // namespace
