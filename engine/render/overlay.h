#pragma once
// The window's own layers over the game: the F3 figures and the pause screen.
#include "engine/math/vec.h"

namespace engine {

class UiBatch;
struct RenderStats;

// Frames per second, frame time, draw calls, parts and entities, in the top left corner.
void draw_stats_overlay(const RenderStats& stats, Vec2 screen, UiBatch& batch);
// Dims the frame and says how to resume.
void draw_pause_overlay(Vec2 screen, UiBatch& batch);

}  // namespace engine
