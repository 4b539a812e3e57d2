#pragma once
// The main menu's shop entity as a small world: the wallet, the three shops with rows of level
// buttons in their authored state (level 1 enabled), inactive write targets, and a store and a
// log that note every write and line in one journal, so a test can check their order.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/store/memory_store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "game/weapons/pompaliates.h"
#include "game/weapons/tabancamk.h"
#include "game/weapons/uzicontroller.h"
#include "game/world/spawner_baba.h"
#include "menu/shop/anamenugelistirmebutonu.h"
#include "menu/shop/anamenushotgunupdate.h"
#include "menu/shop/anamenuuziupdate.h"
#include "menu/shop/progress/toplanabilir_icerik.h"

namespace shop_test {

using Journal = std::vector<std::string>;
using Row = std::vector<engine::Ref<engine::Button>>;

inline constexpr engine::Color kAuthored{0.5f, 0.5f, 0.5f, 1};
inline constexpr engine::Color kRed{255, 0, 0, 76};
inline constexpr engine::Color kCyan{0, 149, 255, 255};
inline constexpr engine::Color kViolet{0.5104849f, 0.06808474f, 0.8490566f, 1};

class JournalLog : public engine::CaptureLog {
 public:
  Journal* journal = nullptr;
  void line(std::string_view text) override {
    CaptureLog::line(text);
    journal->push_back("log " + std::string(text));
  }
};

class JournalStore : public engine::MemoryStore {
 public:
  Journal* journal = nullptr;
  // The writes of each write_together, one list per call.
  std::vector<Journal> groups;
  void set_int(std::string_view key, std::int32_t value) override {
    MemoryStore::set_int(key, value);
    record("set " + std::string(key) + " " + std::to_string(value));
  }
  void set_float(std::string_view key, float value) override {
    MemoryStore::set_float(key, value);
    record("set " + std::string(key) + " " + std::to_string(value));
  }
  void remove(std::string_view key) override {
    MemoryStore::remove(key);
    record("remove " + std::string(key));
  }
  void write_together(const std::function<void()>& changes) override {
    groups.emplace_back();
    ++depth_;
    changes();
    --depth_;
  }

 private:
  void record(std::string line) {
    if (depth_ > 0) groups.back().push_back(line);
    journal->push_back(std::move(line));
  }
  int depth_ = 0;
};

// The journal's writes, without its log lines.
inline Journal writes_of(const Journal& journal) {
  Journal writes;
  for (const std::string& line : journal)
    if (!line.starts_with("log ")) writes.push_back(line);
  return writes;
}

struct ShopWorld {
  Journal journal;
  JournalLog log;
  JournalStore store;
  engine::ScriptedRandom random;
  engine::Engine engine{log, store, random};

  game::ToplanabilirIcerik* wallet = nullptr;
  game::anamenugelistirmebutonu* handgun = nullptr;
  game::anamenushotgunupdate* shotgun = nullptr;
  game::anamenuuziupdate* uzi = nullptr;
  game::tabancamk* tabancamk = nullptr;
  game::pompaliates* pompaliates = nullptr;
  game::uzicontroller* uzicontroller = nullptr;
  game::SpawnerBaBa* spawner = nullptr;
  engine::Entity* kilit = nullptr;

  ShopWorld() {
    log.journal = &journal;
    store.journal = &journal;
  }

  engine::Scene& scene() { return engine.scene(); }

  // Builds the shop entity; nothing runs until start().
  void build() {
    engine::Scene& s = scene();
    engine::Entity& shop = s.create("anamenu");
    wallet = &shop.add<game::ToplanabilirIcerik>();
    wallet->beyinSivisitext = label("beyinSivisitext", "wallet");
    handgun = &shop.add<game::anamenugelistirmebutonu>();
    shotgun = &shop.add<game::anamenushotgunupdate>();
    uzi = &shop.add<game::anamenuuziupdate>();

    engine::Entity& targets = s.create("yazilanlar");
    targets.set_active(false);
    tabancamk = &s.create("tabanca", &targets).add<game::tabancamk>();
    pompaliates = &s.create("shotgun", &targets).add<game::pompaliates>();
    uzicontroller = &s.create("uzi", &targets).add<game::uzicontroller>();
    spawner = &s.create("luck", &targets).add<game::SpawnerBaBa>();

    for (const char* name : {"tabancaa", "shotgunp", "uzip", "gatling", "m4", "ak47"})
      previews.push_back(&s.create(name));
    handgun->tabancaa = *previews[0];
    handgun->shotgun = *previews[1];
    handgun->uzi = *previews[2];
    handgun->gatling = *previews[3];
    handgun->m4 = *previews[4];
    handgun->ak47 = *previews[5];

    handgun->tabanca = tabancamk->entity();
    handgun->beyinSivisi = label("hlabel", "handgun");
    handgun->rbuttons = row("r", 4);
    handgun->mbuttons = row("m", 5);
    handgun->dbuttons = row("d", 4);
    handgun->cbuttons = row("c", 5);

    shotgun->shotgun = pompaliates->entity();
    shotgun->luck = spawner->entity();
    shotgun->beyinSivisitxt = label("slabel", "shotgun");
    shotgun->rbuttons = row("Sr", 4);
    shotgun->mbuttons = row("Sm", 4);
    shotgun->cbuttons = row("Sc", 4);
    shotgun->lbuttons = row("Sl", 5);

    uzi->uzi = uzicontroller->entity();
    uzi->luck = spawner->entity();
    kilit = &s.create("kilit");
    uzi->kilit = *kilit;
    uzi->beyinSivisitxt = label("ulabel", "authored");
    uzi->rbuttons = row("Ur", 4);
    uzi->mbuttons = row("Um", 4);
    uzi->dbuttons = row("Ud", 4);
    uzi->cbuttons = row("Uc", 4);
    uzi->lbuttons = row("Ul", 5);
    s.flush_loads();
  }

  // Builds, runs the first frame (start and one tick) and forgets what it wrote and logged.
  void start() {
    build();
    step();
    journal.clear();
    log.lines.clear();
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.step(1.0f / 60);
  }

  engine::Label& label(const std::string& name, const std::string& text) {
    auto& l = scene().create(name).add<engine::Label>();
    l.text = text;
    return l;
  }
  // A row as the scene authors it: level 1 enabled, the rest disabled, all in one colour.
  Row row(const std::string& name, int buttons) {
    Row r;
    for (int i = 0; i < buttons; ++i) {
      engine::Entity& e = scene().create(name + std::to_string(i + 1));
      e.add<engine::UiRect>();
      e.add<engine::Image>().color = kAuthored;
      auto& b = e.add<engine::Button>();
      b.interactable = i == 0;
      r.emplace_back(b);
    }
    return r;
  }

  std::vector<engine::Entity*> previews;
};

// How a row's buttons look: 'b' bought (disabled, in `bought`), 'e' enabled in the authored
// colour, '-' disabled in the authored colour, '?' anything else.
inline std::string row_state(const Row& row, engine::Color bought) {
  std::string s;
  for (const auto& b : row) {
    const engine::Color c = b->get<engine::Image>()->color;
    if (!b->interactable && c == bought)
      s += 'b';
    else if (c == kAuthored)
      s += b->interactable ? 'e' : '-';
    else
      s += '?';
  }
  return s;
}

}  // namespace shop_test
