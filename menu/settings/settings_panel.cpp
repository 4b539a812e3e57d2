/*
 * Connects the panel's controls to the engine's Settings object. A control handler reads the
 * current value or slider position and calls a setter, while `show` goes the other way and turns a
 * `Values` into slider positions and label texts. The handlers change nothing when no Settings is
 * found. Opening refreshes the controls, and closing flushes the store.
 */
#include "menu/settings/settings_panel.h"

#include <cmath>
#include <cstdio>

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/store/settings_store.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "menu/settings/settings.h"

namespace game::settings {
namespace {

constexpr float kLookMin = 0.2f, kLookMax = 3.0f;

const char* on_off(bool on) {
  return on ? "AÇIK" : "KAPALI";
}

void set(const engine::Ref<engine::Label>& label, const std::string& text) {
  if (engine::Label* l = label.get()) l->text = text;
}

}  // namespace

// Maps 0 to 1 onto 0.2 to 3.0 and rounds to one decimal: 0.5 gives 1.6, and 0.3 gives 1.04, hence
// 1.0. Nothing is clamped, so `slider` has to be within 0 to 1.
float SettingsPanel::look_for(float slider) {
  return std::round((kLookMin + slider * (kLookMax - kLookMin)) * 10) / 10;
}

// Inverse of `look_for` without the rounding: 1.0 sits at 0.8 / 2.8, about 0.286 along the slider.
float SettingsPanel::slider_for_look(float look) {
  return (look - kLookMin) / (kLookMax - kLookMin);
}

void SettingsPanel::on_start() {
  if (const Settings* s = of(engine())) show(s->values());
}

bool SettingsPanel::open() const {
  const engine::Entity* p = panel.get();
  return p && p->active_self();
}

// The controls are filled before the panel becomes active, so it does not appear with old values.
void SettingsPanel::ayarlar() {
  if (const Settings* s = of(engine())) show(s->values());
  if (engine::Entity* p = panel.get()) p->set_active(true);
}

void SettingsPanel::ayarlarikapat() {
  if (engine::Entity* p = panel.get()) p->set_active(false);
  // Each change was written as it was made; closing waits until they are all on the disk.
  store().flush();
}

// Rounds to hundredths to match the whole percentage `show` prints: 0.337 becomes 0.34, shown as
// %34.
void SettingsPanel::sesduzeyi() {
  if (Settings* s = of(engine()); s && volume) s->set_volume(std::round(volume->value * 100) / 100);
}

void SettingsPanel::sessiz() {
  if (Settings* s = of(engine())) s->set_muted(!s->values().muted);
}

void SettingsPanel::bakishassasiyeti() {
  if (Settings* s = of(engine()); s && look) s->set_look(look_for(look->value));
}

void SettingsPanel::solak() {
  if (Settings* s = of(engine())) s->set_left_handed(!s->values().left_handed);
}

void SettingsPanel::dil() {
  if (Settings* s = of(engine()))
    s->set_language(s->values().language == Language::English ? Language::Turkish
                                                              : Language::English);
}

void SettingsPanel::karebilgisi() {
  if (Settings* s = of(engine())) s->set_frame_figures(!s->values().frame_figures);
}

void SettingsPanel::show(const Values& v) {
  if (engine::Slider* s = volume.get()) s->set_value(v.volume);
  set(volume_value, "%" + std::to_string(static_cast<int>(std::lround(v.volume * 100))));
  set(mute_state, on_off(v.muted));
  if (engine::Slider* s = look.get()) s->set_value(slider_for_look(v.look));
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(v.look));
  set(look_value, text);
  set(left_state, on_off(v.left_handed));
  set(language_state, v.language == Language::English ? "ENGLISH" : "TÜRKÇE");
  set(figures_state, on_off(v.frame_figures));
}

}  // namespace game::settings
