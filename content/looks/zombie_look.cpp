// The zombie: blocky rags, green skin, red eyes, arms reaching for the player. The head and the
// lower legs follow the hit zones the game scales away, so a head shot or a knee shot shows.
#include "content/looks/looks.h"
#include "content/looks/palette.h"
#include "content/looks/zombie_fall.h"
#include "engine/anim/anim_controller.h"
#include "engine/core/entity.h"
#include "engine/look/model.h"

namespace content::looks {

namespace {
using engine::Vec3;
using namespace palette;

constexpr float kFeet = -1.0f;
constexpr float kHip = -0.22f;
// High and hunched, up to the head, so the head sits on a short thick neck.
constexpr float kShoulder = 0.52f;

Vec3 position_of(const engine::Entity& root, const char* name, Vec3 fallback) {
  const engine::Entity* e = root.find(name);
  return e ? e->local_position() : fallback;
}

void add_head(engine::Model& m, Vec3 head) {
  m.cylinder({0, (kShoulder + head.y) / 2, 0}, 0.24f, head.y - kShoulder, kSkinDark)
      .linked_to("kafa");
  // Over the "kafa" sphere it stands for and a little larger, so a shot that strikes the head
  // strikes it where it is drawn.
  m.sphere(head, 0.46f, kSkin).named("head").linked_to("kafa");
  m.box(head + Vec3{0, -0.14f, 0.06f}, {0.26f, 0.1f, 0.26f}, kSkinDark).linked_to("kafa");
  m.sphere(head + Vec3{0, 0.11f, -0.03f}, 0.42f, kHair).linked_to("kafa").size.y = 0.22f;
  for (float side : {-1.0f, 1.0f})
    m.sphere(head + Vec3{side * 0.08f, 0.03f, 0.2f}, 0.07f, kEyes).glowing(1).linked_to("kafa");
}

// One side: +1 is the zombie's right (+X), where the damaging hand is.
void add_arm(engine::Model& m, float side, const char* name) {
  Vec3 shoulder{side * 0.36f, kShoulder, 0};
  m.capsule(shoulder + Vec3{0, -0.06f, 0.3f}, 0.15f, 0.72f, kSkin)
      .turned({100, 0, 0})
      .named(name)
      .pivot_at(shoulder);
  m.box(shoulder + Vec3{0, -0.12f, 0.68f}, {0.14f, 0.1f, 0.16f}, kSkinDark).child_of(name);
  m.box(shoulder + Vec3{0, -0.02f, 0.02f}, {0.2f, 0.22f, 0.26f}, kShirt).child_of(name);
}

void add_leg(engine::Model& m, Vec3 knee, const char* name, const char* zone) {
  m.box({knee.x, (kHip + knee.y) / 2, 0}, {0.22f, kHip - knee.y + 0.08f, 0.25f}, kPants)
      .named(name)
      .pivot_at({knee.x, kHip, 0});
  m.box({knee.x, (knee.y + kFeet) / 2 + 0.04f, 0}, {0.2f, knee.y - kFeet - 0.04f, 0.22f}, kPants)
      .child_of(name)
      .linked_to(zone);
  m.box({knee.x, kFeet + 0.05f, 0.06f}, {0.2f, 0.1f, 0.34f}, kHair).child_of(name).linked_to(zone);
}

void add_poses(engine::Model& m) {
  // Killed close by: thrown down the road, away from the player (its -Z), as it falls. First of
  // the whole-model rules, so that it carries the fall along instead of turning with it.
  for (const char* dead : {"death", "headshot"})
    m.hold("", {0, 0, 0}, {0, 0, -ZombieFall::kLanding})
        .in_state(dead)
        .scaled_by(ZombieFall::kThrow, 1)
        .fading(ZombieFall::kFlight);
  // Shuffling on: legs, a sway of the arms and a bob, out of step between zombies.
  m.swing("sagbacak", {28, 0, 0}, 1.1f).when("walking");
  m.swing("solbacak", {28, 0, 0}, 1.1f).when("walking").phased(0.5f);
  m.swing("sagkol", {8, 0, 4}, 1.1f).when("walking").phased(0.25f);
  m.swing("solkol", {8, 0, -4}, 1.1f).when("walking").phased(0.75f);
  m.swing("", {0, 0, 3}, 1.1f).when("walking").about({0, kFeet, 0});
  // Clawing at the player, and beating on a door with both arms up.
  m.swing("sagkol", {-38, 0, 0}, 0.6f).when("punch");
  m.swing("solkol", {-30, 0, 0}, 0.6f).when("punch").phased(0.5f);
  m.hold("sagkol", {-55, 0, 0}).when("kapiac");
  m.hold("solkol", {-55, 0, 0}).when("kapiac");
  m.swing("sagkol", {-18, 0, 0}, 0.45f).when("kapiac");
  m.swing("solkol", {-18, 0, 0}, 0.45f).when("kapiac").phased(0.5f);
  m.hold("", {28, 0, 0}).in_state("neckbite").about({0, kFeet, 0}).fading(0.4f);
  // A body hit knocks it back for a moment.
  m.hold("", {-16, 0, 0}, {0, 0, -0.15f})
      .in_state("hitreaction")
      .about({0, kFeet, 0})
      .fading(0.06f);
  // A knee shot away: it sinks onto the stump and leans over it.
  m.hold("", {0, 0, -14}, {0, -0.18f, 0}).without("diz").about({0.17f, kFeet, 0}).fading(0.25f);
  m.hold("", {0, 0, 14}, {0, -0.18f, 0}).without("soldiz").about({-0.17f, kFeet, 0}).fading(0.25f);
  m.hold("", {-10, 0, 0}).in_state("dizevurma").about({0, kFeet, 0}).fading(0.1f);
  m.hold("", {-10, 0, 0}).in_state("soldizevurma").about({0, kFeet, 0}).fading(0.1f);
  // Dead: flat on its back; headless: pitched forward onto its front.
  m.hold("", {-86, 0, 0}, {0, 0.17f, 0}).in_state("death").about({0, kFeet, 0}).fading(0.5f);
  m.hold("", {84, 0, 10}, {0, 0.17f, 0}).in_state("headshot").about({0, kFeet, 0}).fading(0.6f);
}

// Tells the throw how close the zombie died, as it begins to fall.
void add_fall(engine::Entity& root) {
  auto* anim = root.get<engine::AnimController>();
  if (!anim) return;
  auto& fall = root.add<ZombieFall>();
  for (const char* dead : {"death", "headshot"})
    anim->edit_events().push_back({dead, 0, engine::Binding(fall, &ZombieFall::thrown)});
}

}  // namespace

void zombie(engine::Entity& root) {
  const Vec3 head = position_of(root, "kafa", {0, 0.82f, 0});
  const Vec3 right_knee = position_of(root, "diz", {0.17f, -0.65f, 0});
  const Vec3 left_knee = position_of(root, "soldiz", {-0.17f, -0.65f, 0});

  auto& m = root.add<engine::Model>();
  m.shade_variation = 0.25f;
  m.box({0, kHip + 0.02f, 0}, {0.52f, 0.2f, 0.3f}, kPants);
  m.box({0, (kHip + kShoulder) / 2 + 0.05f, 0}, {0.58f, kShoulder - kHip - 0.06f, 0.34f}, kShirt)
      .named("torso");
  m.box({0.1f, 0.24f, 0.175f}, {0.16f, 0.2f, 0.02f}, kStain).turned({0, 0, 20});
  m.box({-0.15f, -0.02f, 0.175f}, {0.1f, 0.12f, 0.02f}, kStain).turned({0, 0, -35});
  add_head(m, head);
  add_arm(m, 1, "sagkol");
  add_arm(m, -1, "solkol");
  add_leg(m, right_knee, "sagbacak", "diz");
  add_leg(m, left_knee, "solbacak", "soldiz");
  add_poses(m);
  add_fall(root);
}

void splash(engine::Entity& effect, float size) {
  auto& m = effect.add<engine::Model>();
  m.sphere({}, size * 0.6f, kBlood).glowing(0.5f);
  const Vec3 drops[] = {{0.5f, 0.3f, 0.2f},
                        {-0.45f, 0.2f, 0.3f},
                        {0.1f, -0.4f, 0.35f},
                        {-0.2f, 0.45f, -0.2f},
                        {0.35f, -0.1f, -0.4f}};
  for (Vec3 d : drops) m.sphere(d * size, size * 0.22f, kBlood).glowing(0.5f);
  m.spin("", {40, 120, 0});
}

}  // namespace content::looks
