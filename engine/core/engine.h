#pragma once
// The process-level engine: services that outlive scenes (log, store, random, input, time,
// templates, scene loading) and the frame loop that drives the current scene.
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/scene.h"
#include "engine/core/template_registry.h"
#include "engine/input/input.h"
#include "engine/scenes/scene_loader.h"
#include "engine/time/time.h"

namespace engine {

class Log;
class Random;
class SettingsStore;

class Engine {
 public:
  // The services are borrowed and must outlive the engine.
  Engine(Log& log, SettingsStore& store, Random& random);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The process-wide services; scene() is replaced by every scene load, so keep no reference
  // to it across one.
  Log& log() const { return log_; }
  SettingsStore& store() const { return store_; }
  Random& random() const { return random_; }
  Input& input() { return input_; }
  const Time& time() const { return time_; }
  TemplateRegistry& templates() { return *templates_; }
  SceneLoader& scenes() { return scenes_; }
  Scene& scene() { return *scene_; }

  // The screen (or window) size in pixels; headless runs use a fixed size, 1280x720 by default.
  Vec2 screen_size() const { return screen_; }
  void set_screen_size(Vec2 pixels) { screen_ = pixels; }

  // Adds a per-scene system to every scene loaded from now on (and to the current one).
  void add_system_factory(std::function<std::unique_ptr<System>(Scene&)> factory);

  // Process-wide services of other modules (audio device, camera, ads), by type. A service set
  // to nullptr is removed; an unknown one reads as nullptr.
  template <class T>
  void provide(T* service) {
    services_[std::type_index(typeid(T))] = service;
  }
  template <class T>
  T* service() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second);
  }

  // Discards the current scene and builds scene `index` now. Asked for during a frame (by a
  // component), it waits for the end of the frame as SceneLoader::load does, so the frame never
  // runs on in a discarded scene. Returns false (and changes nothing) if no builder is
  // registered for it.
  bool load_scene(int index);
  // Discards the current scene as quitting does, leaving an empty one in its place (no scene
  // active), and returns once what the old scene wrote on its way out is on disk. Called between
  // frames only.
  void discard_scene();
  // Runs one frame of `dt` seconds (clamped to 0..Time::kMaxFrame; NaN counts as 0): input, the
  // scene's frame, and a scene load requested during it.
  void step(float dt);
  // A frame of a paused scene: input is latched and the scene's UI runs (phase 5) with its
  // bound operations, and nothing else: game time, physics, ticks, delayed calls, routines and
  // animation stand still, and the frame is not counted. A scene load asked for there is carried
  // out; returns whether one was.
  bool step_paused_ui();

 private:
  void make_scene();

  Log& log_;
  SettingsStore& store_;
  Random& random_;
  Input input_;
  Time time_;
  Vec2 screen_{1280, 720};
  bool in_frame_ = false;  // step() is running the scene's frame
  SceneLoader scenes_;
  std::unordered_map<std::type_index, void*> services_;
  std::vector<std::function<std::unique_ptr<System>(Scene&)>> system_factories_;
  std::unique_ptr<TemplateRegistry> templates_;
  std::unique_ptr<Scene> scene_;
};

}  // namespace engine
