// A wall with a door on the real road: the player runs through the door with any weapon in
// hand and lives, hears the door once, and the handgun, when in hand, knocks against it.
#include <gtest/gtest.h>

#include <string>

#include "content/layers.h"
#include "content/templates/templates.h"
#include "engine/anim/anim_controller.h"
#include "engine/core/scene.h"
#include "game/player/karakterozellikleri.h"
#include "game/weapons/silahlar.h"
#include "tests/content/run_world.h"

namespace {

using testing_support::RunWorld;

constexpr int kRoadWithADoor = 93;
// The wall's root; its door trigger lies in front of it, the player comes from -170.
constexpr float kWallZ = -200;

enum class InHand { Handgun, Shotgun, Uzi };

struct Pass {
  bool alive = false;
  float z = 0;
  int doors_heard = 0;
  bool knocked = false;
};

Pass run_through_the_door(InHand in_hand) {
  RunWorld w;
  w.register_bare_road(kRoadWithADoor, [](engine::Scene& scene) {
    scene.instantiate(content::kapiliduvar_template(scene.engine()),
                      {content::road::kRoadCenterX, 6.1f, kWallZ});
  });
  EXPECT_TRUE(w.engine.load_scene(kRoadWithADoor));
  w.step();
  auto* player = w.scene().all<game::karakterözellikleri>()[0];
  auto& switching = *player->entity().get<game::silahlar>();
  if (in_hand == InHand::Shotgun) player->pompalivarmi = true;
  if (in_hand == InHand::Uzi) player->uzivarmi = true;
  if (in_hand != InHand::Handgun) switching.shotgundegistirme();
  EXPECT_EQ(player->handgun->active_self(), in_hand == InHand::Handgun);

  Pass out;
  auto* knock = player->handgun->get<engine::AnimController>();
  for (int frame = 0; frame < 100; ++frame) {
    w.step();
    out.knocked = out.knocked || knock->state() == "kapiyacarpti";
  }
  out.alive = !player->öldümü && player->currenthp == 100;
  out.z = player->entity().position().z;
  out.doors_heard = w.log.count("kapinınyanındasın");
  return out;
}

TEST(DoorPass, ThePlayerRunsThroughTheDoorWithAnyWeaponInHand) {
  const std::pair<InHand, const char*> cases[] = {
      {InHand::Handgun, "handgun"}, {InHand::Shotgun, "shotgun"}, {InHand::Uzi, "uzi"}};
  for (auto [in_hand, name] : cases) {
    SCOPED_TRACE(name);
    const Pass p = run_through_the_door(in_hand);
    EXPECT_TRUE(p.alive);
    EXPECT_LT(p.z, kWallZ - 10) << "through the wall";
    EXPECT_EQ(p.doors_heard, 1);
    EXPECT_EQ(p.knocked, in_hand == InHand::Handgun) << "only a handgun in hand knocks";
  }
}

// The door and the handgun's knock zone stop no shot and meet nothing but each other and the
// player's capsule.
TEST(DoorPass, DoorsAndTheKnockZoneLiveOnLayersOfTheirOwn) {
  namespace L = content::layers;
  engine::Layers layers;
  L::configure(layers);
  for (int layer : {L::kDoors, L::kDoorBump})
    EXPECT_EQ(L::kRayMask & engine::layer_bit(layer), 0u) << layer;
  EXPECT_TRUE(layers.collides(L::kDoors, L::kPlayer));
  EXPECT_TRUE(layers.collides(L::kDoors, L::kDoorBump));
  EXPECT_EQ(layers.collision_mask(L::kDoorBump), engine::layer_bit(L::kDoors));
  for (int other : {L::kZombieHand, L::kItems, L::kGround, L::kZombieHit, L::kRoadZones}) {
    EXPECT_FALSE(layers.collides(L::kDoors, other)) << other;
    EXPECT_FALSE(layers.collides(L::kDoorBump, other)) << other;
  }
}

}  // namespace
