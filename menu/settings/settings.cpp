/*
 * Loads the player's settings, puts them into effect and keeps the store, the engine's services
 * and the current scene in step with values_. Construction reads all values first, then provides
 * the services and passes the front end its share. Afterwards each setter takes the new value into
 * values_, writes it under its key, hands it to whatever acts on it and refreshes the scene.
 * Changes that begin in the front end arrive through front_end_changed instead.
 */
#include "menu/settings/settings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ostream>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/input/front_end.h"
#include "engine/store/settings_store.h"
#include "menu/settings/english_texts.h"
#include "menu/settings/hand_mirror.h"
#include "menu/settings/language.h"
#include "menu/settings/settings_panel.h"

namespace game::settings {
namespace {

// The shortest text that reads back as `v` ("7", "0.2").
std::string number(float v) {
  char text[32];
  // to_chars writes no terminating zero, so the string is built from the end pointer it returns.
  const auto end = std::to_chars(text, text + sizeof text, v).ptr;
  return std::string(text, end);
}

// The stored value of `k`, in range: a missing key gives its stand-in, one out of range (or not
// a number) the nearest in range after one line on `err`.
float read(const engine::SettingsStore& store, const SettingKey& k, std::ostream& err) {
  if (!store.has(k.key)) return k.missing;
  const float v = k.is_float ? store.get_float(k.key) : static_cast<float>(store.get_int(k.key));
  // NaN fails both comparisons and so goes on to the warning below.
  if (v >= k.min && v <= k.max) return v;
  // clamp cannot place NaN, so that case takes the missing-key value. In a range of 0 to 1, a
  // stored 1.5 reads as 1.
  const float nearest = std::isnan(v) ? k.missing : std::clamp(v, k.min, k.max);
  err << "zombierun: the setting \"" << k.key << "\" holds " << number(v) << ", outside "
      << number(k.min) << " to " << number(k.max) << "; using " << number(nearest) << '\n';
  return nearest;
}

// `name` must be listed in kSettingKeys, because the search result is dereferenced directly.
const SettingKey& key(std::string_view name) {
  return *std::find_if(kSettingKeys.begin(), kSettingKeys.end(),
                       [&](const SettingKey& k) { return k.key == name; });
}

}  // namespace

Settings::Settings(engine::Engine& engine, std::ostream& err,
                   const std::vector<std::string>& locales)
    : engine_(engine) {
  // Must come first: the requests to the front end, the volume and the texts below all use the
  // loaded values.
  load(err, locales);
  engine_.provide(this);
  engine_.provide(&volume_);
  engine_.provide(&texts_);
  if (engine::FrontEnd* front = engine_.service<engine::FrontEnd>()) {
    // Carried out at the front end's first apply(), as if M and F3 had been pressed.
    front->ask_muted(values_.muted);
    front->ask_frame_figures(values_.frame_figures);
    // The callback captures this object, so the destructor has to detach it.
    front->on_setting_changed = [this](const engine::FrontEnd::State& s) {
      front_end_changed(s.muted, s.frame_figures);
    };
  }
  volume_.value = values_.volume;
  set_texts();
}

Settings::~Settings() {
  if (engine::FrontEnd* front = engine_.service<engine::FrontEnd>())
    front->on_setting_changed = nullptr;
  // Each service is withdrawn only while it is still this object's own, so one that another object
  // has provided since then stays in place.
  if (engine_.service<Settings>() == this) engine_.provide<Settings>(nullptr);
  if (engine_.service<engine::MasterVolume>() == &volume_)
    engine_.provide<engine::MasterVolume>(nullptr);
  if (engine_.service<engine::TextTable>() == &texts_) engine_.provide<engine::TextTable>(nullptr);
}

void Settings::load(std::ostream& err, const std::vector<std::string>& locales) {
  const engine::SettingsStore& store = engine_.store();
  values_.volume = read(store, key(kVolume), err);
  values_.muted = read(store, key(kMuted), err) != 0;
  values_.look = read(store, key(kLook), err);
  values_.left_handed = read(store, key(kLeftHanded), err) != 0;
  values_.frame_figures = read(store, key(kFrameFigures), err) != 0;
  if (store.has(kLanguage)) {
    values_.language = static_cast<Language>(static_cast<int>(read(store, key(kLanguage), err)));
  } else {
    // The first start: the system's language, kept from now on.
    values_.language = language_for(locales);
    // Once written, the key exists, so later starts keep this language even if the system's
    // locales change.
    write_int(kLanguage, static_cast<int>(values_.language));
  }
}

void Settings::write_float(std::string_view k, float value) {
  engine_.store().set_float(k, value);
}

void Settings::write_int(std::string_view k, int value) {
  engine_.store().set_int(k, value);
}

void Settings::set_volume(float volume) {
  values_.volume = std::clamp(volume, 0.0f, 1.0f);
  volume_.value = values_.volume;
  write_float(kVolume, values_.volume);
  refresh_scene();
}

void Settings::set_muted(bool muted) {
  values_.muted = muted;
  write_int(kMuted, muted ? 1 : 0);
  // values_ already holds the new state here, so if the front end reports it back,
  // front_end_changed finds no difference in it and does not write it again.
  if (engine::FrontEnd* front = engine_.service<engine::FrontEnd>()) front->ask_muted(muted);
  refresh_scene();
}

void Settings::set_look(float look) {
  const SettingKey& k = key(kLook);
  // Uses the same limits that read() checks at the next start.
  values_.look = std::clamp(look, k.min, k.max);
  write_float(kLook, values_.look);
  refresh_scene();
}

void Settings::set_left_handed(bool left) {
  values_.left_handed = left;
  write_int(kLeftHanded, left ? 1 : 0);
  refresh_scene();
}

void Settings::set_language(Language language) {
  values_.language = language;
  write_int(kLanguage, static_cast<int>(language));
  set_texts();
  refresh_scene();
}

// The texts are written in Turkish, so Turkish needs no entries: empty tables clear the English
// ones after a switch back.
void Settings::set_texts() {
  if (values_.language == Language::English)
    texts_.set(english_texts(), english_patterns());
  else
    texts_.set({}, {});
}

void Settings::set_frame_figures(bool on) {
  values_.frame_figures = on;
  write_int(kFrameFigures, on ? 1 : 0);
  if (engine::FrontEnd* front = engine_.service<engine::FrontEnd>()) front->ask_frame_figures(on);
  refresh_scene();
}

// Both states come with each report, whichever one changed. If only muted differs, kMuted is
// written and kFrameFigures is left alone.
void Settings::front_end_changed(bool muted, bool frame_figures) {
  // M and F3 set what the panel's switches set; only what changed is written.
  if (muted != values_.muted) {
    values_.muted = muted;
    write_int(kMuted, muted ? 1 : 0);
  }
  if (frame_figures != values_.frame_figures) {
    values_.frame_figures = frame_figures;
    write_int(kFrameFigures, frame_figures ? 1 : 0);
  }
  refresh_scene();
}

// Reaches only the parts of the current scene; a HandMirror in a scene loaded later fetches the
// setting itself in on_start.
void Settings::refresh_scene() {
  engine::Scene& scene = engine_.scene();
  for (HandMirror* m : scene.all<HandMirror>()) m->apply(values_.left_handed);
  for (SettingsPanel* p : scene.all<SettingsPanel>()) p->show(values_);
}

std::shared_ptr<void> start(engine::Engine& engine, std::ostream& err,
                            const std::vector<std::string>& locales) {
  // The shared_ptr<void> still destroys a Settings, so releasing the last copy withdraws the
  // services. The engine must outlive it, since the destructor uses it.
  return std::make_shared<Settings>(engine, err, locales);
}

Settings* of(const engine::Engine& engine) {
  return engine.service<Settings>();
}

float look_factor(const engine::Engine& engine) {
  const Settings* s = of(engine);
  return s ? s->values().look : 1.0f;
}

bool left_handed(const engine::Engine& engine) {
  const Settings* s = of(engine);
  // Without a Settings service this is false, the right-handed layout.
  return s && s->values().left_handed;
}

}  // namespace game::settings
