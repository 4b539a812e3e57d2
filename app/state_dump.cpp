/*
 * Builds a JSON picture of the engine's current state and writes it to a file. dump_state() reads
 * the scene, clock, store and optional services, and lets the game's own dumper fill in its part;
 * write_dump() takes the finished JSON and puts it in place through an OutputFile. Labels and
 * buttons are keyed by name or path, with a numbered suffix where those repeat, so that one entry
 * does not overwrite another of the same path.
 */
#include "app/state_dump.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>

#include "app/error_line.h"
#include "app/output_paths.h"
#include "engine/core/engine.h"
#include "engine/input/front_end.h"
#include "engine/log/json_float.h"
#include "engine/look/render_stats.h"
#include "engine/store/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/button_names.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"

namespace app {
namespace {

// Labels by entity name; where names repeat, by path; where even paths repeat, the later ones
// by path and their place among the namesakes in creation order ("Zombie/hp[2]").
nlohmann::json labels(const engine::Scene& scene) {
  const std::vector<engine::Label*> all = scene.all<engine::Label>();
  // A first pass counts the names, because whether a name is unique must be known before the first
  // key is chosen.
  std::map<std::string, int> names;
  for (const engine::Label* l : all) ++names[l->entity().name];
  nlohmann::json out = nlohmann::json::object();
  std::map<std::string, int> paths;
  for (const engine::Label* l : all) {
    const engine::Entity& e = l->entity();
    std::string key = names[e.name] == 1 ? e.name : engine::entity_path(e);
    // The count is read before it is raised: three labels sharing one path see 0, 1 and 2, so the
    // first keeps the bare path and the others end in [2] and [3].
    if (const int seen = paths[key]++; seen > 0) key += "[" + std::to_string(seen + 1) + "]";
    out[key] = l->text;
  }
  return out;
}

nlohmann::json tags(const engine::Scene& scene) {
  nlohmann::json out = nlohmann::json::object();
  scene.for_each_entity([&](const engine::Entity& e) {
    if (e.tag.empty()) return;
    // Indexing by a new tag creates a null entry, which the next line turns into 1; later entities
    // with that tag add 1 each. Untagged entities are left out.
    auto& n = out[e.tag];
    n = n.is_null() ? 1 : n.get<int>() + 1;
  });
  return out;
}

}  // namespace

// The type is written beside the value because a bare number would not tell a float that happens
// to be whole from an int.
nlohmann::json store_state(const engine::SettingsStore& store) {
  nlohmann::json out = nlohmann::json::object();
  for (const engine::StoredValue& v : store.all()) {
    if (v.is_float)
      out[v.key] = {{"type", "float"}, {"value", engine::json_float(v.f)}};
    else
      out[v.key] = {{"type", "int"}, {"value", v.i}};
  }
  return out;
}

namespace {

// Every button by its path: shown or not, pressable or not, the colour it is drawn in, and its
// rectangle on the screen in pixels (x, y, width, height from the top left).
nlohmann::json buttons(const engine::Scene& scene) {
  nlohmann::json out = nlohmann::json::object();
  const engine::Vec2 screen = scene.engine().screen_size();
  for (const engine::Button* b : scene.all<engine::Button>()) {
    const engine::Entity& e = b->entity();
    const engine::Image* image = e.get<engine::Image>();
    // The image's current colour is used where there is one; a button without an image falls back
    // to its normal colour.
    const engine::Color c = image ? image->color : b->normal_color;
    std::string key = engine::entity_path(e);
    // Tries suffixes from [2] upwards until the key is free, building each from the plain path so
    // that suffixes do not pile up as [2][3].
    for (int n = 2; out.contains(key); ++n)
      key = engine::entity_path(e) + "[" + std::to_string(n) + "]";
    out[key] = {{"active", e.active_in_hierarchy()},
                {"interactable", b->interactable},
                {"color",
                 {engine::json_float(c.r), engine::json_float(c.g), engine::json_float(c.b),
                  engine::json_float(c.a)}}};
    // A button without a UiRect has no "rect" entry, so a reader of the dump must allow for its
    // absence.
    if (const engine::UiRect* r = e.get<engine::UiRect>()) {
      const engine::UiRect::Pixels p = r->pixels(screen);
      out[key]["rect"] = {engine::json_float(p.min.x), engine::json_float(p.min.y),
                          engine::json_float(p.max.x - p.min.x),
                          engine::json_float(p.max.y - p.min.y)};
    }
  }
  return out;
}

}  // namespace

nlohmann::json dump_state(engine::Engine& engine, const GameDumper& dump_game) {
  nlohmann::json state;
  state["scene"] = engine.scenes().active_index();
  state["time"] = engine::json_float(engine.time().game_time());
  state["frames"] = engine.time().frame;
  state["labels"] = labels(engine.scene());
  state["tags"] = tags(engine.scene());
  state["store"] = store_state(engine.store());
  state["buttons"] = buttons(engine.scene());
  // Set to an empty object first, so that "game" is present even without a dumper, and a dumper
  // receives an object it can add keys to.
  state["game"] = nlohmann::json::object();
  if (dump_game) dump_game(engine, state["game"]);
  // Escape, F3, F11 and M, in a window or headless.
  if (const auto* front = engine.service<engine::FrontEnd>()) {
    const engine::FrontEnd::State& f = front->state();
    state["front_end"] = {
        {"paused", f.paused},
        {"paused_seconds", engine::json_float(static_cast<float>(front->paused_seconds()))},
        {"frame_figures", f.frame_figures},
        {"fullscreen", f.fullscreen},
        {"muted", f.muted}};
  }
  // Only a window run draws; its figures show whether drawing keeps up with a busy road.
  if (const auto* r = engine.service<engine::RenderStats>()) {
    state["render"] = {{"draw_calls", r->draw_calls},
                       {"peak_draw_calls", r->peak_draw_calls},
                       {"instances", r->instances},
                       {"peak_instances", r->peak_instances},
                       {"frames_drawn", r->frames}};
  }
  return state;
}

bool write_dump(OutputFile& file, const nlohmann::json& state, std::ostream& err) {
  std::ofstream out(file.write_path(), std::ios::binary | std::ios::trunc);
  if (out) out << state.dump(2) << '\n';
  // Closed before the stream is tested, because buffered text may reach the file only now and a
  // full disk would show up here. commit() is called only if opening, writing and closing all
  // succeeded; otherwise the message comes from errno.
  out.close();
  std::string problem = out ? file.commit() : std::string(std::strerror(errno));
  if (problem.empty()) return true;
  print_error(err, "cannot write the dump " + file.target().string() + ": " + problem);
  return false;
}

}  // namespace app
