/*
 * Turns the command line into an Options value or an exit code. parse_options registers the flags
 * with CLI11, bound directly to the fields of a local Options, then looks over the raw arguments
 * for spellings CLI11 would misread, and only after that parses. The checks built by number,
 * screen_check and not_empty run inside the parse; each returns an empty string to accept a value
 * and a message to refuse it. What one flag alone cannot decide, such as the autopilot mode and
 * the choices that depend on it, is settled after the parse.
 */
#include "app/options.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>
#include <type_traits>

#include <CLI/CLI.hpp>

#include "app/error_line.h"

namespace app {
namespace {

// A check that `text` is a whole number of type T (or a finite one, for floating types) within
// [lo, hi]. CLI11's own checks would let "inf" end no run and say little about what was wanted.
template <class T>
CLI::Validator number(std::string what, T lo, T hi) {
  // The lambda holds copies of what, lo and hi, because the validator is kept in the CLI::App and
  // runs during the parse, long after this function has returned.
  return CLI::Validator(
      [what, lo, hi](std::string& text) {
        T v{};
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        // from_chars stops at the first character it cannot use, so the test of end is what
        // refuses '60x', or '1.5' where a whole number is wanted. With lo 1 and hi 1000, '60'
        // passes, '0' and '1001' fail the range, and '99999999999' already fails with an
        // out-of-range error for an int.
        bool ok = ec == std::errc() && end == text.data() + text.size() && v >= lo && v <= hi;
        // from_chars accepts 'inf' and 'nan' for a double, so a parse without error does not yet
        // prove a finite number.
        if constexpr (std::is_floating_point_v<T>) ok = ok && std::isfinite(v);
        return ok ? std::string() : "expected " + what + ", got '" + text + "'";
      },
      "");
}

CLI::Validator screen_check() {
  // The parsed numbers are dropped here: Options::screen keeps the text, and calling screen_size
  // on it again gives the same pair.
  return CLI::Validator(
      [](std::string& text) {
        return screen_size(text) ? std::string()
                                 : "expected WIDTHxHEIGHT in pixels (each 64 to 8192, e.g. "
                                   "720x1280), got '" +
                                       text + "'";
      },
      "");
}

// Refuses an empty argument, such as a quoted shell variable that is unset. rewarded_ad_unit leans
// on this: it returns ad_unit whenever that is set, without looking at its length.
CLI::Validator not_empty(std::string what) {
  return CLI::Validator(
      [what](std::string& text) {
        return text.empty() ? "expected " + what + ", got ''" : std::string();
      },
      "");
}

// Flags that CLI11 would take for something else: one dash before a long name, and a value
// given to --help.
std::string misread_flag(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a.rfind("--help=", 0) == 0) return "--help takes no value, got '" + std::string(a) + "'";
    // The length test lets a lone '-' through, which --log takes for stdout. A digit or a dot
    // after the dash marks a negative number, so '-12' is left to the parse while '-seed' is
    // refused. The cast matters because isdigit is undefined for negative char values.
    if (a.size() > 2 && a[0] == '-' && a[1] != '-' &&
        !std::isdigit(static_cast<unsigned char>(a[1])) && a[1] != '.')
      return "unknown flag " + std::string(a) + " (the flags begin with two dashes)";
  }
  return {};
}

// CLI11 keeps references to o, autopilot_mode and no_revive, so all three must outlive the parse.
// capture_default_str reads the fields at this moment, so o must still hold its defaults.
// get_option throws for a name not yet defined, so a flag named in needs or excludes has to be
// added above that call.
void define_flags(CLI::App& cli, Options& o, std::string& autopilot_mode, bool& no_revive) {
  constexpr auto kMaxInt = std::numeric_limits<int>::max();
  // Only the long form: "-headless" would otherwise read as -h and print the help.
  cli.set_help_flag("--help", "Print this help and exit");
  cli.add_flag("--headless", o.headless, "Run without a window or sound, at a fixed frame time");
  cli.add_option("--scene", o.scene, "Start in scene N (default: 0, or the lowest scene built)")
      ->type_name("N")
      ->check(number("a scene index (a whole number, 0 or more)", 0, kMaxInt));
  cli.add_option("--seconds", o.seconds,
                 "Stop after T seconds of game time (headless default: when the game quits, but "
                 "at most 600)")
      ->type_name("T")
      ->check(number("seconds of game time (a number, 0 or more)", 0.0,
                     std::numeric_limits<double>::max()));
  cli.add_option("--fps", o.fps, "Frames per second; a headless frame is exactly 1/F seconds")
      ->type_name("F")
      ->capture_default_str()
      ->check(number("frames per second (a whole number from 1 to 1000)", 1, 1000));
  cli.add_option("--seed", o.seed, "Seed of the game's random numbers; the same seed, the same run")
      ->type_name("S")
      ->capture_default_str()
      ->check(number("a seed (a whole number from 0 to 4294967295)", std::uint32_t{0},
                     std::numeric_limits<std::uint32_t>::max()));
  cli.add_option("--data-dir", o.data_dir,
                 "Keep progress in DIR/progress.db (DIR made if missing) instead of "
                 "$XDG_DATA_HOME/zombierun/progress.db")
      ->type_name("DIR")
      ->check(not_empty("a folder"));
  cli.add_option("--log", o.log,
                 "Write the game's debug log to FILE, or to stdout with '-' (default: dropped)")
      ->type_name("FILE");
  cli.add_option("--script", o.script, "Play timed input from FILE, on game time (docs/script.md)")
      ->type_name("FILE");
  cli.add_option("--dump", o.dump, "Write the game's state as JSON to FILE at exit")
      ->type_name("FILE");
  cli.add_option("--frame-times", o.frame_times,
                 "Headless: write one line a frame to FILE: frame, game time, microseconds of "
                 "the frame's simulation, zombies alive, entities (docs/cli.md)")
      ->type_name("FILE")
      ->needs(cli.get_option("--headless"));
  // expected(0, 1) makes the value optional. A bare --autopilot reaches the check as empty text
  // and leaves autopilot_mode empty, which is why the check accepts that as well as 'fair'.
  cli.add_option("--autopilot", autopilot_mode,
                 "Play the run by itself: steer for the doors and around zombies, swing the axe. "
                 "--autopilot=fair plays the whole game as a fair player would (docs/cli.md)")
      ->expected(0, 1)
      ->type_name("[=fair]")
      ->check(CLI::Validator(
          [](std::string& text) {
            return text.empty() || text == "fair"
                       ? std::string()
                       : "expected --autopilot or --autopilot=fair, got '" + text + "'";
          },
          ""));
  cli.add_option("--autopilot-shop", o.autopilot_shop,
                 "Fair autopilot: how to spend brain juice in the main menu: cheapest (the "
                 "cheapest upgrade it can pay for, again and again) or none")
      ->type_name("RULE")
      ->capture_default_str()
      ->check(CLI::Validator(
          [](std::string& text) {
            return text == "cheapest" || text == "none"
                       ? std::string()
                       : "expected a shop rule: cheapest or none, got '" + text + "'";
          },
          ""));
  cli.add_flag("--autopilot-no-revive", no_revive,
               "Fair autopilot: leave the rewarded revive at a death");
  cli.add_option("--autopilot-runs", o.autopilot_runs,
                 "Fair autopilot: runs to play before closing the game (0: close after shopping)")
      ->type_name("N")
      ->capture_default_str()
      ->check(number("a number of runs (a whole number from 0 to 100000)", 0, 100000));
  cli.add_option("--autopilot-run-seconds", o.autopilot_run_seconds,
                 "Fair autopilot: close the game once a run has lasted T seconds of game time")
      ->type_name("T")
      ->check(number("seconds of game time (a number, 0 or more)", 0.0,
                     std::numeric_limits<double>::max()));
  cli.add_option("--screenshot", o.screenshot, "Save the last frame as PNG FILE (window only)")
      ->type_name("FILE")
      ->excludes(cli.get_option("--headless"));
  cli.add_option("--ad-unit", o.ad_unit,
                 "Ask for the rewarded advertisement of unit ID (default: $ZOMBIERUN_AD_UNIT, "
                 "else the test unit)")
      ->type_name("ID")
      ->check(not_empty("an ad unit identifier"));
  cli.add_option("--screen", o.screen,
                 "Screen size WxH in pixels: the window's, or the headless screen's (default: "
                 "1280x720; 720x1280 is a phone held upright)")
      ->type_name("WxH")
      ->check(screen_check());
  cli.add_option("--record", o.record,
                 "Record the run to FILE: its flags, the store at the start, every input and "
                 "frame time, for --replay (docs/script.md)")
      ->type_name("FILE");
  // The recording says how the run started; a flag that would start it otherwise is refused.
  CLI::Option* replay =
      cli.add_option("--replay", o.replay,
                     "Headless: play the run recorded in FILE again, frame for frame, on a "
                     "private copy of its store")
          ->type_name("FILE")
          ->needs(cli.get_option("--headless"))
          ->excludes(cli.get_option("--record"));
  // The --autopilot-... choices need no entry here: with --autopilot excluded, parse_options
  // refuses them for lack of --autopilot=fair.
  for (const char* flag : {"--scene", "--seconds", "--fps", "--seed", "--data-dir", "--script",
                           "--autopilot", "--ad-unit", "--screen"})
    replay->excludes(cli.get_option(flag));
}

}  // namespace

std::optional<std::pair<int, int>> screen_size(const std::string& text) {
  // The split is at the first 'x'. A second one stays in the height, so '720x1280x3' hands
  // '1280x3' to whole, which stops at the 'x' and refuses it.
  const auto x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  auto whole = [](std::string_view s, int& v) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return !s.empty() && ec == std::errc() && end == s.data() + s.size() && v >= 64 && v <= 8192;
  };
  int w = 0, h = 0;
  const std::string_view t = text;
  if (!whole(t.substr(0, x), w) || !whole(t.substr(x + 1), h)) return std::nullopt;
  return std::pair{w, h};
}

std::string rewarded_ad_unit(const Options& options, const char* from_environment) {
  if (options.ad_unit) return *options.ad_unit;
  // The null test has to come first, because the second half reads through the pointer.
  if (from_environment && *from_environment) return from_environment;
  return std::string(kTestRewardedAdUnit);
}

ParsedOptions parse_options(int argc, const char* const* argv, std::ostream& out,
                            std::ostream& err) {
  Options options;
  CLI::App cli("Zombie Run: a first-person endless-runner shooter.", "zombierun");
  std::string autopilot_mode;
  bool no_revive = false;
  define_flags(cli, options, autopilot_mode, no_revive);
  // This comes before the parse, so a misread flag wins even over --help: '--help -seed 4' prints
  // the error and gives 2, not the usage and 0.
  if (const std::string misread = misread_flag(argc, argv); !misread.empty()) {
    print_error(err, misread + " (see --help)");
    return {std::nullopt, 2};
  }
  try {
    // CallForHelp derives from ParseError, so its handler must stay first; the other way round,
    // --help would be reported as an error with exit code 2.
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    out << cli.help();
    return {std::nullopt, 0};
  } catch (const CLI::ParseError& e) {
    // CLI11 prints the error and a hint on two lines; the game's errors are one line each.
    print_error(err, std::string(e.what()) + " (see --help)");
    return {std::nullopt, 2};
  }
  // autopilot_mode is empty both for a bare --autopilot and for none at all, so count tells the
  // two apart. The two results exclude each other: the bare flag sets only autopilot, '=fair' sets
  // only fair_autopilot.
  options.autopilot = cli.count("--autopilot") && autopilot_mode.empty();
  options.fair_autopilot = autopilot_mode == "fair";
  options.autopilot_revive = !no_revive;
  // This asks whether a flag was given, not whether its value differs from the default:
  // '--autopilot-runs 1' repeats the default and still needs --autopilot=fair.
  const bool fair_choice = cli.count("--autopilot-shop") || cli.count("--autopilot-runs") ||
                           cli.count("--autopilot-run-seconds") || no_revive;
  if (fair_choice && !options.fair_autopilot) {
    print_error(err,
                "--autopilot-shop, --autopilot-runs, --autopilot-run-seconds and "
                "--autopilot-no-revive need --autopilot=fair (see --help)");
    return {std::nullopt, 2};
  }
  return {options, 0};
}

}  // namespace app
