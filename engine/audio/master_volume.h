#pragma once
// The player's master volume over every sound the game plays: 0 silent, 1 the full mix. A
// process-wide service (`engine.provide(&volume)`); without one everything plays at 1. Each
// request carries it, so a clip that plays on (the running loop, asked for every frame) follows
// a change at its next request.
namespace engine {

struct MasterVolume {
  float value = 1;
};

}  // namespace engine
