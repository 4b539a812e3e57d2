#pragma once
// Plays a parsed input script into a running engine, frame by frame.
#include <iosfwd>
#include <vector>

#include "app/input_script.h"

namespace engine {
class Engine;
}

namespace app {

class ScriptPlayer {
 public:
  explicit ScriptPlayer(std::vector<ScriptEvent> events) : events_(std::move(events)) {}

  // Feeds every event not fed yet whose time is at or before `frame_time`, the game time the
  // coming frame will reach, so each event lands in the first frame that reaches its time. A
  // button named by no active button is one line on `err`; the run goes on.
  void feed(engine::Engine& engine, double frame_time, std::ostream& err);

 private:
  std::vector<ScriptEvent> events_;
  std::size_t next_ = 0;
};

}  // namespace app
