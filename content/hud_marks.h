#pragma once
// The animated marks of the run's screen: the three crosshairs (a pulse on "VURAMK"), the
// shotgun's hit marker and the brain-juice reward flash (on "headshot").
#include <string>

namespace engine {
class AnimController;
class Entity;
class Scene;
}  // namespace engine

namespace content::hud {

// Idle and pulse states of a crosshair, the idle state of the reward flash.
inline constexpr const char* kIdle = "bekle";
inline constexpr const char* kPulse = "vur";
inline constexpr float kPulseSeconds = 0.15f;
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
// "+ BEYİN SIVISI" under the wallet at the top right: hidden until its trigger "headshot".
engine::Entity& add_reward_flash(engine::Scene& scene, engine::Entity& canvas);

}  // namespace content::hud
