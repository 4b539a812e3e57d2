#pragma once
// The run's screen: health, running score, high score, brain juice, the damage overlay, the loot
// flashes and the death screen with the final score. Laid out on reference pixels for a phone
// held sideways; the numbers sit where thumbs do not.
namespace engine {
class Entity;
class Label;
class Scene;
}  // namespace engine

namespace game {
class ToplanabilirIcerik;
}

namespace content {

struct RunHud {
  engine::Label* health = nullptr;         // `cantext`
  engine::Label* running_score = nullptr;  // `süretext`
  engine::Label* high_score = nullptr;     // `highscoree`
  engine::Label* final_score = nullptr;    // `scorew`, on the death screen
  engine::Entity* damage_overlay = nullptr;
  engine::Entity* death_screen = nullptr;   // hidden
  engine::Entity* armour_effect = nullptr;  // loot flashes, hidden
  engine::Entity* ammo_effect = nullptr;
  engine::Entity* revive_effect = nullptr;
  game::ToplanabilirIcerik* wallet = nullptr;  // on the entity "top"
};

// Builds the canvas of the run into `scene`.
RunHud add_run_hud(engine::Scene& scene);

}  // namespace content
