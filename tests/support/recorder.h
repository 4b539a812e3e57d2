#pragma once
// Recording doubles: a component and a system that write every call they get into one shared
// journal, so a test can check the order of a whole frame.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/system.h"

namespace testing_support {

using Journal = std::vector<std::string>;

class Recorder : public engine::ComponentOf<Recorder> {
 public:
  Journal* journal = nullptr;
  std::string label = "c";

  void on_load() override { note("load"); }
  void on_start() override { note("start"); }
  void update() override { note("tick"); }
  void on_destroy() override { note("destroy"); }
  void delayed() { note("call"); }
  void note(const std::string& what) {
    if (journal) journal->push_back(label + ":" + what);
  }
};

class RecordingSystem : public engine::System {
 public:
  explicit RecordingSystem(Journal& j) : journal(j) {}
  void fixed_step(float) override { journal.push_back("fixed"); }
  void ui_events() override { journal.push_back("ui"); }
  void animate(float) override { journal.push_back("animate"); }
  void entity_destroyed(engine::Entity& e) override { journal.push_back("removed:" + e.name); }
  Journal& journal;
};

}  // namespace testing_support
