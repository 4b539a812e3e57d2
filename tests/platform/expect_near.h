#pragma once
// Vector comparisons for the drawing tests.
#include <gtest/gtest.h>

#include "engine/math/vec.h"

namespace platform_test {

inline void expect_near(engine::Vec3 a, engine::Vec3 b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

}  // namespace platform_test
