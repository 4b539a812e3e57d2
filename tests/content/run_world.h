#pragma once
// An engine as the game runs it headless (physics, UI, animation; seeded draws) with the game's
// scenes registered, stepped at the game's fixed rate.
#include <functional>

#include "content/content.h"
#include "content/hud/hud.h"
#include "content/layers.h"
#include "content/scenes/player_builder.h"
#include "content/templates/templates.h"
#include "engine/anim/anim_system.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/physics/physics_world.h"
#include "engine/random/random.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_system.h"
#include "game/world/spawner_baba.h"

namespace testing_support {

struct RunWorld {
  static constexpr float kFrame = 1.0f / 50;

  engine::CaptureLog log;
  engine::MemoryStore store;
  engine::SeededRandom random;
  engine::Engine engine{log, store, random};

  explicit RunWorld(std::uint32_t seed = 3) : random(seed) {
    engine::PhysicsWorld::install(engine);
    engine::UiSystem::install(engine);
    engine::AnimSystem::install(engine);
    content::register_scenes(engine.scenes());
  }
  engine::Scene& scene() { return engine.scene(); }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.step(kFrame);
  }
  // Registers scene `index`: the first chunk with nothing placed on it, the screen and the
  // player; `extra` adds more to it.
  void register_bare_road(int index, std::function<void(engine::Scene&)> extra = {}) {
    engine.scenes().register_scene(index, [extra](engine::Scene& scene) {
      content::setup_layers(scene);
      engine::Entity& chunk = content::chunk_template(scene.engine());
      engine::Entity& road =
          scene.instantiate(chunk, {content::road::kChunkX, content::road::kChunkY, -160});
      // A mask that sees the road itself finds every place taken.
      road.get<game::SpawnerBaBa>()->mask = engine::kAllLayers;
      content::add_player(scene, content::add_run_hud(scene), chunk);
      if (extra) extra(scene);
    });
  }
  void run_for(float seconds) {
    const double end = engine.time().now + seconds;
    while (!engine.time().reached(end)) engine.step(kFrame);
  }
};

}  // namespace testing_support
