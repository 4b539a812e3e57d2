/*
 * Finds buttons and labels by path as the player would see them, reads numbers out of captions and
 * sends taps as finger input. The lookups are stateless and search the scene anew on each call.
 * ButtonWatch alone remembers something, the game time at which each path was first found
 * tappable, so a caller has to keep polling it until the button comes back, then tap the centre it
 * returns.
 */
#include "app/fair_screen.h"

#include <cctype>

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/button_names.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"

namespace app::fair {
namespace {

// Whether `e`'s name and its nearest ancestors' names are the parts of `path`.
bool named(const engine::Entity& e, std::string_view path) {
  const engine::Entity* at = &e;
  // Matches from the last part upwards: for "hgammo/mermi" the entity must be "mermi" and its
  // parent "hgammo", whatever lies above them.
  while (!path.empty()) {
    if (!at) return false;
    const auto slash = path.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (at->name != last) return false;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
    at = at->parent();
  }
  return true;
}

}  // namespace

std::optional<ShownButton> shown_button(engine::Engine& engine, std::string_view path) {
  const engine::Vec2 screen = engine.screen_size();
  for (engine::Button* b : engine::buttons_named(engine.scene(), path)) {
    const engine::Entity& e = b->entity();
    const engine::UiRect* r = e.get<engine::UiRect>();
    if (!r || !e.active_in_hierarchy()) continue;
    const engine::UiRect::Pixels px = r->pixels(screen);
    const engine::Vec2 c{(px.min.x + px.max.x) / 2, (px.min.y + px.max.y) / 2};
    // Off the screen is out of a finger's reach (the main menu parks hidden shops there).
    if (c.x < 0 || c.y < 0 || c.x >= screen.x || c.y >= screen.y) continue;
    // A button that takes no press is still returned, so callers that mean to tap must check
    // `interactable`.
    return ShownButton{c, b->interactable};
  }
  return std::nullopt;
}

std::optional<std::string> shown_label(engine::Engine& engine, std::string_view path) {
  for (const engine::Label* l : engine.scene().all<engine::Label>())
    if (l->entity().active_in_hierarchy() && named(l->entity(), path)) return l->text;
  return std::nullopt;
}

// Reads the first run of digits only, so "12/60" gives 12 and a minus sign is ignored; text
// without digits gives nothing, not 0.
std::optional<int> number_in(const std::string& text) {
  int value = 0;
  bool any = false;
  for (const char c : text) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      value = value * 10 + (c - '0');
      any = true;
    } else if (any) {
      break;
    }
  }
  return any ? std::optional<int>(value) : std::nullopt;
}

void tap(engine::Engine& engine, engine::Vec2 at, int finger) {
  engine.input().touch_down(finger, at);
  engine.input().touch_up(finger, at);
}

std::optional<ShownButton> ButtonWatch::ready(engine::Engine& engine, std::string_view path) {
  const std::optional<ShownButton> b = shown_button(engine, path);
  const std::string key(path);
  if (!b || !b->interactable) {
    // Forgetting the time makes a button that was hidden or disabled wait the full reaction time
    // again.
    since_.erase(key);
    return std::nullopt;
  }
  const double now = engine.time().now;
  // An existing entry keeps its earlier time, so repeated polls do not restart the wait.
  const auto [it, fresh] = since_.try_emplace(key, now);
  if (now - it->second + 1e-9 < kReactionSeconds) return std::nullopt;
  return b;
}

}  // namespace app::fair
