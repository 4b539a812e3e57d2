#pragma once
// The game's tuning: every number a balance change would try (times, amounts, prices), once,
// by name, each with the range it may take. The code reads the current value where it uses one;
// a run may override any of them with a tuning file (--tuning FILE), a development aid whose
// runs depart from the game's own numbers and say so in their dump. Without one, every value is
// its default here.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace game::tuning {

// A named value: its default, the closed range a tuning file may set, and whether it is a whole
// number (an int where it is used).
struct Tunable {
  std::string_view name;
  float value;
  float lo;
  float hi;
  bool whole;
};

// clang-format off
inline constexpr auto kTable = std::to_array<Tunable>({
    // The handgun.
    {"tabancamk.reload_wait", 1.3f, 0.05f, 10, false},        // s, reload's wait till bullets move
    {"tabancamk.reloadcooldown", 1.4f, 0, 10, false},         // s, least time between reloads
    {"tabancamk.shottime", 0.4f, 0, 5, false},                // s, pause after a shot that struck
    {"tabancamk.flash_seconds", 0.7f, 0, 5, false},           // s, muzzle flash shown
    {"tabancamk.light_seconds", 0.1f, 0, 5, false},           // s, shot light shown
    {"tabancamk.headshot_reward", 10, 0, 1000, true},         // juice for a critical head shot
    {"tabancamk.pocket", 24, 0, 100000, true},                // pocket at the start
    // The shotgun.
    {"pompaliates.reload_wait", 2.3f, 0.05f, 10, false},      // s, reload's wait till bullets move
    {"pompaliates.reloadtime", 2.4f, 0, 10, false},           // s, least time between reloads
    {"pompaliates.shottime", 0.9f, 0, 5, false},              // s, least time between two shots
    {"pompaliates.pump_seconds", 0.3f, 0, 5, false},          // s, the pump's sound after a shot
    {"pompaliates.flash_seconds", 0.7f, 0, 5, false},         // s, muzzle flash shown
    {"pompaliates.light_seconds", 0.1f, 0, 5, false},         // s, shot light shown
    {"pompaliates.hit_seconds", 0.3f, 0, 5, false},           // s, hit marker after a hit
    {"pompaliates.critical_hit_seconds", 0.5f, 0, 5, false},  // s, hit marker after a critical
    {"pompaliates.spread", 20, 0, 1000, true},                // px, the shot's scatter each way
    {"pompaliates.body_damage", 50, 0, 100000, true},         // damage of a body shot
    {"pompaliates.head_damage", 100, 0, 100000, true},        // a head shot that is no critical
    {"pompaliates.headshot_reward", 5, 0, 1000, true},        // juice for a critical head shot
    {"pompaliates.pocket", 0, 0, 100000, true},               // pocket at the start
    // The uzi.
    {"uzicontroller.reload_wait", 2.18f, 0.05f, 10, false},   // s, reload's wait till bullets move
    {"uzicontroller.reloadtime", 2.3f, 0, 10, false},         // s, least time between reloads
    {"uzicontroller.shottime", 0.095f, 0.001f, 5, false},     // s, pause between automatic shots
    {"uzicontroller.flash_seconds", 0.9f, 0, 5, false},       // s, muzzle flash shown
    {"uzicontroller.headshot_reward", 5, 0, 1000, true},      // juice for a critical head shot
    {"uzicontroller.pocket", 75, 0, 100000, true},            // pocket at the start
    // Every weapon.
    {"shot.reward_delay", 1.4f, 0, 10, false},                // s, head shot to juice in wallet
    // The score and the run's speed bands: the speed and the running clip's playback speed while
    // the score is below the band's end.
    {"timer.score_per_second", 20, 0, 10000, false},          // score a second of the run
    {"timer.band_1_end", 2000, 0, 10000000, true},            // score
    {"timer.band_2_end", 5000, 0, 10000000, true},            // score
    {"timer.band_3_end", 8000, 0, 10000000, true},            // score
    {"timer.speed_1", 150, 0, 10000, false},                  // units a second, the start's too
    {"timer.speed_2", 175, 0, 10000, false},                  // units a second
    {"timer.speed_3", 200, 0, 10000, false},                  // units a second
    {"timer.anim_speed_1", 0.9f, 0, 10, false},               // the running clip's speed
    {"timer.anim_speed_2", 0.9f, 0, 10, false},               // the running clip's speed
    {"timer.anim_speed_3", 1, 0, 10, false},                  // the running clip's speed
    // The player.
    {"player.maxhp", 100, 1, 100000, false},                  // health when full
    {"player.sagel_damage", 10, 0, 100000, false},            // a zombie hand's blow ("sagel")
    {"player.wall_damage", 100, 0, 100000, false},            // running into a wall ("karsıduvar")
    {"player.armor_pack_health", 25, 0, 100000, false},       // health an armour pack adds
    {"player.ammo_pack_bullets", 15, 0, 100000, true},        // handgun bullets of an ammo pack
    {"player.shotgun_pickup_shells", 10, 0, 100000, true},    // shells of a shotgun pick-up
    {"player.pickup_effect_seconds", 1.5f, 0, 10, false},     // s, a pick-up's effect shown
    {"player.damage_screen_seconds", 1.2f, 0, 10, false},     // s, the red screen after a blow
    {"player.death_screen_delay", 1, 0, 10, false},           // s, from death to the death screen
    {"player.run_sound_after_jump", 1, 0, 10, false},         // s, from a jump to the run sound
    {"player.revive_health", 100, 1, 100000, false},          // health after a revive
    {"player.revive_shield_seconds", 3, 0, 60, false},        // s, untouchable after a revive
    {"player.revive_effect_seconds", 2, 0, 10, false},        // s, the revive's effect shown
    // The road: what each map chunk places, and for how long a timed remover waits.
    {"spawner.zombies", 55, 0, 1000, true},                   // zombies a chunk places
    {"spawner.obj", 10, 0, 1000, true},                       // "obj" obstacles a chunk places
    {"spawner.engel", 3, 0, 1000, true},                      // "engel" obstacles a chunk places
    {"spawner.engel1", 6, 0, 1000, true},                     // "engel1" obstacles a chunk places
    {"spawner.engel3", 6, 0, 1000, true},                     // "engel3" obstacles a chunk places
    {"spawner.engel4", 7, 0, 1000, true},                     // "engel4" obstacles a chunk places
    {"spawner.canluck", 30, 0, 100, false},                   // percent, chance of an armour pack
    {"spawner.ammoluck", 60, 0, 100, false},                  // percent, chance of an ammo pack
    {"zamanliyokedici.seconds", 80, 0, 10000, false},         // s, a timed remover's wait
});
// clang-format on

// The uzi unlock's price and every upgrade level's, by name: "price.uzikilit" and
// "price.KEY.LEVEL" (the store key, level 1 first). Their defaults are the prices in
// keys::kUpgradeKeys and keys::kUziUnlockPrice.
inline constexpr float kPriceLimit = 1000000;

consteval std::size_t index_of(std::string_view name) {
  for (std::size_t i = 0; i < kTable.size(); ++i)
    if (kTable[i].name == name) return i;
  throw "not a tuning name";  // at compile time: an unknown name does not build
}

// A name of kTable, checked when the code is compiled.
struct Name {
  std::size_t index;
  consteval Name(const char* name) : index(index_of(name)) {}  // NOLINT: implicit on purpose
};

// The current value of a named number.
float get(Name name);
std::int32_t get_int(Name name);
// The current price of `level` (1 for level 1) of keys::kUpgradeKeys[stat], and of the unlock.
std::int32_t price(std::size_t stat, int level);
std::int32_t unlock_price();

// Every named value, prices included, in the order docs/cli.md lists them.
struct Entry {
  std::string name;
  float value;
  float lo;
  float hi;
  bool whole;
};
const std::vector<Entry>& defaults();

// Sets the values a tuning file names: a JSON object of name to number. Returns "" when every
// one is a known name with a number of its kind in its range; otherwise one line saying what is
// wrong, and nothing is changed.
std::string apply(const nlohmann::json& overrides);
// The values set by apply() (name to number), or an empty object.
nlohmann::json overridden();
// Back to the defaults.
void reset();

}  // namespace game::tuning
