#pragma once
// A canvas for UI tests: buttons placed in screen pixels (the default 1280x720 screen is the
// reference size, so offsets are pixels), each with a probe that notes what it gets.
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "tests/support/recorder.h"
#include "tests/support/test_world.h"

namespace ui_test {

using testing_support::Journal;

class Probe : public engine::ComponentOf<Probe> {
 public:
  Journal* journal = nullptr;
  void pressed() { note("press"); }
  void released() { note("release"); }
  void clicked() { note("click"); }
  void note(const char* what) { journal->push_back(entity().name + ":" + what); }
};

struct Canvas {
  Journal journal;
  testing_support::TestWorld w;
  engine::UiSystem* ui = nullptr;

  Canvas() {
    engine::UiSystem::install(w.engine);
    ui = w.scene().system<engine::UiSystem>();
  }

  // A button covering the pixels `min` to `max` from its parent's top left corner.
  engine::Button& button(const std::string& name, engine::Vec2 min, engine::Vec2 max,
                         engine::Entity* parent = nullptr, int order = 0) {
    engine::Entity& e = w.scene().create(name, parent);
    auto& rect = e.add<engine::UiRect>();
    rect.anchor_min = rect.anchor_max = {0, 0};
    rect.offset_min = min;
    rect.offset_max = max;
    rect.order = order;
    auto& probe = e.add<Probe>();
    probe.journal = &journal;
    auto& b = e.add<engine::Button>();
    b.on_press = engine::Binding(probe, &Probe::pressed);
    b.on_release = engine::Binding(probe, &Probe::released);
    b.on_click = engine::Binding(probe, &Probe::clicked);
    w.scene().flush_loads();
    return b;
  }

  // One frame after each input event, as a player's fingers would give them.
  void down(int id, engine::Vec2 p) {
    w.engine.input().touch_down(id, p);
    w.step();
  }
  void move(int id, engine::Vec2 p) {
    w.engine.input().touch_move(id, p);
    w.step();
  }
  void up(int id, engine::Vec2 p) {
    w.engine.input().touch_up(id, p);
    w.step();
  }
};

}  // namespace ui_test
