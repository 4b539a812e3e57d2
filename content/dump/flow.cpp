/*
 * Turns the run's advertising state into JSON. dump_flow looks for the ad manager in the current
 * scene and, if it finds one, gathers the manager, pause and service objects under "ads". The
 * helpers only read what they are given and return JSON by value, so the caller's object is
 * written once, at the end.
 */
#include "content/dump/flow.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ads/ad_service.h"
#include "engine/ads/ad_stand_in.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/pause.h"
#include "engine/ui/ui_order.h"
#include "engine/ui/ui_rect.h"
#include "menu/flow/admobmanager.h"

namespace content {
namespace {

nlohmann::json service_state(const engine::AdService& ads) {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& [id, r] : ads.ads())
    list.push_back({{"id", id},
                    {"unit", r.unit},
                    {"status", std::string(engine::ad_status_word(r.status))},
                    {"rewarded", r.rewarded}});
  return {{"kind", std::string(ads.kind())}, {"rewarded_unit", ads.rewarded_unit()},
          {"ads", std::move(list)},          {"queued", ads.queued()},
          {"delivered", ads.delivered()},    {"subscriptions", ads.subscriptions()}};
}

nlohmann::json manager_state(const game::admobmanager& m) {
  // A missing button gives null for both its state and its caption, which keeps it apart from a
  // button that is there but disabled. The caption is a Label on the button's own entity, so it is
  // looked up only once the button is known to exist.
  const engine::Button* b = m.reklambutonu.get();
  const engine::Label* caption = b ? b->entity().get<engine::Label>() : nullptr;
  return {{"last_status", m.last_status()},
          {"kontrol", m.kontrol ? nlohmann::json(m.kontrol->text) : nlohmann::json(nullptr)},
          {"ad_id", m.ad().id()},
          {"revive_spent", m.revive_spent()},
          {"revived", m.revived()},
          {"rewards_ignored", m.rewards_ignored()},
          {"button_interactable", b ? nlohmann::json(b->interactable) : nlohmann::json(nullptr)},
          {"button_caption", caption ? nlohmann::json(caption->text) : nlohmann::json(nullptr)}};
}

// Where the pause button and the pause screen stand, and whether the pause screen is drawn over
// the advertisement's stand-in (null unless both are up).
nlohmann::json pause_state(const engine::Scene& scene) {
  const auto buttons = scene.all<engine::PauseButton>();
  const auto screens = scene.all<engine::PauseScreen>();
  const auto stand_ins = scene.all<engine::AdStandIn>();
  const engine::Button* b = buttons.empty() ? nullptr : buttons.front()->get<engine::Button>();
  const engine::Entity* screen = screens.empty() ? nullptr : &screens.front()->entity();
  // Holds only if b is non-null, so the dereference of b->interactable below is guarded by it. An
  // interactable button under an inactive parent counts as neither shown nor pressable.
  const bool shown = b && b->entity().active_in_hierarchy();
  nlohmann::json out = {{"button_shown", shown},
                        {"button_pressable", shown && b->interactable},
                        {"screen_shown", screen && screen->active_in_hierarchy()},
                        {"screen_over_ad", nullptr}};
  if (!screen || stand_ins.empty()) return out;
  const std::vector<engine::UiRect*> order = engine::ui_draw_order(scene);
  // Gives the entity's index in the draw order, or -1 when its rectangle is not listed there.
  auto place = [&](const engine::Entity& e) {
    const auto it = std::find(order.begin(), order.end(), e.get<engine::UiRect>());
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
  };
  const int screen_at = place(*screen), ad_at = place(stand_ins.front()->entity());
  if (screen_at >= 0 && ad_at >= 0) out["screen_over_ad"] = screen_at > ad_at;
  return out;
}

}  // namespace

void dump_flow(engine::Engine& engine, nlohmann::json& out) {
  // Only the run asks for advertisements; the menus add nothing.
  const auto managers = engine.scene().all<game::admobmanager>();
  if (managers.empty()) return;
  nlohmann::json ads = {{"manager", manager_state(*managers.front())},
                        {"pause", pause_state(engine.scene())}};
  // Without an ad service the "service" key is left out altogether, not written as null.
  if (const auto* service = engine.service<engine::AdService>())
    ads["service"] = service_state(*service);
  out["ads"] = std::move(ads);
}

}  // namespace content
