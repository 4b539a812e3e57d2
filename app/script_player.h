#pragma once
// Plays a parsed input script into a running engine, frame by frame.
#include <functional>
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

  // The script's clock: game time, plus the time the run has stood paused (the engine's
  // FrontEnd counts it), so that the script reads on while game time stands still.
  static double clock(const engine::Engine& engine);

  // Feeds every event not fed yet that is due by the end of the coming frame of `frame`
  // seconds, so each event lands in the first frame that reaches its time. While the engine's
  // FrontEnd is paused, events act as real ones would: its keys act, a press resumes, the rest
  // is dropped. A button named by no active button is one line on `err`; the run goes on.
  void feed(engine::Engine& engine, double frame, std::ostream& err);

  // Whether every event has been fed.
  bool done() const { return next_ == events_.size(); }

  // Carries out `ev` now, as feed() does when it is due.
  void play(engine::Engine& engine, const ScriptEvent& ev, std::ostream& err);

  // Hears what the script does beside the Input and the FrontEnd (which have listeners of their
  // own): each button press, release or click by name, and each ad event, as it is carried out.
  using Listener = std::function<void(const ScriptEvent&)>;
  void listen(Listener listener) { listener_ = std::move(listener); }

 private:
  Listener listener_;
  std::vector<ScriptEvent> events_;
  std::size_t next_ = 0;
};

}  // namespace app
