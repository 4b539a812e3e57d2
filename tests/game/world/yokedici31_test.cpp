// The trailing cleaner: it follows the player's position, and removes through their roots the
// ammunition packs, marked entities, zombies and obstacles it touches, and nothing else.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/entity.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "game/world/yokedici31.h"
#include "tests/support/test_world.h"

namespace {

using testing_support::TestWorld;

// No physical contact is staged: tests pass a collider straight to on_trigger_enter. The
// constructor runs one frame after linking the player, so each test begins with the cleaner
// already started.
struct Cleaner : testing::Test {
  TestWorld w;
  engine::Entity& player = w.scene().create("Player");
  engine::Entity& sweep = w.scene().create("yokedici");
  game::yokedici31& cleaner = sweep.add<game::yokedici31>();

  Cleaner() {
    engine::PhysicsWorld::install(w.engine);
    cleaner.player = player;
    w.scene().flush_loads();
    w.step();
  }
  // A root with a child carrying `tag` and a collider: what the cleaner is told it touched.
  engine::Collider& touched(const std::string& tag) {
    // The tag and collider sit on the child, so a cleaner that removed just the touched entity
    // would leave this root behind and be noticed.
    engine::Entity& root = w.scene().create("kok");
    engine::Entity& part = root.create_child("parca");
    part.tag = tag;
    auto& c = part.add<engine::BoxCollider>();
    w.scene().flush_loads();
    return c;
  }
};

TEST_F(Cleaner, FollowsThePlayersPositionButNotItsTurn) {
  // 30 degrees differs from both no turn and the player's 180, so copying or resetting the
  // rotation would show.
  sweep.set_rotation(engine::Quat::axis_angle(engine::Vec3::up(), 30));
  const engine::Quat turned = sweep.rotation();
  player.set_position({3, 0, -250});
  player.set_rotation(engine::Quat::axis_angle(engine::Vec3::up(), 180));
  w.step();
  EXPECT_EQ(sweep.position(), (engine::Vec3{3, 0, -250}));
  EXPECT_EQ(sweep.rotation(), turned);
}

TEST_F(Cleaner, RemovesTheRootsOfTheFourKindsAndLogsThree) {
  struct Case {
    const char* tag;
    const char* line;  // nullptr: no line
  };
  for (Case c : {Case{"handgunammopack", nullptr}, Case{"yoget", "yog oldu valla"},
                 Case{"enemybody", "valla degdi"}, Case{"engel", "aga engele değdi amk"}}) {
    engine::Collider& part = touched(c.tag);
    engine::Entity& root = part.entity().root();
    // root is a plain reference and must not be used after the step below; this Ref can still be
    // tested then, and turns false once the entity is gone.
    engine::Ref<engine::Entity> gone = root;
    // Cleared for each case, so the size check further down sees this touch's lines alone.
    w.log.lines.clear();
    cleaner.on_trigger_enter(part);
    SCOPED_TRACE(c.tag);
    EXPECT_TRUE(w.scene().destroy_pending(root));
    if (c.tag == std::string("enemybody")) {
      EXPECT_TRUE(w.scene().destroy_pending(part.entity())) << "its own entity as well";
    }
    EXPECT_EQ(w.log.lines.size(), c.line ? 1u : 0u);
    if (c.line) {
      EXPECT_EQ(w.log.lines[0], c.line);
    }
    // Removal is only pending until a frame runs, hence the destroy_pending checks before this
    // step and the Ref check after it.
    w.step();
    EXPECT_FALSE(gone);
  }
}

TEST_F(Cleaner, AColliderOnARootRemovesThatRoot) {
  engine::Entity& pack = w.scene().create("ammo");
  pack.tag = "handgunammopack";
  engine::Ref<engine::Entity> gone = pack;
  auto& c = pack.add<engine::BoxCollider>();
  w.scene().flush_loads();
  cleaner.on_trigger_enter(c);
  w.step();
  EXPECT_FALSE(gone);
}

TEST_F(Cleaner, IgnoresEveryOtherTag) {
  // The list includes head, knee and hand tags, so touching those parts of a zombie must not
  // remove it; the body tag does that. The empty string covers an untagged entity.
  for (const char* tag : {"kafa", "diz", "sagel", "Player", "kapi", "karsıduvar", "kenar",
                          "armorpack", "shotgun", "uzi", "Plane", "mapamk", ""}) {
    engine::Collider& part = touched(tag);
    engine::Ref<engine::Entity> kept = part.entity().root();
    cleaner.on_trigger_enter(part);
    w.step();
    EXPECT_TRUE(kept) << tag;
  }
  // The log is not cleared inside the loop, so this one check covers every tag.
  EXPECT_TRUE(w.log.lines.empty());
}

}  // namespace
