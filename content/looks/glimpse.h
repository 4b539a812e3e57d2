#pragma once
// An effect that stays switched on for a while but draws for a moment only. Each showing (the
// entity turning active, or the animation controller above it entering `restart_state` anew)
// draws the entity's model and light for `frames` frames, and fades the images below it from
// their own colour to clear over `fade_seconds`. Only what is drawn changes: the entity stays
// active as long as whoever showed it wants.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vec.h"

namespace engine {
class AnimController;
class Image;
class Model;
class PointLight;
}  // namespace engine

namespace content::looks {

class Glimpse : public engine::ComponentOf<Glimpse> {
 public:
  int frames = 0;          // 0: the model and light draw as long as the entity is active
  float fade_seconds = 0;  // 0: the images keep their colour
  std::string restart_state;

  Glimpse() = default;
  // A copy gathers its own model, light and images when it starts.
  Glimpse(const Glimpse& other)
      : ComponentOf(other),
        frames(other.frames),
        fade_seconds(other.fade_seconds),
        restart_state(other.restart_state) {}

  void on_start() override;
  void update() override;

  // Frames drawn and seconds gone in the current showing (1 and 0 in its first frame).
  int frames_shown() const { return frames_shown_; }
  float seconds_shown() const { return seconds_shown_; }

 private:
  bool controller_restarted();
  void apply();

  engine::Model* model_ = nullptr;
  engine::PointLight* light_ = nullptr;
  float light_intensity_ = 0;
  struct Faded {
    engine::Image* image;
    float alpha;
  };
  std::vector<Faded> images_;
  const engine::AnimController* controller_ = nullptr;

  long long last_frame_ = -2;
  double shown_at_ = 0;
  int frames_shown_ = 0;
  float seconds_shown_ = 0;
  std::string last_state_;
  float last_state_time_ = 0;
};

}  // namespace content::looks
