// The flags as parsed in-process: defaults, every value, and one clear line for each bad input.
#include "app/options.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app_test_support.h"

namespace app {
namespace {

// Runs the option parser inside the test process and checks what it returns and what it prints.
// The tests hand a list of arguments to `parse`, which builds an argv, calls `parse_options` with
// two string streams and keeps the result beside the captured text. A good command line yields
// options; a bad one yields no options, exit code 2 and one line on the error stream; help yields
// no options either, but exit code 0. For this reason tests check that the options are there
// before they read them.
struct Parse {
  ParsedOptions result;
  std::string out, err;
};

Parse parse(std::vector<std::string> args) {
  // Stands in for argv[0], the program's name. It has to go in before the pointers are taken
  // below, as an insertion can move the strings.
  args.insert(args.begin(), "zombierun");
  std::vector<const char*> argv;
  // The pointers refer to the strings inside `args`, which must stay unchanged until the parser
  // returns. Looping by value would leave them pointing into copies that are already gone.
  for (const std::string& a : args) argv.push_back(a.c_str());
  std::ostringstream out, err;
  Parse p{parse_options(static_cast<int>(argv.size()), argv.data(), out, err), "", ""};
  // The streams are read only now, after the call has written to them; the empty strings above
  // just fill the places.
  p.out = out.str();
  p.err = err.str();
  return p;
}

TEST(Options, DefaultsAreDeterministic) {
  const Parse p = parse({});
  ASSERT_TRUE(p.result.options);
  const Options& o = *p.result.options;
  EXPECT_FALSE(o.headless);
  // Asks whether a scene was given, not whether it is 0: scene 0 can be asked for by number.
  EXPECT_FALSE(o.scene);
  EXPECT_FALSE(o.seconds);
  EXPECT_EQ(o.fps, 60);
  // A fixed seed rather than one from the clock, so runs without `--seed` start alike.
  EXPECT_EQ(o.seed, 1u);
  EXPECT_FALSE(o.data_dir || o.log || o.script || o.dump || o.screenshot);
  EXPECT_FALSE(o.autopilot);
}

TEST(Options, EveryFlagIsKept) {
  const Parse p = parse({"--headless", "--scene", "2", "--seconds", "12.5", "--fps", "30", "--seed",
                         "4294967295", "--data-dir", "/tmp/d", "--log", "-", "--script", "s.txt",
                         "--dump", "d.json", "--autopilot"});
  ASSERT_TRUE(p.result.options) << p.err;
  const Options& o = *p.result.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.scene, 2);
  EXPECT_EQ(o.seconds, 12.5);
  EXPECT_EQ(o.fps, 30);
  // The largest 32-bit unsigned value, 2^32 - 1. The bad-input rows refuse the next one,
  // 4294967296.
  EXPECT_EQ(o.seed, 4294967295u);
  EXPECT_EQ(o.data_dir, "/tmp/d");
  // The dash is kept as typed; the parser gives it no meaning of its own here.
  EXPECT_EQ(o.log, "-");
  EXPECT_EQ(o.script, "s.txt");
  EXPECT_EQ(o.dump, "d.json");
  EXPECT_TRUE(o.autopilot);
  // Parsed apart from the flags above because `--screenshot` is refused together with
  // `--headless`.
  EXPECT_EQ(parse({"--screenshot", "last.png"}).result.options->screenshot, "last.png");
  EXPECT_EQ(parse({"--screen", "720x1280"}).result.options->screen, "720x1280");
}

TEST(Options, ScreenSizes) {
  // This and the next line give width first, then height, and show that both bounds, 64 and 8192,
  // are allowed.
  EXPECT_EQ(screen_size("720x1280"), (std::pair{720, 1280}));
  EXPECT_EQ(screen_size("64x8192"), (std::pair{64, 8192}));
  // 63 and 8193 are one step outside the bounds. The rest are near misses that a lenient number
  // reader would let through: a capital X, a third part, a sign, a fraction, a leading space.
  for (const char* bad : {"", "720", "720x", "x1280", "63x720", "720x8193", "720X1280",
                          "720x1280x3", "-720x1280", "720.5x1280", " 720x1280"})
    EXPECT_FALSE(screen_size(bad)) << bad;
}

TEST(Options, BadInputIsOneLineAndExitTwo) {
  const struct {
    std::vector<std::string> args;
    std::string says;
  } cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"stray"}, "stray"},
      {{"--fps", "fast"}, "got 'fast'"},
      {{"--fps", "0"}, "from 1 to 1000"},
      {{"--fps", "2.5"}, "whole number"},
      {{"--seconds", "-1"}, "0 or more"},
      {{"--seconds", "inf"}, "got 'inf'"},
      {{"--seconds", "nan"}, "got 'nan'"},
      {{"--seconds", "1s"}, "got '1s'"},
      {{"--seed", "-1"}, "got '-1'"},
      {{"--seed", "4294967296"}, "4294967295"},
      {{"--scene", "two"}, "scene index"},
      {{"--scene"}, "--scene"},
      {{"--headless", "--screenshot", "a.png"}, "excludes"},
      // One dash, or a value for --help, must not pass for the help.
      {{"-headless"}, "unknown flag -headless"},
      {{"-h"}, "-h"},
      {{"--help=1"}, "--help takes no value"},
      {{"--help=0"}, "--help takes no value"},
      {{"--data-dir", ""}, "expected a folder, got ''"},
      {{"--screen", "tall"}, "expected WIDTHxHEIGHT"},
  };
  for (const auto& c : cases) {
    const Parse p = parse(c.args);
    SCOPED_TRACE(c.args.front());
    EXPECT_FALSE(p.result.options);
    EXPECT_EQ(p.result.exit_code, 2);
    const auto lines = testing::lines_of(p.err);
    ASSERT_EQ(lines.size(), 1u) << p.err;
    EXPECT_EQ(lines[0].rfind("zombierun: ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(c.says), std::string::npos) << lines[0];
    // Errors must not reach standard output, where a caller may be reading something else.
    EXPECT_EQ(p.out, "");
  }
}

TEST(Options, TheAutopilotsAndTheFairOnesChoices) {
  // At most one of the two flags is set: asking for the fair autopilot leaves the plain one off.
  // The value may follow an equals sign or stand as the next word.
  const struct {
    std::vector<std::string> args;
    bool plain, fair;
  } cases[] = {
      {{"--autopilot"}, true, false},
      {{"--autopilot=fair"}, false, true},
      {{"--autopilot", "fair"}, false, true},
      {{}, false, false},
  };
  for (const auto& c : cases) {
    const Parse p = parse(c.args);
    ASSERT_TRUE(p.result.options) << p.err;
    EXPECT_EQ(p.result.options->autopilot, c.plain);
    EXPECT_EQ(p.result.options->fair_autopilot, c.fair);
  }
  const Parse fair = parse({"--autopilot=fair", "--autopilot-shop", "none", "--autopilot-runs", "3",
                            "--autopilot-no-revive", "--autopilot-run-seconds", "90"});
  ASSERT_TRUE(fair.result.options) << fair.err;
  EXPECT_EQ(fair.result.options->autopilot_shop, "none");
  EXPECT_EQ(fair.result.options->autopilot_runs, 3);
  // The flag is a negative one while the field is positive, so giving it turns the field off.
  EXPECT_FALSE(fair.result.options->autopilot_revive);
  EXPECT_EQ(fair.result.options->autopilot_run_seconds, 90.0);

  // The first entry spells out its type because nested braces alone give the loop nothing to
  // deduce from. The last two rows show that the extra settings need the fair autopilot: the plain
  // one refuses them, and so does a run with none.
  for (const std::vector<std::string>& bad : {std::vector<std::string>{"--autopilot=best"},
                                              {"--autopilot=fair", "--autopilot-shop", "dearest"},
                                              {"--autopilot=fair", "--autopilot-runs", "-1"},
                                              {"--autopilot", "--autopilot-runs", "2"},
                                              {"--autopilot-no-revive"}}) {
    const Parse p = parse(bad);
    EXPECT_FALSE(p.result.options) << bad.back();
    EXPECT_EQ(p.result.exit_code, 2);
    EXPECT_EQ(std::count(p.err.begin(), p.err.end(), '\n'), 1) << p.err;
  }
}

TEST(Options, HelpListsEveryFlag) {
  const Parse p = parse({"--help"});
  EXPECT_FALSE(p.result.options);
  // No options and yet exit code 0: a caller has to look at the options to know whether to start,
  // as the code alone does not tell.
  EXPECT_EQ(p.result.exit_code, 0);
  EXPECT_EQ(p.err, "");
  for (const char* flag : {"--headless", "--scene N", "--seconds T", "--fps F", "--seed S",
                           "--data-dir DIR", "--log FILE", "--script FILE", "--dump FILE",
                           "--autopilot", "--screenshot FILE", "--screen WxH", "--help"})
    EXPECT_NE(p.out.find(flag), std::string::npos) << flag;
}

}  // namespace
}  // namespace app
