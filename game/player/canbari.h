#pragma once
// The health bar beside the health number: its fill follows the player's health out of the
// maximum, and its colour turns from green through yellow to red as health falls.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vec.h"

namespace engine {
class Entity;
class Label;
}  // namespace engine

namespace game {

class karakterözellikleri;

class canbari : public engine::ComponentOf<canbari> {
 public:
  // The fill: a UiRect with an Image whose right anchor is moved to the share of health left.
  engine::Ref<engine::Entity> dolgu;
  // Shows the maximum as "/ 100" beside the number; may be empty.
  engine::Ref<engine::Label> enfazla;
  // The player whose health is shown; when empty, the scene's first player, found on the tick.
  engine::Ref<karakterözellikleri> oyuncu;

  // The share of health left, 0 to 1 (armour may lift health above the maximum for a tick).
  static float oran(float currenthp, float maxhp);
  // The fill's colour at share `oran`.
  static engine::Color renk(float oran);

  void update() override;
};

}  // namespace game
