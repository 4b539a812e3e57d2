#pragma once
// A zombie: walks along +Z, turns to its attack when the player is straight ahead or inside its
// trigger volume, to its door animation when its door is close ahead, and takes the hits the
// weapons and the melee deal. It dies when its health is spent and is removed soon after.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vec.h"

namespace engine {
class AnimController;
class AudioSource;
class Collider;
}  // namespace engine

namespace game {

class enemycontroller : public engine::ComponentOf<enemycontroller> {
 private:
  engine::Ref<engine::AnimController> anim;

 public:
  float espeed = 2;
  float fallspeed = 1.5f;
  engine::Ref<engine::Entity> headshot;
  engine::Ref<engine::Entity> headshotkan;
  engine::Ref<engine::Entity> dizevurmapartc;
  engine::Ref<engine::Entity> kan;
  engine::Ref<engine::Entity> soldizevurmapartc;
  engine::Ref<engine::Entity> solkan;
  // Compared by identity with what the short forward ray strikes.
  engine::Ref<engine::Entity> kapi;

 private:
  engine::Ref<engine::AudioSource> headshoot;
  // The player's entity and its colliders, found at the first look (see player_may_be_within).
  engine::Ref<engine::Entity> player;
  std::vector<engine::Ref<engine::Collider>> player_colliders;
  std::size_t player_components_seen = 0;

 public:
  float enemycurrenthp = 0;
  float enemymaxhp = 100;
  engine::Ref<engine::Entity> head;
  engine::Ref<engine::Entity> diz;
  engine::Ref<engine::Entity> soldiz;
  engine::Ref<engine::Entity> sagel;
  std::string hitbodysound;

  void on_start() override;
  void update() override;
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_stay(engine::Collider& other) override;

  // The death check: while health is spent, stands still, plays the death and asks for
  // removal 2.2 s on (the first request wins).
  void olme();
  // Walks along world +Z, whatever the zombie faces.
  void eharaket();
  // The two forward rays: the player within 30, the door within 10.
  void radar();
  void hitreactionbody(float vucutdmg);
  void hitreactionhead();
  void dizevurma();
  void soldizevurma();
  void neckbite();

 private:
  void player_close(engine::Collider& other);
  // False when every collider of the player's entity lies wholly farther than `reach` from
  // `from`, so no ray of that length could strike it; true when unsure.
  bool player_may_be_within(engine::Vec3 from, float reach);
  // Shrinks the knee away, plays the hit, shows its effects and slows to `fallspeed`.
  void knee_hit(engine::Entity& knee, const char* trigger, engine::Entity& particles,
                engine::Entity& blood);
  void set_hand_trigger(bool on);
  void durdur();
  // Adds this zombie's death to the run's kills, once, for the weapon hitting it now.
  void count_kill();
  bool kill_counted = false;
};

}  // namespace game
