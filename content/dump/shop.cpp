/*
 * Describes the main menu's shops, setting what their buttons show beside the number the store
 * holds for the same statistic. dump_shop starts from the handgun shop; the shotgun shop, the uzi
 * shop and the wallet are looked up as components on that same entity, and each adds its part only
 * if found. For a single statistic, stat takes the visible state from row_state and adds the
 * stored value.
 */
#include "content/dump/shop.h"

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/log/json_float.h"
#include "engine/store/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "menu/shop/anamenugelistirmebutonu.h"
#include "menu/shop/anamenushotgunupdate.h"
#include "menu/shop/anamenuuziupdate.h"
#include "menu/shop/level_button_look.h"
#include "menu/shop/progress/progress_keys.h"
#include "menu/shop/progress/toplanabilir_icerik.h"

namespace content {
namespace {

using Row = std::vector<engine::Ref<engine::Button>>;

// What the row shows: the levels bought (the leading buttons in a bought colour), the level
// that can be bought now (0 for none), and per button, level 1 first, whether the brain juice
// stored covers its price.
nlohmann::json row_state(const Row& row) {
  int bought = 0;
  int buyable = 0;
  nlohmann::json affordable = nlohmann::json::array();
  for (std::size_t i = 0; i < row.size(); ++i) {
    const engine::Button* b = row[i].get();
    // An unset reference adds no entry to the affordable list, and the bought count cannot get
    // past its index.
    if (!b) continue;
    const auto* look = b->get<game::LevelButtonLook>();
    // Counts an unbroken run from level 1, since bought equals i only while all earlier buttons
    // were counted. With buttons 1, 2 and 4 in a bought colour the result is 2: at i = 3 bought is
    // still 2, so the fourth is not added.
    if (look && look->bought() && bought == static_cast<int>(i)) ++bought;
    // The first interactable button wins. Its index is turned into a level counted from 1, which
    // leaves 0 free to mean none.
    if (b->interactable && buyable == 0) buyable = static_cast<int>(i) + 1;
    affordable.push_back(look ? nlohmann::json(look->affordable()) : nlohmann::json(nullptr));
  }
  return {{"bought", bought}, {"buyable", buyable}, {"affordable", std::move(affordable)}};
}

nlohmann::json stat(engine::SettingsStore& store, std::string_view key, const Row& row) {
  nlohmann::json out = row_state(row);
  // The key table says whether a value is a float or an integer, which picks the matching store
  // getter. A key that is not in the table gets no "stored" entry.
  for (const game::keys::UpgradeKey& u : game::keys::kUpgradeKeys) {
    if (u.key != key) continue;
    out["stored"] = u.is_float ? nlohmann::json(engine::json_float(store.get_float(key)))
                               : nlohmann::json(store.get_int(key));
  }
  return out;
}

// Joins the names of the active previews with commas, in the order listed here; the result is
// empty when none is active.
std::string shown_preview(const game::anamenugelistirmebutonu& h) {
  std::string shown;
  for (const engine::Ref<engine::Entity>* e :
       {&h.tabancaa, &h.shotgun, &h.uzi, &h.gatling, &h.m4, &h.ak47})
    if (*e && (*e)->active_self()) shown += (shown.empty() ? "" : ",") + (*e)->name;
  return shown;
}

}  // namespace

void dump_shop(engine::Engine& engine, nlohmann::json& out) {
  engine::Scene& scene = engine.scene();
  const auto handguns = scene.all<game::anamenugelistirmebutonu>();
  if (handguns.empty()) return;
  const game::anamenugelistirmebutonu& h = *handguns.front();
  engine::SettingsStore& store = engine.store();
  namespace k = game::keys;
  nlohmann::json& m = out["main_menu"];
  m["preview"] = shown_preview(h);
  m["handgun"] = {{"range", stat(store, k::kRange, h.rbuttons)},
                  {"magazine", stat(store, k::kMagazine, h.mbuttons)},
                  {"damage", stat(store, k::kDamage, h.dbuttons)},
                  {"tabancacritical", stat(store, k::kTabancacritical, h.cbuttons)}};
  // Must follow the assignment above, which replaces the whole handgun object and would drop a
  // label set before it.
  if (h.beyinSivisi) m["handgun"]["label"] = h.beyinSivisi->text;
  if (const auto* s = h.get<game::anamenushotgunupdate>()) {
    m["shotgun"] = {{"Srange", stat(store, k::kSrange, s->rbuttons)},
                    {"Smagazine", stat(store, k::kSmagazine, s->mbuttons)},
                    {"Scritical", stat(store, k::kScritical, s->cbuttons)},
                    {"shotgunluck", stat(store, k::kShotgunluck, s->lbuttons)}};
    if (s->beyinSivisitxt) m["shotgun"]["label"] = s->beyinSivisitxt->text;
  }
  if (const auto* u = h.get<game::anamenuuziupdate>()) {
    m["uzi"] = {{"Urange", stat(store, k::kUrange, u->rbuttons)},
                {"Umagazine", stat(store, k::kUmagazine, u->mbuttons)},
                {"udamage", stat(store, k::kUdamage, u->dbuttons)},
                {"Ucritical", stat(store, k::kUcritical, u->cbuttons)},
                {"Uluck", stat(store, k::kUluck, u->lbuttons)}};
    if (u->beyinSivisitxt) m["uzi"]["label"] = u->beyinSivisitxt->text;
    m["kilit_active"] = u->kilit && u->kilit->active_self();
    m["uzikilit"] = store.get_int(k::kUzikilit);
  }
  if (const auto* w = h.get<game::ToplanabilirIcerik>()) {
    m["beyinSivisi"] = w->beyinSivisi;
    if (w->beyinSivisitext) m["beyinSivisitext"] = w->beyinSivisitext->text;
  }
}

}  // namespace content
