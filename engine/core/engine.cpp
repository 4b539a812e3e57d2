#include "engine/core/engine.h"

#include <algorithm>

#include "engine/store/settings_store.h"

namespace engine {

Engine::Engine(Log& log, SettingsStore& store, Random& random)
    : log_(log), store_(store), random_(random) {
  templates_ = std::make_unique<TemplateRegistry>(*this);
  make_scene();
}

Engine::~Engine() {
  // Scene components may still point at templates, so the scene goes first.
  scene_.reset();
  templates_.reset();
}

void Engine::make_scene() {
  scene_.reset();
  scene_ = std::make_unique<Scene>(*this, /*runs=*/true);
  for (auto& f : system_factories_) scene_->add_system(f(*scene_));
}

void Engine::add_system_factory(std::function<std::unique_ptr<System>(Scene&)> factory) {
  scene_->add_system(factory(*scene_));
  system_factories_.push_back(std::move(factory));
}

bool Engine::load_scene(int index) {
  const SceneLoader::Builder* build = scenes_.builder(index);
  if (!build) return false;
  if (in_frame_) {
    scenes_.pending_ = index;
    return true;
  }
  // What the old scene wrote, on its way out too, is on disk before the new one is built.
  discard_scene();
  scenes_.active_ = index;
  (*build)(*scene_);
  scene_->flush_loads();
  return true;
}

void Engine::discard_scene() {
  // The scene goes before the flush: its components may still write as they are discarded.
  scene_.reset();
  store_.flush();
  make_scene();
  scenes_.active_ = -1;
  scenes_.pending_.reset();
}

void Engine::step(float dt) {
  // A NaN frame (a broken clock) would poison game time for good; it counts as no time.
  time_.dt = dt > 0 ? std::min(dt, Time::kMaxFrame) : 0.0f;
  time_.now += time_.dt;
  ++time_.frame;
  input_.latch();  // 1
  in_frame_ = true;
  scene_->run_frame(time_.dt);
  in_frame_ = false;
  store_.report_problems();  // a write that failed in the background is heard of this frame
  if (scenes_.pending_) load_scene(*scenes_.pending_);
}

bool Engine::step_paused_ui() {
  input_.latch();
  in_frame_ = true;
  scene_->run_paused_ui();
  in_frame_ = false;
  store_.report_problems();
  if (!scenes_.pending_) return false;
  load_scene(*scenes_.pending_);
  return true;
}

}  // namespace engine
