#pragma once
// The fair autopilot in the run: plays from what it sees (app/fair_sight.h) and the HUD, through
// a player's input alone. Finger 0 steers (app/autopilot_steering.h): into the next door it
// knows of, around the zombies it knows of close ahead, onto a zombie farther ahead to shoot it,
// and over pick-ups it wants. The right thumb taps the HUD's buttons where they are drawn: fire
// while a known zombie is under the crosshair, reload before the magazine runs dry, switch to
// a picked-up shotgun or uzi and back to the handgun when it is spent. A click swings the axe
// at a zombie close ahead, Space jumps an obstacle ahead, and a small upward look drag keeps
// the view level, where a centred zombie's head is. Nothing is acted on sooner than
// kReactionSeconds after it came into view.
#include <optional>

#include "app/autopilot_steering.h"
#include "app/fair_screen.h"
#include "app/fair_sight.h"

namespace engine {
class Engine;
class Entity;
}  // namespace engine

namespace app::fair {

class RunPlay {
 public:
  // Plays one frame of `dt` in the run scene; `player` is the "Player"-tagged entity.
  void feed(engine::Engine& engine, engine::Entity& player, float dt);
  // A new run scene: nothing of the last one is remembered.
  void reset();

  const Sight& sight() const { return sight_; }

 private:
  enum class Weapon { None, Handgun, Shotgun, Uzi };
  struct Hud {
    Weapon in_hand = Weapon::None;
    std::optional<ShownButton> fire, reload, to_other, to_handgun;
    int magazine = 0, pocket = 0, health = 100;
  };
  Hud read_hud(engine::Engine& engine) const;
  steering::Road known_road(double now) const;
  float wanted(const Hud& hud, const engine::Vec3& p, double now, float x) const;
  std::optional<float> aim_x(const Hud& hud, const engine::Vec3& p, double now) const;
  void use_weapons(engine::Engine& engine, const Hud& hud);
  bool known_zombie_on_crosshair(engine::Engine& engine, const Hud& hud) const;
  void watch_pickups(const engine::Vec3& p, double now);

  Sight sight_;
  steering::Finger finger_;
  std::optional<float> target_;
  int frame_ = 0;
  double next_tap_ = 0, next_swing_ = 0, next_jump_ = 0, next_level_ = 0;
  double switch_tried_ = -1;
  bool better_weapon_ = false;  // a shotgun or uzi was seen taken
  int full_magazine_ = 0;       // the most the magazine in hand has been seen to hold
  Weapon last_in_hand_ = Weapon::None;
  bool uzi_held_ = false;
};

}  // namespace app::fair
