// The start menu shows the road behind its title, as scenery: drawn, never run.
#include <gtest/gtest.h>

#include <string_view>
#include <typeinfo>

#include "engine/core/camera.h"
#include "engine/look/model.h"
#include "engine/physics/collider.h"
#include "menu/flow/menucontrolller.h"
#include "menu/settings/settings_panel.h"
#include "tests/content/run_world.h"

namespace {

TEST(StartMenuView, TheRoadIsDrawnButNothingOfTheRunIsThere) {
  testing_support::RunWorld w;
  ASSERT_TRUE(w.engine.load_scene(0));
  w.run_for(2);
  engine::Scene& scene = w.scene();
  ASSERT_NE(engine::Camera::main(scene), nullptr);
  // The road, its two barriers and the houses.
  EXPECT_GE(scene.all<engine::Model>().size(), 4u);
  EXPECT_TRUE(scene.all<engine::Collider>().empty());
  // The menu's controller and the settings panel are the only components of the game's own
  // there (by their namespace).
  std::size_t game_components = 0;
  scene.for_each_entity([&](const engine::Entity& e) {
    for (const auto& c : e.components())
      if (std::string_view(typeid(*c).name()).find("game") != std::string_view::npos)
        ++game_components;
  });
  EXPECT_EQ(game_components, 2u);
  EXPECT_EQ(scene.all<game::menucontrolller>().size(), 1u);
  EXPECT_EQ(scene.all<game::settings::SettingsPanel>().size(), 1u);
  EXPECT_TRUE(w.log.lines.empty());
}

}  // namespace
