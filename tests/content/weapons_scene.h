#pragma once
// The run scene's player with its weapons, HUD, death screen and ads, on a road with nothing
// placed on it, the store as the main menu leaves it before a first run; buttons pressed by name
// or by a finger on them.
#include <gtest/gtest.h>

#include <string>

#include "content/weapons/weapons.h"
#include "engine/anim/anim_controller.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "game/player/karakterozellikleri.h"
#include "game/weapons/pompaliates.h"
#include "game/weapons/silahlar.h"
#include "game/weapons/tabancamk.h"
#include "game/weapons/uzicontroller.h"
#include "menu/shop/progress/progress_keys.h"
#include "tests/content/run_world.h"

namespace testing_support {

struct WeaponsScene : testing::Test {
  static constexpr int kEmptyRoad = 92;

  RunWorld w;
  game::karakterözellikleri* player = nullptr;
  engine::Entity* camera = nullptr;
  engine::Entity* handgun = nullptr;
  engine::Entity* shotgun = nullptr;
  engine::Entity* uzi = nullptr;

  void SetUp() override {
    for (const auto& k : game::keys::kUpgradeKeys) {
      if (k.is_float)
        w.store.set_float(k.key, k.base);
      else
        w.store.set_int(k.key, static_cast<int>(k.base));
    }
    w.register_bare_road(kEmptyRoad);
    load();
  }
  // A fresh run of the scene, one frame in.
  void load() {
    ASSERT_TRUE(w.engine.load_scene(kEmptyRoad));
    w.step();
    player = w.scene().all<game::karakterözellikleri>()[0];
    camera = player->fpsCamera.get();
    handgun = camera->find("handgun");
    shotgun = camera->find("shotgun");
    uzi = camera->find("uzi");
    ASSERT_TRUE(handgun && shotgun && uzi);
  }
  game::tabancamk& h() { return *handgun->get<game::tabancamk>(); }
  game::pompaliates& s() { return *shotgun->get<game::pompaliates>(); }
  game::uzicontroller& u() { return *uzi->get<game::uzicontroller>(); }

  engine::UiSystem& ui() { return *w.scene().system<engine::UiSystem>(); }
  void click(const char* name) {
    const engine::UiResult r = ui().click(name);
    ASSERT_TRUE(r) << r.error;
    w.step();
  }
  // Whether an active button answers to `name`.
  bool shown(const char* name) { return ui().resolve(name, nullptr) != nullptr; }
  engine::Entity* canvas(const char* path) { return w.scene().find(std::string("Canvas/") + path); }
  engine::Label* label(const char* path) { return canvas(path)->get<engine::Label>(); }
  // The middle of button `path` (active or not) on the screen.
  engine::Vec2 centre_of(const char* path) {
    const auto px = canvas(path)->get<engine::UiRect>()->pixels(w.engine.screen_size());
    return (px.min + px.max) * 0.5f;
  }
};

}  // namespace testing_support
