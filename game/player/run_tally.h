#pragma once
// The run's own figures for whoever tunes the game: kills by weapon and by the axe, head shots
// and critical hits, brain juice earned, pick-ups by kind, doors passed, what killed the player,
// and the time and score it reached alive. It sits on the player entity and counts nothing of
// its own: the components that see each event add it here, and nothing in the game reads it.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/component.h"

namespace game {

// What dealt a hit, for the kill it may make.
enum class Hitter { Handgun, Shotgun, Uzi, Axe, None };
inline constexpr int kHitters = 5;

// What took the player's last health.
enum class Harm { None, Wall, ZombieBite, Other };

class RunTally : public engine::ComponentOf<RunTally> {
 public:
  std::array<std::int32_t, kHitters> kills{};
  std::int32_t head_shots = 0;     // firearm hits on a head, critical or not
  std::int32_t critical_hits = 0;  // of those, the ones that rolled critical
  std::int32_t brain_juice = 0;    // rewards earned (credited 1.4 s later)
  // Pick-ups taken, by the tag they lie on the road with.
  std::int32_t armorpack = 0, handgunammopack = 0, shotgunammopack = 0, shotgun = 0, uzi = 0;
  std::int32_t doors = 0;
  std::int32_t deaths = 0;
  std::int32_t revives = 0;
  Harm cause = Harm::None;  // of the last death; None while the player has never died
  float seconds_alive = 0;  // the run clock, as last seen with the player alive
  std::int32_t score = 0;   // the running score, as last seen with the player alive

  // The weapon whose shot or swing is being resolved; kills made meanwhile are its.
  Hitter hitting = Hitter::None;

  void count_pickup(const std::string& tag);
};

// The tally of the run `c` belongs to: on the player above it, else the scene's; nullptr in a
// scene without one (a test's own fixture).
RunTally* tally_of(const engine::Component& c);

// Marks `who` as the one hitting for as long as it lives, in the tally of `c`'s run.
class HitBy {
 public:
  HitBy(const engine::Component& c, Hitter who);
  ~HitBy();
  HitBy(const HitBy&) = delete;
  HitBy& operator=(const HitBy&) = delete;

 private:
  RunTally* tally_;
  Hitter before_ = Hitter::None;
};

const char* hitter_name(Hitter h);
const char* harm_name(Harm h);

}  // namespace game
