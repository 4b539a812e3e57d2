// 32-bit floats in JSON: the shortest decimal that reads back as the same float.
#include "engine/log/json_float.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace engine {
namespace {

// Each float goes through json_float, is dumped as text, and is parsed back the way a reader would
// do it, as a double narrowed to float. Both the exact text and the returned value are checked,
// since a short text that lost the value would be no use.
TEST(JsonFloat, PrintsTheShortestFormThatReadsBackAsTheSameFloat) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {-2114.6f, "-2114.6"},
      {0.1f, "0.1"},
      {97.5f, "97.5"},
      {1.0f / 3.0f, "0.33333334"},
      {100.0f, "100.0"},
      {-0.0f, "-0.0"},
      {1e-7f, "1e-07"},
      {16777217.0f, "16777216.0"},
      {std::numeric_limits<float>::max(), "3.4028235e+38"},
      {std::numeric_limits<float>::denorm_min(), "1e-45"},
  };
  for (const auto& c : cases) {
    const nlohmann::json j = json_float(c.value);
    EXPECT_EQ(j.dump(), c.text);
    // Equality treats -0.0 and 0.0 as the same, so the sign of zero is held by the text check
    // alone.
    EXPECT_EQ(static_cast<float>(nlohmann::json::parse(j.dump()).get<double>()), c.value)
        << c.text << " must read back as the same float";
  }
}

// JSON has no way to write infinity or NaN as a number.
TEST(JsonFloat, NonFiniteValuesAreNull) {
  EXPECT_TRUE(json_float(std::numeric_limits<float>::infinity()).is_null());
  EXPECT_TRUE(json_float(-std::numeric_limits<float>::infinity()).is_null());
  EXPECT_TRUE(json_float(std::nanf("")).is_null());
}

TEST(JsonFloat, KeepsItsFormInsideObjects) {
  // Widened to a plain double, 7.3f would print as 7.300000190734863. Keys come out sorted, so
  // speeds precedes z although it was added second.
  const nlohmann::json j = {{"z", json_float(-2114.6f)}, {"speeds", {json_float(7.3f)}}};
  EXPECT_EQ(j.dump(), R"({"speeds":[7.3],"z":-2114.6})");
}

}  // namespace
}  // namespace engine
