#pragma once
// Where the app wires the engine's optional modules into an Engine: the per-scene systems
// (physics, UI, animation), the headless audio device, and the UI's buttons by name for scripts.
#include <memory>
#include <string>

namespace engine {
class ClipLibrary;
class Engine;
}  // namespace engine

namespace app {

// Gives every scene of `engine` its physics world and its UI, animation and audio systems.
void install_engine_systems(engine::Engine& engine);

// Provides a silent audio device that records what is played, timing each sound by its clip in
// `clips` (which must outlive the owner); the engine uses it for as long as the returned owner
// lives.
std::shared_ptr<void> provide_headless_audio(engine::Engine& engine,
                                             const engine::ClipLibrary& clips);

enum class ButtonAction { Press, Release, Click };
// Presses, releases or clicks the active button named `name` (or "parent/name") in the current
// scene, as a finger would. Returns "" on success, else why nothing happened.
std::string act_on_button(engine::Engine& engine, ButtonAction action, const std::string& name);

}  // namespace app
