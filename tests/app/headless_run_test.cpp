// Headless runs end to end with small scenes of the test's own: when scripted input lands, when
// a run stops, what the dump holds, and what a bad input leaves behind (nothing).
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/application.h"
#include "app/engine_systems.h"
#include "app/headless_loop.h"
#include "app/input_script.h"
#include "app/script_player.h"
#include "app_test_support.h"
#include "engine/core/engine.h"
#include "engine/log/json_float.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/store/memory_store.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"

namespace app {
namespace {

// Writes on its label the frames in which scripted input first showed: a touch, the space key,
// and a click of the "fire" button.
class InputProbe : public engine::ComponentOf<InputProbe> {
 public:
  // The `< 0` guards keep the first frame of each sign and ignore later ones. The label is
  // rewritten on every update, so a dump taken after the run shows the numbers as of the last
  // update. `get<engine::Label>()` is used unchecked, so the entity must carry a Label before the
  // first update.
  void update() override {
    if (touch < 0 && input().touch_count() > 0) touch = time().frame;
    if (space < 0 && input().key_went_down(engine::Key::Space)) space = time().frame;
    get<engine::Label>()->text = "touch@" + std::to_string(touch) + " space@" +
                                 std::to_string(space) + " fire@" + std::to_string(fired);
  }
  // Called through the button's `on_click` binding, not from `update`. It has no guard, so a
  // second click that reaches the button replaces the first one's frame.
  void fire() { fired = time().frame; }
  // -1 means not seen yet. Zero could not serve, as a frame number of 0 would look the same.
  long long touch = -1, space = -1, fired = -1;
};

// Quits with `code` once `at` seconds of game time have run.
class Quitter : public engine::ComponentOf<Quitter> {
 public:
  void update() override {
    // At or past, not equal: game time is a sum of frame times and may step over `at` without ever
    // matching it.
    if (time().now >= at) engine().scenes().quit(code);
  }
  double at = 0;
  int code = 0;
};

// Builds one example of each thing the dump has to tell apart: labels on a root and on children,
// two paths that are the same, and tagged, untagged and inactive entities. The expected labels and
// tag counts in the tests follow from this function, so a new label or tag here changes them.
void probe_scene(engine::Scene& s) {
  auto& score = s.create("score");
  score.add<engine::Label>();
  auto& probe = score.add<InputProbe>();
  auto& canvas = s.create("Canvas");
  canvas.create_child("title").add<engine::Label>().text = "Zombie Run";
  auto& fire = canvas.create_child("fire");
  auto& rect = fire.add<engine::UiRect>();
  // The button sits at the {1, 1} corner of its parent. The unknown-button test touches pixel (1,
  // 1) and expects `fire@-1`, so the button must not lie under that point.
  rect.anchor_min = rect.anchor_max = {1, 1};
  fire.add<engine::Button>().on_click = engine::Binding(probe, &InputProbe::fire);
  s.create("Menu").create_child("title").add<engine::Label>().text = "Shop";
  // Two entities with the same name and the same child make the path `Zombie/hp` ambiguous. The
  // dump numbers the repeat: i = 0 gives `Zombie/hp` with 100, i = 1 gives `Zombie/hp[2]` with 99.
  for (int i = 0; i < 2; ++i) {
    auto& zombie = s.create("Zombie");
    zombie.tag = "enemy";
    zombie.create_child("hp").add<engine::Label>().text = std::to_string(100 - i);
  }
  s.create("player").tag = "Player";
  s.create("ground");
  s.create("hidden").set_active(false);
  // The tag is set through `find` after the entity was made inactive, so the lookup must return
  // inactive entities too; a null here would be dereferenced.
  s.find("hidden")->tag = "enemy";
}

void quit_scene(engine::Scene& s) {
  auto& q = s.create("quitter").add<Quitter>();
  q.at = 0.25;
  // Neither 0, a normal end, nor 2, the code for bad input, so the test can tell that the exit
  // code came from the quit.
  q.code = 7;
}

// Scenes 4 and 7 only: a start without --scene takes the lowest.
const Game kGame{
    [](engine::SceneLoader& scenes) {
      // The numbers leave gaps on purpose of the tests: scenes 0 and 5 are the unknown ones that
      // the bad-input cases ask for.
      scenes.register_scene(4, probe_scene);
      scenes.register_scene(7, quit_scene);
    },
    [](engine::Engine&, nlohmann::json& game) { game["z"] = engine::json_float(-2114.6f); }};

// Gives each test a folder and an error stream of its own. A test changes the result of
// `options()`, runs the game with it, then reads the outcome back through `dump()`, which has a
// file to read only after a run that wrote one.
class HeadlessRunTest : public ::testing::Test {
 protected:
  Options options() const {
    Options o;
    o.headless = true;
    // The store shares the folder with the script and the dump. A test that checks for an
    // untouched data folder has to name another one, as the bad-input test does.
    o.data_dir = dir_.path().string();
    o.dump = (dir_ / "dump.json").string();
    return o;
  }
  // Writes the file at once and returns its path, ready for `Options::script`. A second call in
  // the same test replaces the first script, since the name is fixed; error messages are matched
  // against that name, as in `script.txt:2:`.
  std::string script(const std::string& text) const {
    testing::write_bytes(dir_ / "script.txt", text);
    return (dir_ / "script.txt").string();
  }
  nlohmann::json dump() const {
    // `parse` throws on text that is not whole JSON, so a truncated dump fails the test here
    // rather than in a later comparison.
    return nlohmann::json::parse(testing::read_bytes(dir_ / "dump.json"));
  }

  testing::ScratchDir dir_;
  std::ostringstream err_;
};

TEST_F(HeadlessRunTest, ScriptedInputLandsInTheFrameThatReachesItsTime) {
  Options o = options();
  o.seconds = 2;
  // The lines are out of time order, so the run depends on the parser sorting them. At 60 frames a
  // second, 0.5 s is frame 30, 1.0 s is frame 60 and 1.5 s is frame 90.
  o.script = script(
      "# touch, key and button\n"
      "1.0 key down space\n"
      "0.5 touch down 0 640 360\n"
      "1.5 click Canvas/fire\n");
  ASSERT_EQ(run_zombierun(o, kGame, err_), 0) << err_.str();
  EXPECT_EQ(err_.str(), "");
  const nlohmann::json d = dump();
  EXPECT_EQ(d["scene"], 4);
  EXPECT_EQ(d["frames"], 120);
  // Near, not equal: 120 frame times of 32 bits need not add up to exactly 2.
  EXPECT_NEAR(d["time"].get<double>(), 2.0, 1e-6);
  EXPECT_EQ(d["labels"]["score"], "touch@30 space@60 fire@90");
  EXPECT_TRUE(std::filesystem::exists(dir_ / "progress.db")) << "the store lives in --data-dir";
}

// While paused nothing reaches the game but a press that resumes it, and the lines after a pause
// come on the script's clock: the pause's half second ahead of game time.
TEST_F(HeadlessRunTest, WhilePausedOnlyAPressResumesAndLaterLinesComeOnTheScriptsClock) {
  Options o = options();
  o.seconds = 2;
  // Escape pauses at 0.5. The touch move and the key release come during the pause and must leave
  // no trace, which is why the label still says `touch@-1`.
  o.script = script(
      "0.5 key down escape\n"
      "0.6 touch move 0 5 5\n"
      "0.7 key up space\n"
      "1.0 click Canvas/fire\n"
      "1.25 key down space\n"
      "1.5 click Canvas/fire\n");
  ASSERT_EQ(run_zombierun(o, kGame, err_), 0) << err_.str();
  EXPECT_EQ(err_.str(), "");
  const nlohmann::json d = dump();
  // The two seconds asked for are game time: 2 × 60 = 120 frames, with the paused half second not
  // counted among them.
  EXPECT_EQ(d["frames"], 120);
  EXPECT_FALSE(d["front_end"]["paused"]);
  // From the escape at 0.5 to the resuming click at 1.0 on the script's clock. Later lines lose
  // that much: 1.25 - 0.5 = 0.75 s is frame 45, and 1.5 - 0.5 = 1.0 s is frame 60.
  EXPECT_NEAR(d["front_end"]["paused_seconds"].get<double>(), 0.5, 1e-4);
  // The click at 1.0 only resumed the run; space and the second click came half a second of
  // game time early, in frames 45 and 60.
  EXPECT_EQ(d["labels"]["score"], "touch@-1 space@45 fire@60");
}

TEST_F(HeadlessRunTest, DumpListsLabelsByNameOrPathAndCountsTags) {
  Options o = options();
  // Long enough for some updates, which the probe needs to write its label. With no script every
  // number in it stays -1.
  o.seconds = 0.1;
  ASSERT_EQ(run_zombierun(o, kGame, err_), 0) << err_.str();
  const nlohmann::json d = dump();
  EXPECT_EQ(d["labels"], (nlohmann::json{{"score", "touch@-1 space@-1 fire@-1"},
                                         {"Canvas/title", "Zombie Run"},
                                         {"Menu/title", "Shop"},
                                         {"Zombie/hp", "100"},
                                         {"Zombie/hp[2]", "99"}}));
  // The three enemies are the two zombies and the inactive `hidden`. `ground` has no tag and so
  // adds no entry.
  EXPECT_EQ(d["tags"], (nlohmann::json{{"enemy", 3}, {"Player", 1}}))
      << "inactive entities count; untagged ones do not";
  // Looks at the raw bytes because parsing would hide the spelling: -2114.6f widened to a double
  // is -2114.60009765625. The line break in the needle makes sure no further digits follow.
  EXPECT_NE(testing::read_bytes(dir_ / "dump.json").find("\"z\": -2114.6\n"), std::string::npos)
      << "the game's section, with floats in their shortest form";
}

TEST_F(HeadlessRunTest, AQuitEndsTheRunWithItsCodeAndTheDumpIsStillWritten) {
  Options o = options();
  // No seconds are set, so the end comes from the Quitter in this scene.
  o.scene = 7;
  ASSERT_EQ(run_zombierun(o, kGame, err_), 7) << err_.str();
  const nlohmann::json d = dump();
  EXPECT_EQ(d["scene"], 7);
  EXPECT_EQ(d["frames"], 15) << "0.25 s at 60 frames a second, then the quit";
}

TEST_F(HeadlessRunTest, AnUnknownButtonIsOneLineAndTheRunGoesOn) {
  Options o = options();
  o.seconds = 1;
  // The second name quotes terminal controls, which the line shows as printable text.
  o.script = script(
      "0.2 click nothing\n0.3 click no\x1b]0;title\x07 such\x1b[31m\n"
      "0.5 touch down 0 1 1\n");
  ASSERT_EQ(run_zombierun(o, kGame, err_), 0);
  const auto lines = testing::lines_of(err_.str());
  ASSERT_EQ(lines.size(), 2u) << err_.str();
  EXPECT_EQ(lines[0].rfind("zombierun: script line 1: ", 0), 0u) << lines[0];
  EXPECT_NE(lines[0].find("nothing"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("\"no\\x1B]0;title\\x07 such\\x1B[31m\""), std::string::npos) << lines[1];
  // The escapes seen above could stand beside the raw byte, so its absence is checked over the
  // whole output.
  EXPECT_EQ(err_.str().find('\x1b'), std::string::npos);
  EXPECT_EQ(dump()["labels"]["score"], "touch@30 space@-1 fire@-1");
}

TEST_F(HeadlessRunTest, BadInputStopsBeforeAnythingIsWritten) {
  // Each row spoils one thing in otherwise good options and names a fragment of the one error line
  // expected.
  const struct {
    const char* what;
    std::function<void(Options&)> set;
    std::string says;
    // Rows that leave this out run with `kGame`. Those that pass `Game{}` run with no scenes
    // registered, which changes the message.
    Game game = kGame;
  } cases[] = {
    {"unknown scene", [](Options& o) { o.scene = 5; }, "there is no scene 5 (scenes built: 4, 7)"},
    {"no scenes at all", [](Options&) {}, "this build has no scenes to run", Game{}},
    {"unknown scene, no scenes", [](Options& o) { o.scene = 0; },
     "there is no scene 0 (scenes built: none)", Game{}},
    {"missing script", [this](Options& o) { o.script = (dir_ / "none.txt").string(); },
     "cannot read the script"},
    {"bad script line",
     [this](Options& o) { o.script = script("0 key down space\n1 key down enter\n"); },
     "script.txt:2: expected a key"},
    {"bad key move",
     [this](Options& o) { o.script = script("0 key down escape\n1 key press escape\n"); },
     "script.txt:2: expected 'down' or 'up' after 'key'"},
#if !ZOMBIERUN_HAS_WINDOW
    {"script in a window",
     [this](Options& o) {
       // Only a run outside headless mode can reach this error, and only a build without a window
       // gives it, hence the preprocessor condition around the row.
       o.headless = false;
       o.script = script("0 key down space\n");
     },
     "no window"},
#endif
    {"dump folder missing", [this](Options& o) { o.dump = (dir_ / "no/d.json").string(); },
     "cannot write the dump"},
    {"log folder missing", [this](Options& o) { o.log = (dir_ / "no/log.txt").string(); },
     "cannot create the log file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh store folder for each case. The fixture's own folder will not do, because
    // `script.txt` is written there and the emptiness check below would fail.
    testing::ScratchDir data;
    // The stream is shared by all the cases; text left from the last one would break the count of
    // one line.
    err_.str("");
    Options o = options();
    o.data_dir = data.path().string();
    // Set before `c.set(o)`, so that the row with the missing log folder can replace it. The other
    // rows then show that a refused run leaves no log behind.
    o.log = (dir_ / "log.txt").string();
    c.set(o);
    EXPECT_EQ(run_zombierun(o, c.game, err_), 2);
    const auto lines = testing::lines_of(err_.str());
    ASSERT_EQ(lines.size(), 1u) << err_.str();
    EXPECT_NE(lines[0].find(c.says), std::string::npos) << lines[0];
    EXPECT_TRUE(std::filesystem::is_empty(data.path())) << "the store was not opened";
    EXPECT_FALSE(std::filesystem::exists(dir_ / "log.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "dump.json"));
  }
}

// The loop alone, on a bare engine: frame counts at frame rates whose 32-bit frame times do not
// add up exactly.
TEST(HeadlessLoop, StopsAtTheGameTimeAskedAndFeedsEventsOnTime) {
  // The touch is scripted at 0.5 s, so `touch_frame` is half the frame rate: 30 at 60, 5 at 10.
  // `limit` counts only where `seconds` is empty: 10 frames a second for 2 s is 20 frames. Zero
  // seconds runs no frame, so the touch is never seen and stays -1.
  const struct {
    int fps;
    std::optional<double> seconds;
    double limit;
    long long frames;
    long long touch_frame;
  } cases[] = {
      {60, 1.0, 600, 60, 30}, {50, 1.0, 600, 50, 25},
      {30, 1.0, 600, 30, 15}, {10, std::nullopt, 2, 20, 5},  // no --seconds: the limit
      {60, 0.0, 600, 0, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fps);
    engine::CaptureLog log;
    engine::MemoryStore store;
    engine::ScriptedRandom rnd;
    engine::Engine eng(log, store, rnd);
    auto& probe = eng.scene().create("probe");
    probe.add<engine::Label>();
    auto& p = probe.add<InputProbe>();
    eng.scene().flush_loads();
    // The loop gets a pointer to this player, so it has to live until `run_headless` returns.
    ScriptPlayer script(parse_script("0.5 touch down 0 5 5\n", "s").events);
    std::ostringstream err;
    EXPECT_EQ(run_headless(eng, {c.fps, c.seconds, c.limit}, &script, err), 0);
    EXPECT_EQ(eng.time().frame, c.frames);
    EXPECT_EQ(p.touch, c.touch_frame);
  }
}

}  // namespace
}  // namespace app
