#pragma once
// The command line of `zombierun`, parsed with CLI11.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace app {

struct Options {
  bool headless = false;
  std::optional<int> scene;       // none: scene 0, or the lowest registered index
  std::optional<double> seconds;  // game seconds to run; none: until the game quits
  int fps = 60;                   // headless: fixed dt = 1/fps
  std::uint32_t seed = 1;         // the same seed gives the same run
  std::optional<std::string> data_dir;
  std::optional<std::string> log;  // "-" for stdout; none: the debug log is dropped
  std::optional<std::string> script;
  std::optional<std::string> dump;
  // Headless only: one line a frame with the cost of its simulation (docs/cli.md).
  std::optional<std::string> frame_times;
  bool autopilot = false;  // the plain autopilot of `--autopilot`
  // `--autopilot=fair` and its choices (app/fair_autopilot.h).
  bool fair_autopilot = false;
  std::string autopilot_shop = "cheapest";
  bool autopilot_revive = true;
  int autopilot_runs = 1;
  std::optional<double> autopilot_run_seconds;
  std::optional<std::string> screenshot;
  std::optional<std::string> ad_unit;  // none: $ZOMBIERUN_AD_UNIT, else kTestRewardedAdUnit
  // The screen in pixels, "WxH": the window's size, or the headless screen's. None: 1280x720.
  std::optional<std::string> screen;
  // Write everything needed to play the run again to this file (docs/script.md#recordings).
  std::optional<std::string> record;
  // Headless: play the run recorded in this file again, frame for frame.
  std::optional<std::string> replay;
};

// The width and height "WxH" names (each a whole number from 64 to 8192), or none.
std::optional<std::pair<int, int>> screen_size(const std::string& text);

// The rewarded ad unit asked for when neither --ad-unit nor ZOMBIERUN_AD_UNIT names one: the
// advertising network's public test unit, which never pays.
inline constexpr std::string_view kTestRewardedAdUnit = "ca-app-pub-3940256099942544/5224354917";
inline constexpr const char* kAdUnitVariable = "ZOMBIERUN_AD_UNIT";

// The rewarded ad unit of a run: --ad-unit, else `from_environment` (the variable's value, or
// nullptr; empty counts as unset), else the test unit.
std::string rewarded_ad_unit(const Options& options, const char* from_environment);

// Without --seconds a headless run stops at the latest after this much game time, so a game
// that never quits cannot hang a test or a simulation.
inline constexpr double kHeadlessSecondsLimit = 600;

struct ParsedOptions {
  std::optional<Options> options;  // set when the program should run
  int exit_code = 0;               // otherwise: 0 after --help, 2 after an error
};

// Parses the flags. --help prints the usage on `out`; a bad flag or value prints one line on
// `err` and gives exit code 2. Nothing else is checked or touched here.
ParsedOptions parse_options(int argc, const char* const* argv, std::ostream& out,
                            std::ostream& err);

}  // namespace app
