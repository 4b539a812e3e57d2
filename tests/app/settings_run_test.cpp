// The player's settings through the program itself, as a player sets them: the run paused by its
// button, the panel opened from the pause screen, every setting set through its control, then the
// run played on with them; a second start finds them, the main menu's resets leave them, and a
// damaged value is read in range with one warning and left on disk as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "app/application.h"
#include "app_test_support.h"
#include "content/content.h"
#include "engine/store/sqlite_store.h"
#include "menu/settings/settings.h"
#include "menu/settings/settings_keys.h"
#include "menu/shop/progress/progress_keys.h"

namespace app {
namespace {

namespace keys = game::settings;

const Game kGame{.register_scenes = content::register_scenes,
                 .dump_game = content::dump_game_state,
                 .store_kinds = content::store_kinds(),
                 .start = game::settings::start};

// The pause screen's path to the panel's controls.
const std::string kPanel = "duraklatmaekrani/duraklatmadugmeleri/ayarpaneli/";

struct Rect {
  float x, y, w, h;
  std::string at(float along) const {
    return std::to_string(x + along * w) + " " + std::to_string(y + h / 2);
  }
};

class SettingsRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // The first start's language comes from the locale: Türkçe here, whatever the machine's.
    setenv("LC_ALL", "tr_TR.UTF-8", 1);
  }

  // Runs the game from `scene` for `seconds` under `script`; returns the dump.
  nlohmann::json run(int scene, double seconds, const std::string& script,
                     std::string* err_out = nullptr) {
    testing::write_bytes(dir_ / "script.txt", script);
    Options o;
    o.headless = true;
    o.scene = scene;
    o.seconds = seconds;
    o.data_dir = (dir_ / "data").string();
    o.script = (dir_ / "script.txt").string();
    o.dump = (dir_ / "dump.json").string();
    std::ostringstream err;
    EXPECT_EQ(run_zombierun(o, kGame, err), 0) << err.str();
    if (err_out)
      *err_out = err.str();
    else
      EXPECT_EQ(err.str(), "");
    return nlohmann::json::parse(testing::read_bytes(dir_ / "dump.json"));
  }

  static Rect rect(const nlohmann::json& dump, const std::string& path) {
    const nlohmann::json& r = dump["buttons"].at(path)["rect"];
    return {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
  }

  // The progress a run needs (the main menu's base values), then the panel open over the
  // paused run, for where its controls lie.
  nlohmann::json seed_and_open_panel() {
    run(1, 0.1, "");
    return run(2, 2, "1 click duraklat\n1.5 click ayarlar\n");
  }

  testing::ScratchDir dir_;
};

TEST_F(SettingsRun, EverySettingIsSetOnThePausedRunsPanelAndThePlayPlaysOnWithIt) {
  const nlohmann::json open = seed_and_open_panel();
  EXPECT_TRUE(open["front_end"]["paused"]);
  EXPECT_TRUE(open["buttons"][kPanel + "sesduzeyi"]["active"]);
  EXPECT_EQ(open["game"]["settings"]["language"], "Türkçe");
  const Rect volume = rect(open, kPanel + "sesduzeyi");
  const Rect look = rect(open, kPanel + "bakishassasiyeti");
  const Rect fire = rect(open, "Canvas/tabanca/sıkma");
  ASSERT_GT(fire.x, 640) << "right-handed to begin with";

  // Taps and a drag on the panel where the run's fire button and steering lie under it.
  const std::string under_fire =
      std::to_string(fire.x + fire.w / 2) + " " + std::to_string(fire.y + fire.h / 2);
  const std::string script =
      "1 click duraklat\n"
      "1.5 click ayarlar\n"
      "2.0 touch down 0 " +
      volume.at(0.5f) + "\n2.1 touch up 0 " + volume.at(0.5f) +
      "\n"
      "2.2 click sessiz\n"
      // 0.2 + 0.107 * 2.8 = 0.5
      "2.4 touch down 0 " +
      look.at(0.9f) + "\n2.5 touch move 0 " + look.at(0.107f) + "\n2.6 touch up 0 " +
      look.at(0.107f) +
      "\n"
      "2.8 click solak\n"
      "3.0 click dil\n"
      "3.2 click karebilgisi\n"
      "3.4 touch down 1 " +
      under_fire + "\n3.5 touch up 1 " + under_fire +
      "\n"
      "3.6 touch down 2 300 560\n3.7 touch move 2 700 420\n3.8 touch up 2 700 420\n"
      "3.9 mouse down\n4.0 mouse up\n"
      "4.2 click ayarlarikapat\n"
      "4.5 click devam\n";
  const nlohmann::json d = run(2, 8, script);
  const nlohmann::json& s = d["game"]["settings"];
  EXPECT_FLOAT_EQ(s["volume"].get<float>(), 0.5f);
  EXPECT_TRUE(s["muted"]);
  EXPECT_FLOAT_EQ(s["look_sensitivity"].get<float>(), 0.5f);
  EXPECT_TRUE(s["left_handed"]);
  EXPECT_EQ(s["language"], "English");
  EXPECT_TRUE(s["frame_figures"]);
  // M and F3 show the same as the panel's switches.
  EXPECT_TRUE(d["front_end"]["muted"]);
  EXPECT_TRUE(d["front_end"]["frame_figures"]);
  // Paused at 1 s (the button's frame steps), resumed 3 s after the resume at 4.5 s: the run
  // played its 8 s of game time, none of them while the panel was open or the 3-2-1 ran.
  EXPECT_FALSE(d["front_end"]["paused"]);
  EXPECT_NEAR(d["front_end"]["paused_seconds"].get<double>(), 6.5, 0.05);
  EXPECT_EQ(d["frames"], 480);
  // No tap on the panel fired; the drag on it never steered.
  const nlohmann::json& handgun = d["game"]["tabancamk"];
  EXPECT_EQ(handgun["olanmermi"], handgun["maxjarjör"]) << "a tap on the panel fired";
  const auto& st = d["store"];
  EXPECT_FLOAT_EQ(st[std::string(keys::kVolume)]["value"].get<float>(), 0.5f);
  EXPECT_EQ(st[std::string(keys::kMuted)]["value"], 1);
  EXPECT_FLOAT_EQ(st[std::string(keys::kLook)]["value"].get<float>(), 0.5f);
  EXPECT_EQ(st[std::string(keys::kLeftHanded)]["value"], 1);
  EXPECT_EQ(st[std::string(keys::kLanguage)]["value"], 2);
  EXPECT_EQ(st[std::string(keys::kFrameFigures)]["value"], 1);

  // Left-handed, the fire button is on the left: a finger there fires the handgun.
  const nlohmann::json mirrored = run(2, 1, "0.5 click duraklat\n");
  const Rect left_fire = rect(mirrored, "Canvas/tabanca/sıkma");
  EXPECT_NEAR(left_fire.x, 1280 - fire.x - fire.w, 0.5) << "mirrored";
  const std::string at = std::to_string(left_fire.x + left_fire.w / 2) + " " +
                         std::to_string(left_fire.y + left_fire.h / 2);
  const nlohmann::json fired =
      run(2, 1.5, "0.5 touch down 0 " + at + "\n0.6 touch up 0 " + at + "\n");
  EXPECT_EQ(fired["game"]["tabancamk"]["olanmermi"].get<int>(),
            fired["game"]["tabancamk"]["maxjarjör"].get<int>() - 1);
  // A second process finds the settings in effect.
  EXPECT_EQ(fired["game"]["settings"], s);
}

TEST_F(SettingsRun, BothResetsOfTheMainMenuLeaveTheSettings) {
  const nlohmann::json open = seed_and_open_panel();
  const Rect look = rect(open, kPanel + "bakishassasiyeti");
  run(2, 1,
      "0.5 click duraklat\n0.6 click ayarlar\n0.8 click solak\n1.0 touch down 0 " + look.at(1) +
          "\n1.1 touch up 0 " + look.at(1) + "\n1.2 click ayarlarikapat\n");
  const nlohmann::json d = run(1, 2,
                               "0.5 click kayitsilsor\n0.6 click kayýtsil\n"
                               "0.8 click parasilsor\n0.9 click parasil\n");
  EXPECT_TRUE(d["store"].contains(std::string(keys::kLeftHanded)));
  EXPECT_EQ(d["store"][std::string(keys::kLeftHanded)]["value"], 1);
  EXPECT_FLOAT_EQ(d["store"][std::string(keys::kLook)]["value"].get<float>(), 3);
  EXPECT_EQ(d["store"][std::string(keys::kLanguage)]["value"], 1);
  EXPECT_TRUE(d["game"]["settings"]["left_handed"]);
  EXPECT_FALSE(d["store"].contains(std::string(game::keys::kTotalBeyinSivisi)));
  EXPECT_FALSE(d["store"].contains("uzikilit"));
}

TEST_F(SettingsRun, ADamagedValueReadsInRangeWithOneWarningAndStaysOnDisk) {
  run(0, 0.1, "");
  {
    std::ostringstream err;
    const auto store = engine::SqliteStore::open(dir_ / "data" / "progress.db", err);
    store->set_float(keys::kLook, 7);
    store->set_int(keys::kLeftHanded, -4);
    store->set_float(keys::kVolume, 0.25f);
    store->flush();
  }
  std::string err;
  const nlohmann::json d = run(0, 0.5, "", &err);
  EXPECT_EQ(
      testing::lines_of(err),
      (std::vector<std::string>{
          "zombierun: the setting \"ayarBakisHassasiyeti\" holds 7, outside 0.2 to 3; using 3",
          "zombierun: the setting \"ayarSolak\" holds -4, outside 0 to 1; using 0"}));
  EXPECT_FLOAT_EQ(d["game"]["settings"]["look_sensitivity"].get<float>(), 3);
  EXPECT_FALSE(d["game"]["settings"]["left_handed"]);
  EXPECT_FLOAT_EQ(d["game"]["settings"]["volume"].get<float>(), 0.25f);
  // Read in range, but never written back.
  EXPECT_FLOAT_EQ(d["store"][std::string(keys::kLook)]["value"].get<float>(), 7);
  EXPECT_EQ(d["store"][std::string(keys::kLeftHanded)]["value"], -4);
}

TEST_F(SettingsRun, AFirstStartTakesTheLanguageFromTheLocale) {
  const struct {
    const char* locale;
    const char* language;
  } cases[] = {{"en_GB.UTF-8", "English"}, {"tr_TR.UTF-8", "Türkçe"}, {"de_DE.UTF-8", "Türkçe"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    setenv("LC_ALL", c.locale, 1);
    std::filesystem::remove_all(dir_ / "data");
    const nlohmann::json d = run(0, 0.1, "");
    EXPECT_EQ(d["game"]["settings"]["language"], c.language);
    // Kept from then on, whatever the locale later says.
    setenv("LC_ALL", "en_US.UTF-8", 1);
    EXPECT_EQ(run(0, 0.1, "")["game"]["settings"]["language"], c.language);
  }
}

}  // namespace
}  // namespace app
