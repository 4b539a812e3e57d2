// The run's firearms in the dump of a real headless run: each weapon's numbers under its own
// names, whether a press would fire now, the weapon in hand, the sounds heard and the pick-ups,
// as scripted presses of the weapon buttons change them.
#include <gtest/gtest.h>

#include <functional>

#include <set>
#include <sstream>
#include <string>

#include "app/application.h"
#include "app/engine_systems.h"
#include "app_test_support.h"
#include "content/content.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/store/memory_store.h"
#include "engine/store/sqlite_store.h"
#include "game/player/karakterozellikleri.h"
#include "game/weapons/pompaliates.h"
#include "game/weapons/silahlar.h"
#include "game/weapons/tabancamk.h"
#include "game/weapons/uzicontroller.h"
#include "menu/shop/progress/progress_keys.h"

namespace app {
namespace {

const Game kRealGame{content::register_scenes, content::dump_game_state};

class WeaponDump : public ::testing::Test {
 protected:
  // The upgrade shops' base values, as the main menu writes them before a first run.
  void SetUp() override {
    std::ostringstream err;
    auto store = engine::SqliteStore::open(dir_ / "progress.db", err);
    for (const game::keys::UpgradeKey& k : game::keys::kUpgradeKeys) {
      if (k.is_float)
        store->set_float(k.key, k.base);
      else
        store->set_int(k.key, static_cast<std::int32_t>(k.base));
    }
    ASSERT_EQ(err.str(), "");
  }

  // Runs scene 2 with seed 1 for `seconds` under `script`; returns the dump's game section.
  nlohmann::json run(double seconds, const std::string& script) {
    testing::write_bytes(dir_ / "script.txt", script);
    Options o;
    o.headless = true;
    o.scene = 2;
    o.seed = 1;
    o.seconds = seconds;
    o.data_dir = dir_.path().string();
    o.script = (dir_ / "script.txt").string();
    o.log = (dir_ / "log.txt").string();
    o.dump = (dir_ / "dump.json").string();
    std::ostringstream err;
    EXPECT_EQ(run_zombierun(o, kRealGame, err), 0);
    EXPECT_EQ(err.str(), "");
    return nlohmann::json::parse(testing::read_bytes(dir_ / "dump.json"))["game"];
  }
  std::string log() const { return testing::read_bytes(dir_ / "log.txt"); }

  testing::ScratchDir dir_;
};

TEST_F(WeaponDump, AtTheStartTheHandgunIsInHandWithAFullMagazine) {
  const nlohmann::json g = run(0.5, "");
  EXPECT_EQ(g["in_hand"], "handgun");
  EXPECT_EQ(g["pompalivarmi"], false);
  EXPECT_EQ(g["uzivarmi"], false);

  const nlohmann::json& h = g["tabancamk"];
  for (const char* key : {"olanmermi", "cebimizdekimermisayısı", "maxjarjör", "canfire",
                          "shottimer", "reloadtimer", "alinacakmermisayisi", "range", "damage",
                          "critic", "randvalue", "reloadcooldown", "shottime", "can_fire_now"})
    EXPECT_TRUE(h.contains(key)) << key;
  EXPECT_EQ(h["olanmermi"], 8);
  EXPECT_EQ(h["maxjarjör"], 8);
  EXPECT_EQ(h["alinacakmermisayisi"], 0);
  EXPECT_EQ(h["range"], 75);
  EXPECT_EQ(h["damage"], 25);
  EXPECT_EQ(h["canfire"], false);
  EXPECT_EQ(h["can_fire_now"], true);

  // Put away, the other two would not fire whatever their numbers.
  for (const char* weapon : {"pompaliates", "uzicontroller"}) {
    SCOPED_TRACE(weapon);
    ASSERT_TRUE(g[weapon].is_object());
    EXPECT_EQ(g[weapon]["can_fire_now"], false);
  }
  for (const char* key : {"olanmermii", "cebimdekimermisayisi", "maxmermi", "reloadtime"})
    EXPECT_TRUE(g["pompaliates"].contains(key)) << key;
  for (const char* key : {"olanmermi", "cebimdekitoplammermi", "maxmermisayisi", "ates", "canfire"})
    EXPECT_TRUE(g["uzicontroller"].contains(key)) << key;

  // A headless run records what it plays: the footsteps have started.
  ASSERT_TRUE(g["sounds"].is_object());
  EXPECT_GE(g["sounds"]["running"].get<int>(), 1);
  ASSERT_TRUE(g["pickups"].is_array());
  const std::set<std::string> tags = {"armorpack", "handgunammopack", "shotgun", "uzi",
                                      "shotgunammopack"};
  for (const auto& p : g["pickups"]) {
    EXPECT_TRUE(tags.count(p["tag"].get<std::string>())) << p;
    EXPECT_TRUE(p["x"].is_number() && p["z"].is_number()) << p;
  }
}

TEST_F(WeaponDump, PressesOfTheHandgunsButtonsShowInItsObject) {
  const struct {
    const char* what;
    const char* script;
    int magazine;
    bool blocked;  // the reload block
    int shots_heard;
  } cases[] = {
      {"one shot", "0.2 press sıkma\n0.3 release sıkma\n", 7, false, 1},
      {"three shots", "0.2 click sıkma\n0.4 click sıkma\n0.6 click sıkma\n", 5, false, 3},
      // The reload is under way at 0.8 s: one round is still to come, and the button is
      // blocked until it ends.
      {"a shot, then a reload", "0.2 click sıkma\n0.5 click reload\n", 7, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const nlohmann::json g = run(0.8, c.script);
    const nlohmann::json& h = g["tabancamk"];
    EXPECT_EQ(h["olanmermi"], c.magazine);
    EXPECT_EQ(h["alinacakmermisayisi"], 8 - c.magazine);
    EXPECT_EQ(h["canfire"], c.blocked);
    EXPECT_EQ(h["can_fire_now"], !c.blocked);
    EXPECT_EQ(g["sounds"].value("handgun", 0), c.shots_heard);
    EXPECT_EQ(log().find("reloading...") != std::string::npos, c.blocked) << log();
  }
}

// The run scene on a bare engine, the shops' base values in its store, and no recording device,
// as in a window run.
class LiveRun {
 public:
  LiveRun() : random_(1), engine_(log_, store_, random_) {
    for (const game::keys::UpgradeKey& k : game::keys::kUpgradeKeys) {
      if (k.is_float)
        store_.set_float(k.key, k.base);
      else
        store_.set_int(k.key, static_cast<std::int32_t>(k.base));
    }
    install_engine_systems(engine_);
    content::register_scenes(engine_.scenes());
    engine_.load_scene(2);
    step(10);
  }
  void step(int frames) {
    for (int i = 0; i < frames; ++i) engine_.step(1.0f / 60);
  }
  nlohmann::json dump() {
    nlohmann::json g;
    content::dump_game_state(engine_, g);
    return g;
  }
  float now() const { return engine_.time().game_time(); }
  game::karakterözellikleri& player() {
    return *engine_.scene().all<game::karakterözellikleri>().front();
  }
  game::silahlar& switching() { return *player().get<game::silahlar>(); }
  template <class W>
  W& weapon() {
    return *player().entity().get_in_children<W>();
  }

 private:
  engine::NullLog log_;
  engine::MemoryStore store_;
  engine::SeededRandom random_;
  engine::Engine engine_;
};

TEST(WeaponDumpLive, AWindowRunRecordsNoSounds) {
  LiveRun r;
  const nlohmann::json g = r.dump();
  EXPECT_TRUE(g.contains("sounds"));
  EXPECT_TRUE(g["sounds"].is_null());
  EXPECT_EQ(g["in_hand"], "handgun");
}

// The same question for every weapon: would a press fire now? Each case takes one condition
// away from a weapon in hand that would.
TEST(WeaponDumpLive, CanFireNowNeedsItInHandARoundNoPauseNoBlockAndALivingPlayer) {
  using Change = std::function<void(LiveRun&)>;
  struct Weapon {
    std::string key;
    const char* in_hand;
    Change take, empty, pause, block, put_away;
    Change fire;  // what the fire button calls
    std::function<int(LiveRun&)> magazine;
  };
  const Change shotgun_in_hand = [](LiveRun& r) {
    r.player().pompalivarmi = true;
    r.switching().shotgundegistirme();
  };
  const Change handgun_in_hand = [](LiveRun& r) { r.switching().silahdegistirme(); };
  const Weapon weapons[] = {
      {"tabancamk", "handgun", [](LiveRun&) {},
       [](LiveRun& r) { r.weapon<game::tabancamk>().olanmermi = 0; },
       [](LiveRun& r) { r.weapon<game::tabancamk>().shottimer = r.now() + 5; },
       [](LiveRun& r) { r.weapon<game::tabancamk>().canfire = true; }, shotgun_in_hand,
       [](LiveRun& r) { r.weapon<game::tabancamk>().sıkma(); },
       [](LiveRun& r) { return r.weapon<game::tabancamk>().olanmermi; }},
      // Its reload never blocks the fire button, so it has no block case.
      {"pompaliates", "shotgun", shotgun_in_hand,
       [](LiveRun& r) { r.weapon<game::pompaliates>().olanmermii = 0; },
       [](LiveRun& r) { r.weapon<game::pompaliates>().shottimer = r.now() + 5; }, nullptr,
       handgun_in_hand, [](LiveRun& r) { r.weapon<game::pompaliates>().atesetme(); },
       [](LiveRun& r) { return r.weapon<game::pompaliates>().olanmermii; }},
      {"uzicontroller", "uzi",
       [](LiveRun& r) {
         r.player().uzivarmi = true;
         r.switching().shotgundegistirme();
       },
       [](LiveRun& r) { r.weapon<game::uzicontroller>().olanmermi = 0; },
       [](LiveRun& r) { r.weapon<game::uzicontroller>().shottimer = r.now() + 5; },
       [](LiveRun& r) { r.weapon<game::uzicontroller>().canfire = false; }, handgun_in_hand,
       [](LiveRun& r) {
         r.weapon<game::uzicontroller>().onpointerdown();
         r.weapon<game::uzicontroller>().atesteme();
       },
       [](LiveRun& r) { return r.weapon<game::uzicontroller>().olanmermi; }},
  };
  for (const Weapon& w : weapons) {
    SCOPED_TRACE(w.key);
    const struct {
      const char* what;
      Change change;
    } cases[] = {
        {"nothing taken away", [](LiveRun&) {}},
        {"empty magazine", w.empty},
        {"pause after a shot", w.pause},
        {"reload block", w.block},
        {"dead player", [](LiveRun& r) { r.player().öldümü = true; }},
        {"put away", w.put_away},
    };
    for (const auto& c : cases) {
      if (!c.change) continue;
      SCOPED_TRACE(c.what);
      LiveRun r;
      w.take(r);
      r.step(1);  // a weapon brought to hand for the first time loads its magazine
      ASSERT_EQ(r.dump()["in_hand"], w.in_hand);
      c.change(r);
      const bool ready = r.dump()[w.key]["can_fire_now"];
      EXPECT_EQ(ready, c.what == std::string("nothing taken away"));
      // In hand, the weapon agrees: it fires exactly when the flag says it would.
      if (c.what == std::string("put away")) continue;
      const int before = w.magazine(r);
      w.fire(r);
      EXPECT_EQ(w.magazine(r), ready ? before - 1 : before);
    }
  }
}

}  // namespace
}  // namespace app
