#pragma once
// The player's settings for the whole process: read from the store once at start, carried out
// at once whenever one changes (sound, the words on the screen, the side the thumb buttons are
// on, the view's tilt, the frame figures), and kept under their own keys.
//
// A stored value outside its range reads as the nearest value in range, after one warning on
// the error stream, and stays on disk as it was until the player sets that setting. A change is
// written at once; the panel that made it asks for the disk when it closes.
//
// Provided to the engine as a service; the game's parts find it there (the view's tilt, the
// thumb buttons' side, the panel). Without one everything runs at the defaults.
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/master_volume.h"
#include "engine/ui/text_table.h"
#include "menu/settings/settings_keys.h"

namespace engine {
class Engine;
class FrontEnd;
}  // namespace engine

namespace game::settings {

struct Values {
  float volume = 1;
  bool muted = false;
  float look = 1;  // the steering finger's share of the view's tilt
  bool left_handed = false;
  Language language = Language::Turkish;
  bool frame_figures = false;
};

class Settings {
 public:
  // Reads every setting from `engine`'s store (warnings to `err`), choosing the language from
  // `locales` on a first start, and carries them out. Provides itself, the master volume and the
  // text table to `engine`, and follows its FrontEnd's M and F3.
  Settings(engine::Engine& engine, std::ostream& err, const std::vector<std::string>& locales);
  ~Settings();
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  const Values& values() const { return values_; }

  void set_volume(float volume);
  void set_muted(bool muted);
  void set_look(float look);
  void set_left_handed(bool left);
  void set_language(Language language);
  void set_frame_figures(bool on);

  // Puts the current scene's parts in line with the settings (after a change, or as it starts).
  void refresh_scene();

 private:
  void load(std::ostream& err, const std::vector<std::string>& locales);
  void front_end_changed(bool muted, bool frame_figures);
  void set_texts();
  void write_float(std::string_view key, float value);
  void write_int(std::string_view key, int value);

  engine::Engine& engine_;
  Values values_;
  engine::MasterVolume volume_;
  engine::TextTable texts_;
};

// Makes the process's settings for `engine` (see the constructor), kept for as long as the
// pointer lives.
std::shared_ptr<void> start(engine::Engine& engine, std::ostream& err,
                            const std::vector<std::string>& locales);

// The engine's settings, or nullptr.
Settings* of(const engine::Engine& engine);
// The steering finger's share of the view's tilt: the player's setting, 1 without one.
float look_factor(const engine::Engine& engine);
bool left_handed(const engine::Engine& engine);

}  // namespace game::settings
