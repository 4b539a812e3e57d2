// The zombie: a root that walks and senses, hit zones under it, a damaging right hand, and
// effect entities that the hits switch on. It stands with its root at Y 0 (its batch height),
// feet on the road 1 below, facing +Z.
#include <string>

#include "content/layers.h"
#include "content/looks/looks.h"
#include "content/templates/parts.h"
#include "content/templates/templates.h"
#include "engine/anim/anim_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "game/enemies/enemycontroller.h"

namespace content {

namespace {
using engine::AnimController;
using engine::Vec3;
using Cond = AnimController::Condition;

constexpr Vec3 kHead{0, 0.82f, 0};
constexpr Vec3 kRightKnee{0.17f, -0.65f, 0};
constexpr Vec3 kLeftKnee{-0.17f, -0.65f, 0};

engine::Entity& effect(engine::Entity& root, std::string name, Vec3 at, float size) {
  engine::Entity& e = parts::child(root, std::move(name), at);
  looks::splash(e, size);
  e.set_active(false);
  return e;
}

void add_animation(engine::Entity& root) {
  auto& anim = root.add<AnimController>();
  anim.edit_states() = {
      {"walk", 1.0f, true},         {"punch", 0.6f, true},      {"kapiac", 1.0f, true},
      {"hitreaction", 0.4f, false}, {"dizevurma", 0.6f, false}, {"soldizevurma", 0.6f, false},
      {"neckbite", 1.2f, true},     {"headshot", 1.5f, false},  {"death", 1.5f, false}};
  auto& transitions = anim.edit_transitions();
  // Death and the head hit end every living state; nothing leaves them.
  for (const char* alive :
       {"walk", "punch", "kapiac", "hitreaction", "dizevurma", "soldizevurma", "neckbite"}) {
    transitions.push_back({alive, "death", {{Cond::Trigger, "deathnrml"}}});
    transitions.push_back({alive, "headshot", {{Cond::Trigger, "headshot"}}});
  }
  for (const char* hit : {"hitreaction", "dizevurma", "soldizevurma"}) {
    transitions.push_back({"walk", hit, {{Cond::Trigger, hit}}});
    transitions.push_back({"punch", hit, {{Cond::Trigger, hit}}});
    transitions.push_back({hit, "punch", {{Cond::BoolTrue, "punch"}}, true});
    transitions.push_back({hit, "walk", {}, true});
  }
  transitions.push_back({"walk", "punch", {{Cond::BoolTrue, "punch"}}});
  transitions.push_back({"walk", "kapiac", {{Cond::BoolTrue, "kapiac"}}});
  transitions.push_back({"punch", "neckbite", {{Cond::BoolTrue, "öldümü10"}}});
}

}  // namespace

engine::Entity& zombie_template(engine::Engine& engine) {
  return engine.templates().get_or_build("zombie", [](engine::Entity& root) {
    // The root senses the player in front of it; it must stop no shot and no zombie ray.
    root.set_layer(layers::kIgnoreRaycast);
    parts::kinematic_body(root);
    parts::box(root, {0, 0, 1.8f}, {2.4f, 2.0f, 3.0f}, true);

    // The body contains the root's origin, so the zombie's own rays start inside it and pass.
    engine::Entity& govde =
        parts::child(root, "govde", {0, 0.1f, 0}, "enemybody", layers::kZombieHit);
    parts::box(govde, {}, {0.7f, 1.0f, 0.45f}, false);
    engine::Entity& kafa = parts::child(root, "kafa", kHead, "kafa", layers::kZombieHit);
    kafa.add<engine::SphereCollider>().set_radius(0.22f);
    engine::Entity& diz = parts::child(root, "diz", kRightKnee, "diz", layers::kZombieHit);
    parts::box(diz, {}, {0.24f, 0.4f, 0.26f}, false);
    engine::Entity& soldiz = parts::child(root, "soldiz", kLeftKnee, "soldiz", layers::kZombieHit);
    parts::box(soldiz, {}, {0.24f, 0.4f, 0.26f}, false);
    engine::Entity& sagel =
        parts::child(root, "sagel", {0.32f, 0.3f, 0.45f}, "sagel", layers::kZombieHand);
    auto& hand = sagel.add<engine::CapsuleCollider>();
    hand.set_radius(0.25f);
    hand.set_height(1.0f);
    hand.set_trigger(true);

    auto& zombie = root.add<game::enemycontroller>();
    zombie.head = kafa;
    zombie.diz = diz;
    zombie.soldiz = soldiz;
    zombie.sagel = sagel;
    zombie.headshot = effect(root, "headshot", kHead, 0.6f);
    zombie.headshotkan = effect(root, "headshotkan", {0, 0.55f, 0.1f}, 0.35f);
    zombie.dizevurmapartc = effect(root, "dizevurmapartc", kRightKnee, 0.4f);
    zombie.kan = effect(root, "kan", {0.17f, -0.8f, 0.1f}, 0.25f);
    zombie.soldizevurmapartc = effect(root, "soldizevurmapartc", kLeftKnee, 0.4f);
    zombie.solkan = effect(root, "solkan", {-0.17f, -0.8f, 0.1f}, 0.25f);
    zombie.hitbodysound = "zombie_hit";
    // `kapi` stays unset: a zombie placed on its own cannot know a door placed on its own.

    add_animation(root);
    auto& voice = root.add<engine::AudioSource>();
    voice.clip = "head_shot";
    voice.spatial = true;
    looks::zombie(root);
  });
}

}  // namespace content
