// What the chunk's spawner places: each template rests on the road at its batch height, with
// the tags the player, the weapons and the cleaner look for, and with what lets the cleaner (or
// the template itself) remove it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/layers.h"
#include "content/templates/templates.h"
#include "engine/anim/anim_controller.h"
#include "game/enemies/kapi.h"
#include "tests/content/templates/template_geometry.h"
#include "tests/support/test_world.h"

namespace {

using content::road::kRoadSurfaceY;
using testing_support::boxes;
using testing_support::tagged;
using testing_support::TestWorld;

// The player travels this far along Z in one physics step at its top speed, 40 units a second.
constexpr float kStepTravel = 40.0f * 0.02f;

struct Placed {
  const char* name;
  float height;  // the spawner's batch height for it
  std::function<engine::Entity&(engine::Engine&)> build;
};

const Placed kPlaced[] = {
    {"obj", 4.9f, content::obj_template},
    {"engel", 7.58f, content::engel_template},
    {"engel1", 4.37f, content::engel1_template},
    {"engel3", 0.0f, content::engel3_template},
    {"engel4", 4.23f, content::engel4_template},
    {"can", 0.0f, content::can_template},
    {"ammo", 0.0f, content::ammo_template},
    {"shotgun", 4.37f, content::shotgun_template},
    {"kapiliduvar", 6.1f, content::kapiliduvar_template},
    {"uziloot", 4.38f, content::uziloot_template},
};

struct PlacedTemplates : testing::Test {
  TestWorld w;
};

TEST_F(PlacedTemplates, EachRestsOnTheRoadAtItsBatchHeight) {
  for (const Placed& p : kPlaced) {
    engine::Entity& t = p.build(w.engine);
    EXPECT_EQ(t.name, p.name);
    const engine::Vec3 at{content::road::kRoadCenterX, p.height, -500};
    EXPECT_NEAR(testing_support::lowest(boxes(t, at)), kRoadSurfaceY, 1e-4f) << p.name;
  }
}

TEST_F(PlacedTemplates, PickUpsAreTriggersOnTheirRootCarryingTheirTag) {
  const std::pair<const char*, const char*> pickups[] = {{"can", "armorpack"},
                                                         {"ammo", "handgunammopack"},
                                                         {"shotgun", "shotgun"},
                                                         {"uziloot", "uzi"}};
  for (auto [name, tag] : pickups) {
    for (const Placed& p : kPlaced) {
      if (p.name != std::string(name)) continue;
      engine::Entity& t = p.build(w.engine);
      // The player destroys the entity it touched: that must be the whole pick-up.
      EXPECT_EQ(t.tag, tag);
      auto* c = t.get<engine::BoxCollider>();
      ASSERT_NE(c, nullptr) << name;
      EXPECT_TRUE(c->is_trigger()) << name;
      EXPECT_EQ(t.layer(), content::layers::kItems);
    }
  }
}

TEST_F(PlacedTemplates, ObstaclesMeetThePlayerWithTheirApproachZoneFirst) {
  for (auto build : {content::engel_template, content::engel1_template, content::engel3_template,
                     content::engel4_template}) {
    engine::Entity& t = build(w.engine);
    SCOPED_TRACE(t.name);
    std::vector<testing_support::WorldBox> all = boxes(t, {});
    ASSERT_EQ(all.size(), 2u);
    const auto& body = all[0].collider->is_trigger() ? all[1] : all[0];
    const auto& zone = all[0].collider->is_trigger() ? all[0] : all[1];
    EXPECT_EQ(body.entity->tag, "engel");
    EXPECT_EQ(zone.entity->tag, "engel");
    EXPECT_FALSE(body.collider->is_trigger());
    EXPECT_EQ(&body.entity->root(), &t);
    // The zone wraps the body and reaches out in front of it (+Z, where the player comes from).
    EXPECT_LT(zone.min.x, body.min.x);
    EXPECT_GT(zone.max.x, body.max.x);
    EXPECT_GT(zone.max.y, body.max.y);
    EXPECT_GT(zone.max.z - body.max.z, kStepTravel);
    EXPECT_GT(body.max.z - body.min.z, kStepTravel);
  }
}

TEST_F(PlacedTemplates, TheWallClosesTheWholeRoadAndItsDoorTriggerLiesInFront) {
  engine::Entity& t = content::kapiliduvar_template(w.engine);
  // Placed at either end of the placement rectangle, it still reaches both barriers.
  for (float side : {-1.0f, 1.0f}) {
    const float x = content::road::kRoadCenterX + side * content::road::kPlacementHalfWidth;
    auto walls = tagged(t, {x, 6.1f, -500}, "karsıduvar");
    ASSERT_EQ(walls.size(), 1u);
    EXPECT_FALSE(walls[0].collider->is_trigger());
    EXPECT_LE(walls[0].min.x, content::road::kRoadCenterX - content::road::kRoadHalfWidth);
    EXPECT_GE(walls[0].max.x, content::road::kRoadCenterX + content::road::kRoadHalfWidth);
    EXPECT_GT(walls[0].max.z - walls[0].min.z, kStepTravel);
  }
  auto walls = tagged(t, {}, "karsıduvar");
  auto doors = tagged(t, {}, "kapi");
  ASSERT_EQ(doors.size(), 1u);
  const engine::Entity& door = *doors[0].entity;
  EXPECT_NE(door.get<game::kapi>(), nullptr);
  EXPECT_EQ(door.get<engine::Collider>(), doors[0].collider) << "kapi switches this one off";
  EXPECT_TRUE(doors[0].collider->is_trigger());
  EXPECT_NEAR((doors[0].min.x + doors[0].max.x) / 2, 0.0f, 1e-5f) << "in the wall's middle";
  EXPECT_GE(doors[0].min.z, walls[0].max.z) << "in front of the wall";
  EXPECT_GT(doors[0].max.z - doors[0].min.z, kStepTravel);

  // The player's door branch fires "kapiyıac" on it: the controller must take it.
  engine::Entity& copy = w.scene().instantiate(t, {0, 6.1f, -500});
  auto* anim = copy.find("kapi")->get<engine::AnimController>();
  ASSERT_NE(anim, nullptr);
  anim->set_trigger("kapiyıac");
  anim->advance(0.1f);
  EXPECT_EQ(anim->state(), "acik");
}

// Each carries a collider the cleaner removes by its tag or is told to remove ("yoget"), on a
// layer the cleaner's sweep meets.
TEST_F(PlacedTemplates, EveryPlacedTemplateCanBeRemovedBehindThePlayer) {
  engine::Layers game_layers;
  content::layers::configure(game_layers);
  auto removable = [&](engine::Entity& t) {
    for (const auto& b : boxes(t, {}))
      if (game_layers.collides(content::layers::kSweeper, b.entity->layer()) &&
          (b.entity->tag == "handgunammopack" || b.entity->tag == "yoget" ||
           b.entity->tag == "engel"))
        return true;
    return false;
  };
  for (const Placed& p : kPlaced) EXPECT_TRUE(removable(p.build(w.engine))) << p.name;
  EXPECT_TRUE(removable(content::kenar_template(w.engine)));
}

}  // namespace
