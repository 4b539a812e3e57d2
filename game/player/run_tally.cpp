/*
 * Finds the tally a component belongs to, adds pick-ups to it, marks the hitting weapon through a
 * scope guard, and turns the tally's enums into words.
 */
#include "game/player/run_tally.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"

namespace game {

void RunTally::count_pickup(const std::string& tag) {
  if (tag == "armorpack") ++armorpack;
  if (tag == "handgunammopack") ++handgunammopack;
  if (tag == "shotgunammopack") ++shotgunammopack;
  if (tag == "shotgun") ++shotgun;
  if (tag == "uzi") ++uzi;
}

RunTally* tally_of(const engine::Component& c) {
  if (auto* t = c.entity().get_in_parent<RunTally>()) return t;
  const auto all = c.scene().all<RunTally>();
  return all.empty() ? nullptr : all.front();
}

HitBy::HitBy(const engine::Component& c, Hitter who) : tally_(tally_of(c)) {
  if (!tally_) return;
  // Keeping the previous hitter lets scopes nest: an Axe scope opened inside a Shotgun scope hands
  // the tally back to Shotgun, not to None, when it ends.
  before_ = tally_->hitting;
  tally_->hitting = who;
}

HitBy::~HitBy() {
  if (tally_) tally_->hitting = before_;
}

const char* hitter_name(Hitter h) {
  switch (h) {
    case Hitter::Handgun:
      return "handgun";
    case Hitter::Shotgun:
      return "shotgun";
    case Hitter::Uzi:
      return "uzi";
    case Hitter::Axe:
      return "axe";
    // None takes the fallback below; with no default label, a compiler can warn when a new Hitter
    // has no case here.
    case Hitter::None:
      break;
  }
  return "other";
}

const char* harm_name(Harm h) {
  switch (h) {
    case Harm::None:
      return "none";
    case Harm::Wall:
      return "wall";
    case Harm::ZombieBite:
      return "zombie bites";
    case Harm::Other:
      break;
  }
  return "other";
}

}  // namespace game
