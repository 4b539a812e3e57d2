#include "app/fair_autopilot.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/scenes/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/button_names.h"
#include "engine/ui/label.h"

namespace app {
namespace {

// The fingers of the menus: any one will do, as long as it is not the steering one.
constexpr int kMenuFinger = 2;
// A screen's buttons take no finger in its first 0.3 s; this is a little more.
constexpr double kSceneSettle = 0.35;
// After tapping a shop's select button, the time for its panel to come into view and be read.
constexpr double kPanelLook = 0.35;
// The shops by their select buttons, and the panels of upgrades they show.
struct Shop {
  const char* select;
  const char* panel;
};
constexpr Shop kShops[] = {
    {"selecthandgun", "tabancapanel"},
    {"selectshotgun", "pompalipanel"},
    {"selecetuzi", "uzipanel"},
};
// The death screen waits this long for the advertisement to load, and a watched one this long
// to revive, before the run counts as over.
constexpr double kAdLoadWait = 6;
constexpr double kVideoWait = 9;

bool under(const engine::Entity& e, std::string_view name) {
  for (const engine::Entity* at = e.parent(); at; at = at->parent())
    if (at->name == name) return true;
  return false;
}

// The price a level button shows: its "fiyat" label, else the number in its own caption.
std::optional<int> price_of(const engine::Entity& button) {
  for (const engine::Entity* c : button.children())
    if (c->name == "fiyat")
      if (const auto* l = c->get<engine::Label>()) return fair::number_in(l->text);
  if (const auto* l = button.get<engine::Label>()) return fair::number_in(l->text);
  return std::nullopt;
}

int juice_shown(engine::Engine& engine) {
  const std::optional<std::string> t = fair::shown_label(engine, "beyinSivisitext");
  const std::optional<int> n = t ? fair::number_in(*t) : std::nullopt;
  return n.value_or(0);
}

}  // namespace

void FairAutopilot::feed(engine::Engine& engine, float dt) {
  if (closed_) return;
  const double now = engine.time().now;
  const int scene = engine.scenes().active_index();
  if (scene != scene_) {
    scene_ = scene;
    buttons_.forget();
    run_.reset();
    offers_.clear();
    survey_ = 0;
    survey_started_ = false;
    pending_.clear();
    revive_tapped_ = false;
    dead_since_ = -1;
    busy_until_ = now + kSceneSettle;
    if (scene == 2) ++runs_started_;
    run_began_ = now;
  }
  if (scene == 0) return start_menu(engine);
  if (scene == 1) return main_menu(engine);
  if (options_.run_seconds && now - run_began_ + 1e-9 >= *options_.run_seconds)
    return close(engine);
  if (fair::shown_button(engine, "ölümekrani/anamenu")) return death_screen(engine);
  dead_since_ = -1;
  engine::Entity* player = nullptr;
  engine.scene().for_each_entity([&player](engine::Entity& e) {
    if (!player && e.tag == "Player" && e.active_in_hierarchy()) player = &e;
  });
  if (player) run_.feed(engine, *player, dt);
}

bool FairAutopilot::tap_when_ready(engine::Engine& engine, std::string_view path) {
  const double now = engine.time().now;
  if (now < busy_until_) return false;
  const std::optional<fair::ShownButton> b = buttons_.ready(engine, path);
  if (!b) return false;
  fair::tap(engine, b->centre, kMenuFinger);
  busy_until_ = now + fair::kReactionSeconds;
  return true;
}

void FairAutopilot::start_menu(engine::Engine& engine) {
  tap_when_ready(engine, "Canvas/play");
}

std::vector<FairAutopilot::Offer> FairAutopilot::offers_shown(engine::Engine& engine,
                                                              const std::string& panel) const {
  std::vector<Offer> out;
  for (const Shop& shop : kShops) {
    if (shop.select != panel) continue;
    for (engine::Button* b : engine.scene().all<engine::Button>()) {
      const engine::Entity& e = b->entity();
      if (!b->interactable || !under(e, shop.panel)) continue;
      const std::string path = engine::entity_path(e);
      if (!fair::shown_button(engine, path)) continue;
      if (const std::optional<int> price = price_of(e)) out.push_back({panel, path, *price});
    }
  }
  return out;
}

void FairAutopilot::main_menu(engine::Engine& engine) {
  const double now = engine.time().now;
  if (now < busy_until_) return;
  if (!pending_.empty()) {
    // The juice shown says whether the last tap bought its level.
    // A purchase may open what was refused before (the uzi's unlock, its levels).
    if (juice_shown(engine) < juice_before_) {
      bought_.push_back({{"button", pending_}, {"price", pending_price_}, {"run", runs_started_}});
      refused_.clear();
    } else {
      refused_.push_back(pending_);
    }
    pending_.clear();
  }
  const bool more_runs = runs_started_ < options_.runs;
  if (options_.shop == "cheapest") {
    // Each weapon's shop in turn, its panel read once it has come into view.
    if (survey_ < std::size(kShops)) {
      if (!survey_started_) {
        if (tap_when_ready(engine, kShops[survey_].select)) {
          survey_started_ = true;
          busy_until_ = now + kPanelLook;
        }
        return;
      }
      for (Offer& o : offers_shown(engine, kShops[survey_].select))
        if (std::find(refused_.begin(), refused_.end(), o.button) == refused_.end())
          offers_.push_back(std::move(o));
      ++survey_;
      survey_started_ = false;
      return;
    }
    const int juice = juice_shown(engine);
    const Offer* best = nullptr;
    for (const Offer& o : offers_)
      if (o.price <= juice && (!best || o.price < best->price)) best = &o;
    if (best) {
      // The last panel surveyed is the one in view; any other is brought up first.
      if (best->panel != kShops[std::size(kShops) - 1].select && !panel_up_) {
        if (tap_when_ready(engine, best->panel)) {
          panel_up_ = true;
          busy_until_ = now + kPanelLook;
        }
        return;
      }
      if (const std::optional<fair::ShownButton> b = fair::shown_button(engine, best->button)) {
        fair::tap(engine, b->centre, kMenuFinger);
        pending_ = best->button;
        pending_price_ = best->price;
        juice_before_ = juice;
      } else {
        refused_.push_back(best->button);
      }
      busy_until_ = now + kPanelLook;
      offers_.clear();
      survey_ = 0;
      panel_up_ = false;
      return;
    }
  }
  if (!more_runs) return close(engine);
  tap_when_ready(engine, "playgame");
}

void FairAutopilot::death_screen(engine::Engine& engine) {
  const double now = engine.time().now;
  if (dead_since_ < 0) dead_since_ = now;
  if (now - dead_since_ < fair::kReactionSeconds) return;
  if (options_.revive && !revive_tapped_) {
    if (tap_when_ready(engine, "ölümekrani/UserChoseToWatchAd")) {
      revive_tapped_ = true;
      revive_tap_ = now;
      ++revives_;
      return;
    }
    if (now - dead_since_ < kAdLoadWait) return;
  } else if (revive_tapped_ && now - revive_tap_ < kVideoWait) {
    return;  // the video plays, and its reward revives
  }
  // The run is over.
  if (runs_started_ < options_.runs) {
    tap_when_ready(engine, "ölümekrani/anamenu");
    return;
  }
  close(engine);
}

// As a player closes the game: the run and the store stay as they are.
void FairAutopilot::close(engine::Engine& engine) {
  engine.scenes().quit(0);
  closed_ = true;
}

nlohmann::json FairAutopilot::report() const {
  return {{"mode", "fair"},        {"shop", options_.shop}, {"revive", options_.revive},
          {"runs", runs_started_}, {"revives", revives_},   {"bought", bought_}};
}

}  // namespace app
