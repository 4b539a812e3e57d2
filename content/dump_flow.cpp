/*
 * Reports the run's advertising state under "ads", built from the scene's first ad manager and,
 * where the engine has one, its ad service. Both helpers return JSON by value, and dump_flow moves
 * the assembled object into the output as its last step.
 */
#include "content/dump_flow.h"

#include <string>

#include "engine/ads/ad_service.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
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
  // The button may be absent, and the caption is a Label on its entity, so both are checked before
  // use and written as null when missing.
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

}  // namespace

void dump_flow(engine::Engine& engine, nlohmann::json& out) {
  // Only the run asks for advertisements; the menus add nothing.
  const auto managers = engine.scene().all<game::admobmanager>();
  // Leaving here keeps the output free of an "ads" key, so its presence shows that a manager was
  // found.
  if (managers.empty()) return;
  nlohmann::json ads = {{"manager", manager_state(*managers.front())}};
  if (const auto* service = engine.service<engine::AdService>())
    ads["service"] = service_state(*service);
  out["ads"] = std::move(ads);
}

}  // namespace content
