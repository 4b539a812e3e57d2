#pragma once
// The score of a run: 20 points a second of game time survived. Shows the running score while
// the player lives, settles the final score and the high score once it is dead, and steps the
// player's run speed and running pace up with the score.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Label;
}

namespace game {

class karakterözellikleri;

class timer : public engine::ComponentOf<timer> {
 public:
  float süre = 0;  // run clock, seconds of game time; keeps running while dead
  engine::Ref<engine::Label> süretext;

 private:
  engine::Ref<karakterözellikleri> karakter;

 public:
  bool süreakiyomu = false;
  std::int32_t score = 0;  // final score, settled while dead
  std::int32_t currenthscore = 0;

 private:
  std::int32_t fsüre = 0;  // running score

 public:
  std::int32_t highscore = 0;
  engine::Ref<engine::Label> highscoree;
  engine::Ref<engine::Label> scorew;

  void on_start() override;
  void update() override;
  // Sets the player's run speed and animation pace for the score band of the running score.
  void runspeed();

  // The running score, frozen while the player is dead (for the state dump and tests).
  std::int32_t running_score() const { return fsüre; }
};

}  // namespace game
