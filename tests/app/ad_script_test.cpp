// The advertising side of a run: the script's ad lines, the ad unit setting, and which service a
// run gets (the scripted one exactly when its script has ad lines).
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/application.h"
#include "app/input_script.h"
#include "app/options.h"
#include "app_test_support.h"
#include "engine/ads/ad_service.h"
#include "engine/core/engine.h"
#include "engine/ui/label.h"

namespace app {
namespace {

using engine::AdEvent;

TEST(AdScript, ReadsEveryAdEvent) {
  // The reward line has a tab after its time and the last line has trailing blanks, so both kinds
  // of spacing must be accepted.
  const ScriptParse p = parse_script(
      "0 ad loaded\n1 ad load-failed\n2 ad opening\n3 ad show-failed\n4\tad reward\n"
      "5 ad closed  \n",
      "s.txt");
  ASSERT_EQ(p.error, "");
  const AdEvent want[] = {AdEvent::Loaded,       AdEvent::FailedToLoad, AdEvent::Opening,
                          AdEvent::FailedToShow, AdEvent::EarnedReward, AdEvent::Closed};
  // An assertion rather than an expectation, because the loop below indexes six events and would
  // read past the end of a shorter list.
  ASSERT_EQ(p.events.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(p.events[i].kind, ScriptEvent::Kind::Ad);
    EXPECT_EQ(p.events[i].ad_event, want[i]);
  }
  EXPECT_TRUE(uses_ads(p.events));
  // Click and key lines alone do not count as using ads.
  EXPECT_FALSE(uses_ads(parse_script("1 click play\n2 key down space\n", "s.txt").events));
}

TEST(AdScript, ABadAdLineSaysWhatWasExpected) {
  const std::string expected =
      "expected an ad event: loaded, load-failed, opening, show-failed, reward or closed";
  // The event words are case-sensitive, so 'Loaded' is refused. That case also shows that a
  // comment line counts towards the line number, giving s.txt:2.
  const struct {
    std::string text, error;
  } cases[] = {
      {"1 ad", "s.txt:1: " + expected + ", got the end of the line"},
      {"1 ad dance", "s.txt:1: " + expected + ", got 'dance'"},
      {"# x\n1 ad Loaded", "s.txt:2: " + expected + ", got 'Loaded'"},
      {"1 ad loaded now", "s.txt:1: expected the end of the line, got 'now'"},
  };
  for (const auto& c : cases) {
    const ScriptParse p = parse_script(c.text, "s.txt");
    EXPECT_EQ(p.error, c.error) << c.text;
    // A failed parse hands back no events, even for the last case, whose event word was itself
    // readable.
    EXPECT_TRUE(p.events.empty());
  }
}

TEST(AdUnit, TheFlagThenTheEnvironmentThenTheTestUnit) {
  Options with_flag;
  with_flag.ad_unit = "flag-unit";
  // A null options pointer stands for a run without the flag. An empty environment value counts
  // the same as an unset one, and both fall through to the test unit.
  const struct {
    const Options* options;
    const char* environment;
    std::string unit;
  } cases[] = {
      {&with_flag, "env-unit", "flag-unit"},
      {&with_flag, nullptr, "flag-unit"},
      {nullptr, "env-unit", "env-unit"},
      {nullptr, "", std::string(kTestRewardedAdUnit)},
      {nullptr, nullptr, std::string(kTestRewardedAdUnit)},
  };
  const Options none;
  for (const auto& c : cases)
    EXPECT_EQ(rewarded_ad_unit(c.options ? *c.options : none, c.environment), c.unit);
}

ParsedOptions parse(std::vector<const char*> args, std::ostringstream& out,
                    std::ostringstream& err) {
  // Argument lists start with the program's name, so it is put in front here and the tests pass
  // only the flags.
  args.insert(args.begin(), "zombierun");
  return parse_options(static_cast<int>(args.size()), args.data(), out, err);
}

TEST(AdUnit, TheFlagIsParsedAndAnEmptyOneIsRefused) {
  std::ostringstream out, err;
  EXPECT_EQ(parse({"--ad-unit", "ca-app-pub-1/2"}, out, err).options->ad_unit, "ca-app-pub-1/2");
  const ParsedOptions bad = parse({"--ad-unit", ""}, out, err);
  // A refused command line gives no options, exit code 2 and a single line that names the ad unit.
  EXPECT_FALSE(bad.options);
  EXPECT_EQ(bad.exit_code, 2);
  const std::vector<std::string> lines = testing::lines_of(err.str());
  ASSERT_EQ(lines.size(), 1u) << err.str();
  EXPECT_NE(lines[0].find("ad unit"), std::string::npos) << lines[0];
  // Fresh streams keep the help text apart from the error written above.
  std::ostringstream help_out, help_err;
  parse({"--help"}, help_out, help_err);
  EXPECT_NE(help_out.str().find("--ad-unit ID"), std::string::npos);
}

// Asks for the configured ad unit as it starts and writes every event it hears on its label.
class AdProbe : public engine::ComponentOf<AdProbe> {
 public:
  // The handlers are registered before load(), so an event that comes quickly is not missed. The
  // ad is a member because events arrive long after this method has returned.
  void on_start() override {
    auto* ads = engine().service<engine::AdService>();
    ad = ads->create_rewarded_ad(ads->rewarded_unit());
    ad.on(AdEvent::Loaded, *this, &AdProbe::heard);
    ad.on(AdEvent::EarnedReward, *this, &AdProbe::heard);
    ad.load(engine::AdRequest::Builder().build());
  }
  void heard(const engine::RewardedAd&, const engine::AdEventArgs& args) {
    // Words are appended, not replaced, so the label records both order and repeats: loaded and
    // then reward reads "loaded;reward;".
    get<engine::Label>()->text += std::string(engine::ad_event_word(args.event)) + ";";
  }
  engine::RewardedAd ad;
};

// The first function builds a scene with just the probe; the second writes the service's kind and
// ad unit into the dump's game section, where the tests read them.
const Game kAdGame{[](engine::SceneLoader& scenes) {
                     scenes.register_scene(0, [](engine::Scene& s) {
                       auto& e = s.create("probe");
                       e.add<engine::Label>();
                       e.add<AdProbe>();
                     });
                   },
                   [](engine::Engine& engine, nlohmann::json& game) {
                     const auto* ads = engine.service<engine::AdService>();
                     game["kind"] = std::string(ads->kind());
                     game["unit"] = ads->rewarded_unit();
                   }};

TEST(AdRun, AScriptWithAdLinesGetsTheScriptedServiceAndOnlyThen) {
  testing::ScratchDir dir;
  // The first script has input but no ad lines, so it must get the local service; the second has
  // two ad lines and must hear exactly those events.
  const struct {
    std::string script;
    std::string kind, heard;
  } cases[] = {
      // The local stand-in loads by itself, a moment into the run.
      {"0.1 key down space\n", "local", "loaded;"},
      {"0 ad loaded\n0.5 ad reward\n", "scripted", "loaded;reward;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // Both cases share the folder, so the second overwrites the first one's script.
    testing::write_bytes(dir / "script.txt", c.script);
    Options o;
    o.headless = true;
    // Three seconds leave room for the local service's own load and for the reward scripted at
    // 0.5.
    o.seconds = 3;
    o.data_dir = dir.path().string();
    o.dump = (dir / "dump.json").string();
    o.script = (dir / "script.txt").string();
    // The unit is different in each case, so the dump shows that the setting reached the service
    // of that very run.
    o.ad_unit = "unit-" + c.kind;
    std::ostringstream err;
    ASSERT_EQ(run_zombierun(o, kAdGame, err), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    const nlohmann::json d = nlohmann::json::parse(testing::read_bytes(dir / "dump.json"));
    EXPECT_EQ(d["game"]["kind"], c.kind);
    EXPECT_EQ(d["game"]["unit"], "unit-" + c.kind);
    // The dump lists labels by entity name, hence "probe".
    EXPECT_EQ(d["labels"]["probe"], c.heard);
  }
}

TEST(AdRun, ABadAdLineStopsTheRunWithOneLine) {
  testing::ScratchDir dir;
  // The first line is valid and the second is not: one bad line is enough to refuse the whole
  // script with exit code 2.
  testing::write_bytes(dir / "script.txt", "1 ad loaded\n2 ad paid\n");
  Options o;
  o.headless = true;
  o.data_dir = (dir / "data").string();
  o.script = (dir / "script.txt").string();
  std::ostringstream err;
  EXPECT_EQ(run_zombierun(o, kAdGame, err), 2);
  const std::vector<std::string> lines = testing::lines_of(err.str());
  ASSERT_EQ(lines.size(), 1u) << err.str();
  // Searched for rather than compared whole, because the script is given by its full path in the
  // scratch folder, which differs between runs.
  EXPECT_NE(lines[0].find("script.txt:2: expected an ad event"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace app
