// The tuning table: its defaults are the game's own numbers, and a tuning file sets named values
// only when every one of them is a known name with a number of its kind in its range.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "game/tuning/tuning.h"
#include "menu/shop/progress/progress_keys.h"

namespace game::tuning {
namespace {

// Every default, written out: a changed number in the table shows here.
const std::map<std::string, float>& pinned() {
  // Built on the first call and shared after that. The comparisons against it are exact, with no
  // tolerance, so fractions are written as float literals. A name entered twice here would keep
  // only its first value and leave the map one entry short, which the size check then catches.
  static const std::map<std::string, float> values{
      {"tabancamk.reload_wait", 1.3f},
      {"tabancamk.reloadcooldown", 1.4f},
      {"tabancamk.shottime", 0.4f},
      {"tabancamk.flash_seconds", 0.7f},
      {"tabancamk.light_seconds", 0.1f},
      {"tabancamk.headshot_reward", 10},
      {"tabancamk.pocket", 24},
      {"pompaliates.reload_wait", 2.3f},
      {"pompaliates.reloadtime", 2.4f},
      {"pompaliates.shottime", 0.9f},
      {"pompaliates.pump_seconds", 0.3f},
      {"pompaliates.flash_seconds", 0.7f},
      {"pompaliates.light_seconds", 0.1f},
      {"pompaliates.hit_seconds", 0.3f},
      {"pompaliates.critical_hit_seconds", 0.5f},
      {"pompaliates.spread", 20},
      {"pompaliates.body_damage", 50},
      {"pompaliates.head_damage", 100},
      {"pompaliates.headshot_reward", 5},
      {"pompaliates.pocket", 0},
      {"uzicontroller.reload_wait", 2.18f},
      {"uzicontroller.reloadtime", 2.3f},
      {"uzicontroller.shottime", 0.095f},
      {"uzicontroller.flash_seconds", 0.9f},
      {"uzicontroller.headshot_reward", 5},
      {"uzicontroller.pocket", 75},
      {"shot.reward_delay", 1.4f},
      {"timer.score_per_second", 20},
      {"timer.band_1_end", 2000},
      {"timer.band_2_end", 5000},
      {"timer.band_3_end", 8000},
      {"timer.speed_1", 150},
      {"timer.speed_2", 175},
      {"timer.speed_3", 200},
      {"timer.anim_speed_1", 0.9f},
      {"timer.anim_speed_2", 0.9f},
      {"timer.anim_speed_3", 1},
      {"player.maxhp", 100},
      {"player.sagel_damage", 10},
      {"player.wall_damage", 100},
      {"player.armor_pack_health", 25},
      {"player.ammo_pack_bullets", 15},
      {"player.shotgun_pickup_shells", 10},
      {"player.pickup_effect_seconds", 1.5f},
      {"player.damage_screen_seconds", 1.2f},
      {"player.death_screen_delay", 1},
      {"player.run_sound_after_jump", 1},
      {"player.revive_health", 100},
      {"player.revive_shield_seconds", 3},
      {"player.revive_effect_seconds", 2},
      {"spawner.zombies", 55},
      {"spawner.obj", 10},
      {"spawner.engel", 3},
      {"spawner.engel1", 6},
      {"spawner.engel3", 6},
      {"spawner.engel4", 7},
      {"spawner.canluck", 30},
      {"spawner.ammoluck", 60},
      {"zamanliyokedici.seconds", 80},
      {"price.range.1", 20},
      {"price.range.2", 50},
      {"price.range.3", 70},
      {"price.range.4", 95},
      {"price.magazine.1", 30},
      {"price.magazine.2", 50},
      {"price.magazine.3", 85},
      {"price.magazine.4", 100},
      {"price.magazine.5", 170},
      {"price.damage.1", 60},
      {"price.damage.2", 80},
      {"price.damage.3", 100},
      {"price.damage.4", 200},
      {"price.tabancacritical.1", 75},
      {"price.tabancacritical.2", 100},
      {"price.tabancacritical.3", 160},
      {"price.tabancacritical.4", 220},
      {"price.tabancacritical.5", 300},
      {"price.Srange.1", 60},
      {"price.Srange.2", 80},
      {"price.Srange.3", 100},
      {"price.Srange.4", 200},
      {"price.Smagazine.1", 70},
      {"price.Smagazine.2", 90},
      {"price.Smagazine.3", 120},
      {"price.Smagazine.4", 250},
      {"price.Scritical.1", 100},
      {"price.Scritical.2", 250},
      {"price.Scritical.3", 450},
      {"price.Scritical.4", 800},
      {"price.shotgunluck.1", 150},
      {"price.shotgunluck.2", 300},
      {"price.shotgunluck.3", 450},
      {"price.shotgunluck.4", 600},
      {"price.shotgunluck.5", 800},
      {"price.Urange.1", 50},
      {"price.Urange.2", 150},
      {"price.Urange.3", 200},
      {"price.Urange.4", 300},
      {"price.Umagazine.1", 300},
      {"price.Umagazine.2", 400},
      {"price.Umagazine.3", 600},
      {"price.Umagazine.4", 900},
      {"price.udamage.1", 200},
      {"price.udamage.2", 400},
      {"price.udamage.3", 600},
      {"price.udamage.4", 800},
      {"price.Ucritical.1", 400},
      {"price.Ucritical.2", 600},
      {"price.Ucritical.3", 800},
      {"price.Ucritical.4", 990},
      {"price.Uluck.1", 200},
      {"price.Uluck.2", 300},
      {"price.Uluck.3", 400},
      {"price.Uluck.4", 500},
      {"price.Uluck.5", 700},
      {"price.uzikilit", 600},
  };
  return values;
}

// Tuning values are reached through free functions and outlive the test that sets them, so the
// fixture's job is to put the defaults back.
class Tuning : public ::testing::Test {
 protected:
  // Runs even when an ASSERT ends a test early, so values set by one test can't reach the next.
  void TearDown() override { reset(); }
};

TEST_F(Tuning, EveryDefaultIsTheGamesOwnNumberWithinItsRange) {
  // Works together with the name lookup in the loop: a table name not pinned here fails the
  // lookup, while a pinned name gone from the table shows only as a size difference.
  ASSERT_EQ(defaults().size(), pinned().size());
  for (const Entry& e : defaults()) {
    SCOPED_TRACE(e.name);
    // Has to stop the test, because at() below throws for a name that isn't in the map.
    ASSERT_TRUE(pinned().count(e.name));
    EXPECT_EQ(e.value, pinned().at(e.name));
    EXPECT_LE(e.lo, e.value);
    EXPECT_LE(e.value, e.hi);
    if (e.whole) {
      // The cast drops any fraction, so 24 comes back as 24 and passes, while 2.5 would come back
      // as 2 and fail.
      EXPECT_EQ(e.value, static_cast<float>(static_cast<std::int32_t>(e.value)));
    }
  }
}

// Goes through three states in order: untouched defaults, three values set by apply, and defaults
// again after reset. The same getters are read each time, so a value remembered from an earlier
// state would show.
TEST_F(Tuning, TheCodeReadsTheDefaultsUntilAFileSetsThem) {
  EXPECT_EQ(get("tabancamk.reload_wait"), 1.3f);
  // The level counts from 1, as in the names: this pair reads price.Umagazine.4, which is 900.
  EXPECT_EQ(price(keys::upgrade_index(keys::kUmagazine), 4), 900);
  EXPECT_EQ(unlock_price(), 600);
  // With nothing set the result is an empty JSON object, which does not compare equal to a JSON
  // null.
  EXPECT_EQ(overridden(), nlohmann::json::object());

  ASSERT_EQ(
      apply({{"tabancamk.reload_wait", 0.5}, {"price.Umagazine.4", 1}, {"price.uzikilit", 7}}), "");
  EXPECT_EQ(get("tabancamk.reload_wait"), 0.5f);
  EXPECT_EQ(price(keys::upgrade_index(keys::kUmagazine), 4), 1);
  // Level 3 keeps its 600 although level 4 was just set to 1: a value changes only the exact name
  // it is given for.
  EXPECT_EQ(price(keys::upgrade_index(keys::kUmagazine), 3), 600);
  EXPECT_EQ(unlock_price(), 7);
  // Only the names that were set are listed. Key order doesn't matter when JSON objects are
  // compared, and 0.5 is exact in both float and double, so the comparison holds in either
  // precision.
  EXPECT_EQ(overridden(),
            nlohmann::json(
                {{"price.Umagazine.4", 1}, {"price.uzikilit", 7}, {"tabancamk.reload_wait", 0.5}}));

  reset();
  EXPECT_EQ(get("tabancamk.reload_wait"), 1.3f);
  EXPECT_EQ(unlock_price(), 600);
  EXPECT_EQ(overridden(), nlohmann::json::object());
}

// Every object in the cases pairs a good value, pocket 3, with a bad one. JSON objects iterate in
// key order, so pocket is met before tabancamk.reload_wait and uzicontroller.shottime but after
// the other bad names. Setting values while still checking them would therefore leave pocket at 3
// in those two cases.
TEST_F(Tuning, ABadValueIsRefusedInOneLineAndNothingIsSet) {
  struct Case {
    const char* what;
    // Nested braces become a JSON object when each inner pair starts with a string; the array case
    // is built explicitly.
    nlohmann::json file;
    // Compared in full, so the wording is fixed too: the refused value appears as JSON, with a
    // string keeping its quotes, and range ends appear as short decimals such as 0.05.
    std::string error;
  };
  const Case cases[] = {
      {"unknown name",
       {{"tabancamk.pocket", 3}, {"nosuch", 1}},
       "unknown tuning name \"nosuch\" (docs/cli.md lists them)"},
      {"not a number",
       {{"tabancamk.pocket", 3}, {"shot.reward_delay", "1"}},
       "tuning value shot.reward_delay must be a number, got \"1\""},
      {"not whole",
       {{"tabancamk.pocket", 3}, {"price.range.1", 2.5}},
       "tuning value price.range.1 must be a whole number, got 2.5"},
      {"below its range",
       {{"tabancamk.pocket", 3}, {"tabancamk.reload_wait", 0}},
       "tuning value tabancamk.reload_wait must be from 0.05 to 10, got 0"},
      {"above its range",
       {{"tabancamk.pocket", 3}, {"uzicontroller.shottime", 6}},
       "tuning value uzicontroller.shottime must be from 0.001 to 5, got 6"},
      {"not an object", nlohmann::json::array({1, 2}),
       "a tuning file holds one JSON object of name to number, got array"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(apply(c.file), c.error);
    // 24 is the default. There is no reset between cases, so a value that slipped through would
    // also fail the cases after it.
    EXPECT_EQ(get_int("tabancamk.pocket"), 24);
    EXPECT_EQ(overridden(), nlohmann::json::object());
  }
}

// Both ends belong to the range. The lower one is sensitive to precision: 0.05 as a float is about
// 0.0500000007, slightly above the double 0.05 in the JSON, so comparing the two without
// converting would refuse it.
TEST_F(Tuning, ARangesEndsAreAccepted) {
  EXPECT_EQ(apply({{"tabancamk.reload_wait", 0.05}, {"uzicontroller.shottime", 5}}), "");
  EXPECT_EQ(get("tabancamk.reload_wait"), 0.05f);
  EXPECT_EQ(get("uzicontroller.shottime"), 5.0f);
}

}  // namespace
}  // namespace game::tuning
