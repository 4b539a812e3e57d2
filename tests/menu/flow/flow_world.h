#pragma once
// The game's scenes in a headless engine with the scripted advertising service (or the local one),
// and a run on the bare road (scene 2) whose player can be killed and revived on cue.
#include <memory>
#include <string>

#include "engine/ads/ad_pump.h"
#include "engine/ads/local_ad_service.h"
#include "engine/ads/scripted_ad_service.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "game/player/karakterozellikleri.h"
#include "menu/flow/admobmanager.h"
#include "tests/content/run_world.h"

namespace flow_testing {

struct FlowWorld {
  engine::ScriptedAdService ads;                  // outlives the engine in `w`
  std::unique_ptr<engine::LocalAdService> local;  // so does this, once made
  testing_support::RunWorld w;

  FlowWorld() { engine::install_ads(w.engine, ads); }
  // Puts the local stand-in in the scripted service's place.
  engine::LocalAdService& use_local_ads() {
    local = std::make_unique<engine::LocalAdService>(w.engine);
    engine::install_ads(w.engine, *local);
    return *local;
  }

  // The run on the bare road, started and one frame old.
  void start_run() {
    w.register_bare_road(2);
    w.engine.load_scene(2);
    w.step();
  }
  engine::Scene& scene() { return w.scene(); }
  game::karakterözellikleri& player() { return *scene().all<game::karakterözellikleri>().front(); }
  game::admobmanager& manager() { return *scene().all<game::admobmanager>().front(); }
  engine::Label& kontrol() { return *manager().kontrol; }
  engine::Button& revive() { return *manager().reklambutonu; }
  // Kills the player and waits for the death screen.
  void die() {
    player().damage(1000);
    w.run_for(1.1f);
  }
  // Clicks a button by name, as a script does; "" if it worked, else why not.
  std::string click(const std::string& name) {
    engine::UiResult r = scene().system<engine::UiSystem>()->click(name);
    w.step();
    return r ? std::string() : r.error;
  }
  void tell(engine::AdEvent e) {
    ads.tell(e);
    w.step();
  }
};

}  // namespace flow_testing
