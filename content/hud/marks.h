#pragma once
// The animated marks of the run's screen: the three crosshairs (a pulse on "VURAMK"), the
// shotgun's hit marker, the loot washes at the edges and the brain-juice reward flash (on
// "headshot").
#include <string>
#include <unordered_map>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vec.h"

namespace engine {
class AnimController;
class Entity;
class Scene;
}  // namespace engine

namespace game {
class enemycontroller;
}

namespace content::hud {

// Idle and pulse states of a crosshair, the idle state of the reward flash.
inline constexpr const char* kIdle = "bekle";
inline constexpr const char* kPulse = "vur";
inline constexpr float kPulseSeconds = 0.15f;
// How far in from each edge a loot wash reaches, as a fraction of the screen, and how soon it
// has faded after it shows.
inline constexpr float kWashDepth = 0.2f;
inline constexpr float kWashSeconds = 0.3f;
// As long as the reward routine waits before crediting the wallet.
inline constexpr float kRewardSeconds = 1.4f;

enum class Reticle {
  Cross,     // the handgun: four bars around a gap
  Ring,      // the shotgun: a wide ring of dots, its spread
  DotCross,  // the uzi: a tight cross around a dot
};

struct Crosshair {
  engine::Entity* entity = nullptr;
  engine::AnimController* anim = nullptr;
};

// A crosshair at the screen centre, active.
Crosshair add_crosshair(engine::Scene& scene, engine::Entity& canvas, std::string name,
                        Reticle look);
// A red X around the screen centre, authored inactive.
engine::Entity& add_hitmarker(engine::Scene& scene, engine::Entity& canvas);
// A glow of `color` around the screen's edges, authored inactive: it fades out by itself soon
// after each showing, however long it stays active.
engine::Entity& add_edge_wash(engine::Scene& scene, engine::Entity& canvas, std::string name,
                              engine::Color color);
// What a player's hit did, as the marks at the crosshair tell it apart.
enum class HitMark { Body, Head, Critical, Kill };
inline constexpr int kHitMarks = 4;
// The trigger and the state of each mark, by HitMark.
inline constexpr const char* kHitMarkNames[kHitMarks] = {"isabet", "kafaisabeti", "kritik",
                                                         "oldurme"};

// Tells the marks at the crosshair what the player's shots and swings did, from what the hits
// leave on the zombies: health lost, a head gone, the brain-juice reward showing. It only looks.
class HitWatch : public engine::ComponentOf<HitWatch> {
 public:
  engine::Ref<engine::AnimController> marks[kHitMarks];
  engine::Ref<engine::AnimController> reward;  // the reward flash, in "headshot" for a critical

  HitWatch() = default;
  HitWatch(const HitWatch& other) : ComponentOf(other) {
    for (int i = 0; i < kHitMarks; ++i) marks[i] = other.marks[i];
    reward = other.reward;
  }
  void update() override;

 private:
  struct Seen {
    engine::Ref<game::enemycontroller> zombie;
    float hp;
    bool headless;
  };
  void show(HitMark mark);
  bool under_the_crosshair(const game::enemycontroller& zombie, bool head) const;
  std::unordered_map<const game::enemycontroller*, Seen> seen_;
  bool reward_on_ = false, reward_pending_ = false;
  float reward_time_ = 0;
};

// The marks at the crosshair for a hit, a head hit, a critical and a kill, each hidden but
// while its trigger plays, and the HitWatch that sets them off, on `canvas`.
HitWatch& add_hit_marks(engine::Scene& scene, engine::Entity& canvas,
                        engine::AnimController& reward);
// "+ BEYİN SIVISI" under the wallet at the top right: hidden until its trigger "headshot".
engine::Entity& add_reward_flash(engine::Scene& scene, engine::Entity& canvas);

}  // namespace content::hud
