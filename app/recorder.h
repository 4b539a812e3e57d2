#pragma once
// Records a run as it is played (--record): everything that reaches the game from outside it,
// whoever feeds it (the window's fingers, mouse and keys, a script, the window's focus), and
// every frame's length, so that --replay can play the run again exactly. Each frame's lines are
// gathered in memory and written in one go when the frame has run: cheap, and a run killed at any
// moment leaves a file that replays to its last whole frame.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/record_file.h"
#include "engine/input/front_end.h"
#include "engine/input/input.h"

namespace engine {
class Engine;
}

namespace app {

class RunRecorder : public engine::FrontEnd::Listener {
 public:
  // Creates (or empties) the file at `path`; nullptr with `problem` set when it cannot.
  static std::unique_ptr<RunRecorder> create(const std::filesystem::path& path,
                                             std::string& problem);
  ~RunRecorder() override;
  RunRecorder(const RunRecorder&) = delete;
  RunRecorder& operator=(const RunRecorder&) = delete;

  // Writes the head and from now on hears the engine's Input and its FrontEnd (if it has one).
  void start(engine::Engine& engine, const RecordingHeader& header);
  // What a script did beside the input: a button by name, an ad event.
  void heard(const ScriptEvent& ev);
  // Just before a frame steps: a new screen size goes into the frame.
  void before_step(const engine::Engine& engine);
  // While held, input is not heard: the autopilot's, which a replay makes again itself.
  void hold(bool held) { held_ = held; }
  // The frame has run, `dt` long: its lines are written whole.
  void frame_done(float dt);
  // Writes the end line, stops hearing and closes the file; "" or the first write's problem.
  std::string finish();
  const std::filesystem::path& path() const { return path_; }

  void key_down(engine::Key key) override;
  void tap() override;
  void focus_lost() override;

 private:
  RunRecorder(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
  void input_event(const engine::Input::Event& e);
  void add(ScriptEvent ev);
  void write(const std::string& text);
  void stop_hearing();

  int fd_ = -1;
  std::filesystem::path path_;
  engine::Engine* engine_ = nullptr;
  RecordedFrame frame_;
  // The key the front end has just heard go down: the Input's copy of it is the same press.
  std::optional<engine::Key> front_key_;
  engine::Vec2 screen_;
  std::size_t frames_ = 0;
  std::string problem_;
  bool held_ = false;
};

}  // namespace app
