#pragma once
// A per-scene engine service that takes part in the frame: physics, UI events, service events,
// animation.
// Systems are made for every new scene by the factories registered with the Engine.

namespace engine {

class Entity;

class System {
 public:
  virtual ~System() = default;
  // Phase 3: one fixed physics step of `step` seconds, then its notifications.
  virtual void fixed_step(float /*step*/) {}
  // Phase 5: UI events and the operations bound to them.
  virtual void ui_events() {}
  // The same, in a frame of a paused scene (Engine::step_paused_ui), where nothing else runs.
  virtual void paused_ui_events() { ui_events(); }
  // Phase 5b: events of process-wide services (a rewarded-ad service's), handed to the game on
  // the main thread after the UI and before the frame ticks.
  virtual void service_events() {}
  // Phase 9: animation controllers advance by `dt`.
  virtual void animate(float /*dt*/) {}
  // Phase 10, before `e` and its subtree are deleted.
  virtual void entity_destroyed(Entity& /*e*/) {}
  // Phase 10b: the frame's work is done; catch up with what it changed.
  virtual void frame_end() {}
};

}  // namespace engine
