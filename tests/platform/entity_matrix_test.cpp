// Drawn parts sit where the scene graph says their entities are, scale included.
#include <gtest/gtest.h>

#include "engine/look/entity_matrix.h"
#include "tests/platform/expect_near.h"
#include "tests/support/test_world.h"

namespace {

using engine::Quat;
using engine::Vec3;

using platform_test::expect_near;

TEST(EntityMatrix, MapsPointsAsTheSceneGraphDoes) {
  testing_support::TestWorld w;
  auto& root = w.scene().create("zombie");
  root.set_local_position({1, 2, 3});
  root.set_local_rotation(Quat::euler({0, 90, 0}));
  root.set_local_scale({2, 1, 1});
  auto& arm = root.create_child("arm");
  arm.set_local_position({0.5f, 1, 0});
  arm.set_local_rotation(Quat::euler({30, 0, 10}));
  arm.set_local_scale({1, 3, 0.5f});
  engine::Mat4 m = engine::world_matrix(arm);
  for (Vec3 p : {Vec3{}, Vec3{1, 0, 0}, Vec3{0.2f, -0.7f, 1.5f}})
    expect_near(m.transform_point(p), arm.transform_point(p));
}

TEST(EntityMatrix, NormalsStayPerpendicularUnderUnevenScale) {
  engine::Mat4 m = engine::Mat4::trs({0, 0, 0}, Quat::euler({20, 40, 0}), {4, 1, 0.5f});
  // A slanted face of the unit cube: its edges and its normal.
  Vec3 edge_a{1, -1, 0}, edge_b{0, 0, 1}, normal{1, 1, 0};
  Vec3 n = m.normal_matrix().transform_direction(normal);
  EXPECT_NEAR(engine::dot(n, m.transform_direction(edge_a)), 0, 1e-4f);
  EXPECT_NEAR(engine::dot(n, m.transform_direction(edge_b)), 0, 1e-4f);
  EXPECT_GT(engine::dot(n, m.transform_direction(normal)), 0);
}

}  // namespace
