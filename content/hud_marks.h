#pragma once
// The animated marks of the run's screen: the three crosshairs (a pulse on "VURAMK"), the
// shotgun's hit marker, the loot washes at the edges and the brain-juice reward flash (on
// "headshot").
#include <string>

#include "engine/math/vec.h"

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
// "+ BEYİN SIVISI" under the wallet at the top right: hidden until its trigger "headshot".
engine::Entity& add_reward_flash(engine::Scene& scene, engine::Entity& canvas);

}  // namespace content::hud
