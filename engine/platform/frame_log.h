#pragma once
// The window's own account of its frames, for measuring and checking the drawing: with
// ZOMBIERUN_FRAME_LOG=FILE set, a window run writes one line a frame to FILE (format in
// docs/cli.md): what the frame cost on the wall clock and where, and where the game's camera
// stood against where the frame was drawn from. Without the variable it does nothing.
#include <cstdio>
#include <string>

#include "engine/math/vec.h"

namespace platform {

class FrameLog {
 public:
  // Opens the file ZOMBIERUN_FRAME_LOG names, if any; one line on stderr when it cannot.
  FrameLog();
  ~FrameLog();
  FrameLog(const FrameLog&) = delete;
  FrameLog& operator=(const FrameLog&) = delete;

  bool on() const { return file_ != nullptr; }
  struct Frame {
    long long frame = 0;
    double game_time = 0;
    double frame_ms = 0, step_ms = 0, draw_ms = 0, swap_ms = 0;
    engine::Vec3 camera, drawn;  // the game's camera and the one the frame was drawn through
  };
  void write(const Frame& f);

 private:
  std::FILE* file_ = nullptr;
};

}  // namespace platform
