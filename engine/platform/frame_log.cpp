/*
 * Appends one text line per frame to a file named by an environment variable. The constructor
 * decides once whether logging is on; a null file_ then turns write() and the destructor into
 * no-ops.
 */
#include "engine/platform/frame_log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace platform {

FrameLog::FrameLog() {
  const char* path = std::getenv("ZOMBIERUN_FRAME_LOG");
  if (!path || !*path) return;
  // Mode "w" empties a log left there by an earlier run.
  file_ = std::fopen(path, "w");
  if (!file_) {
    std::cerr << "zombierun: cannot write the frame log " << path << " (" << std::strerror(errno)
              << "); running without it\n";
    return;
  }
  std::fputs(
      "# frame game_time_s frame_ms step_ms draw_ms swap_ms camera_x camera_y camera_z drawn_x "
      "drawn_y drawn_z\n",
      file_);
}

FrameLog::~FrameLog() {
  if (file_) std::fclose(file_);
}

void FrameLog::write(const Frame& f) {
  if (!file_) return;
  // The order of values must match the header line from the constructor.
  std::fprintf(file_, "%lld %.6f %.3f %.3f %.3f %.3f %.5f %.5f %.5f %.5f %.5f %.5f\n", f.frame,
               f.game_time, f.frame_ms, f.step_ms, f.draw_ms, f.swap_ms, f.camera.x, f.camera.y,
               f.camera.z, f.drawn.x, f.drawn.y, f.drawn.z);
}

}  // namespace platform
