/*
 * Copies the settings values in effect into "settings"; when the engine has none, the output is
 * left untouched.
 */
#include "content/dump/settings.h"

#include "engine/log/json_float.h"
#include "menu/settings/settings.h"

namespace content {

void dump_settings(const engine::Engine& engine, nlohmann::json& out) {
  const game::settings::Settings* s = game::settings::of(engine);
  if (!s) return;
  const game::settings::Values& v = s->values();
  // The language is written as a word, and any value other than English comes out as "Türkçe".
  out["settings"] = {
      {"volume", engine::json_float(v.volume)},
      {"muted", v.muted},
      {"look_sensitivity", engine::json_float(v.look)},
      {"left_handed", v.left_handed},
      {"language", v.language == game::settings::Language::English ? "English" : "Türkçe"},
      {"frame_figures", v.frame_figures},
  };
}

}  // namespace content
