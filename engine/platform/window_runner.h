#pragma once
// The desktop window: runs the engine's frames in an SDL2 window with OpenGL drawing, touch and
// mouse input and sound, until the game quits, the window closes or `seconds` have passed.
// Frames follow the wall clock; a run with `seconds` or `screenshot` steps fixed frames of
// 1/fps instead, so that it is repeatable, and never pauses when the window loses focus. A run
// with `seconds` that is paused ends once its pauses together have lasted `seconds` too.
#include <functional>
#include <optional>
#include <string>

namespace engine {
class ClipLibrary;
class Engine;
class FrontEnd;
}  // namespace engine

namespace platform {

struct WindowOptions {
  std::optional<double> seconds;          // stop after this much game time
  std::optional<std::string> screenshot;  // PNG of the last frame, written at the end
  int fps = 60;                           // pacing without vsync; the frame length of timed runs
  std::string title;                      // the window's title bar
  // The sounds the game plays; must outlive run_window(). Without it the window is silent.
  const engine::ClipLibrary* clips = nullptr;
  // Where Escape, F3, F11 and M act (pause, frame figures, fullscreen, mute), so that the caller
  // can feed it scripted keys and read it afterwards; must outlive run_window(). Without it the
  // window keeps its own.
  engine::FrontEnd* front_end = nullptr;
  // Called before every frame, paused or not, with the frame's length (a script feeding input).
  std::function<void(engine::Engine&, float)> before_frame;
  // Called before every frame step with that step's dt (an autopilot feeding input).
  std::function<void(engine::Engine&, float)> before_step;
  // Called once every frame has run, paused or not, with its length (a recording closing it).
  std::function<void(engine::Engine&, float)> after_frame;
};

// Whether a window can be opened here, so a caller can refuse before touching anything. On
// false, `message` is the one line run_window() would print.
bool window_possible(std::string& message);

// Returns the exit code: 0, the game's own quit code, or 2 when no window can be opened (after
// one line on stderr suggesting --headless or a virtual display).
int run_window(engine::Engine& engine, const WindowOptions& options);

}  // namespace platform
