// Recording a run and playing it again: the replay's log and dump are the recorded run's to the
// byte, it writes nothing but its own outputs, and a damaged, foreign, cut or other build's file
// is refused or played as far as it goes, with one line that says so.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/record_file.h"
#include "app_test_support.h"

namespace app {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int code = -1;
  std::string err;
};

class RecordReplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(home_);
    // The run scene's weapons need the shop's values, which the main menu writes.
    const Outcome seeded = zombierun("--headless --scene 1 --seconds 0.1 --data-dir " + at("data"));
    ASSERT_EQ(seeded.code, 0) << seeded.err;
  }

  // Runs the game with HOME and XDG_DATA_HOME in a folder of the test's own, so that a run that
  // kept a store anywhere but --data-dir would be seen there.
  Outcome zombierun(const std::string& args) const {
    const std::string command = "HOME=" + at("home") + " XDG_DATA_HOME=" + at("home") + " '" +
                                ZOMBIERUN_EXE + "' " + args + " >/dev/null 2>" + at("err.txt");
    const int status = std::system(command.c_str());
    Outcome r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.err = testing::read_bytes(dir_ / "err.txt");
    return r;
  }
  std::string at(const std::string& name) const { return "'" + (dir_ / name).string() + "'"; }
  std::string read(const std::string& name) const { return testing::read_bytes(dir_ / name); }
  void write(const std::string& name, const std::string& text) const {
    testing::write_bytes(dir_ / name, text);
  }

  // Records `run` into rec.txt with its log and dump (a.log, a.json), then replays it (b.log,
  // b.json).
  void record_and_replay(const std::string& run) {
    const Outcome recorded =
        zombierun("--headless " + run + " --data-dir " + at("data") + " --log " + at("a.log") +
                  " --dump " + at("a.json") + " --record " + at("rec.txt"));
    ASSERT_EQ(recorded.code, 0) << recorded.err;
    const Outcome replayed = zombierun("--headless --replay " + at("rec.txt") + " --log " +
                                       at("b.log") + " --dump " + at("b.json"));
    ASSERT_EQ(replayed.code, 0) << replayed.err;
  }

  testing::ScratchDir dir_;
  fs::path home_ = dir_ / "home";
};

TEST_F(RecordReplayTest, AReplayEndsWithTheRecordedRunsLogAndDump) {
  write("play.txt",
        "0.5 ad loaded\n"
        "1.0 touch down 0 640 360\n"
        "1.2 touch move 0 760 360\n"
        "1.4 touch up 0 760 360\n"
        "2.0 key down space\n"
        "2.1 key up space\n"
        "2.5 click sıkma\n"
        "2.7 pointer 0 -40\n"
        "3.0 key down escape\n"
        "3.5 touch down 1 100 100\n"  // wakes the pause
        "4.0 key down m\n"
        "4.5 key down escape\n"
        "5.0 click reload\n"
        "5.5 focus lost\n"
        "6.0 tap\n"
        "6.5 click nosuchbutton\n");
  write("revive.txt", "60 click UserChoseToWatchAd\n");
  write("settings.txt",
        "1 click duraklat\n1.5 click ayarlar\n2 touch down 0 300 386\n2.1 touch up 0 300 386\n"
        "2.5 click solak\n2.7 click dil\n3 click ayarlarikapat\n3.5 click devam\n"
        "7 touch down 0 145 575\n7.1 touch up 0 145 575\n");
  write("menus.txt", "0.5 click play\n1.0 click playgame\n2.0 mouse down\n2.1 mouse up\n");
  const struct {
    const char* name;
    std::string run;
  } cases[] = {
      {"a scripted run with touches, keys, pauses and ads",
       "--scene 2 --seconds 8 --seed 7 --script " + at("play.txt")},
      {"the autopilot on a phone's screen", "--scene 2 --seconds 20 --autopilot --screen 720x1280"},
      {"through the menus into a run", "--scene 0 --seconds 4 --script " + at("menus.txt")},
      {"the pause screen's settings panel, then a left-handed run",
       "--scene 2 --seconds 8 --script " + at("settings.txt")},
      {"a death and the local stand-in's advertisement",
       "--scene 2 --seconds 70 --script " + at("revive.txt")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    record_and_replay(c.run);
    ASSERT_FALSE(read("a.log").empty());
    EXPECT_TRUE(read("a.log") == read("b.log")) << "the logs differ";
    EXPECT_EQ(read("a.json"), read("b.json"));
  }
}

// The replay plays on a copy of the recorded store in memory: the data folder the run changed
// stays as the run left it, and no store appears anywhere else.
TEST_F(RecordReplayTest, AReplayWritesNothingButItsOwnOutputs) {
  record_and_replay("--scene 2 --seconds 3");
  const std::string store_after_run = read("data/progress.db");
  ASSERT_EQ(zombierun("--headless --replay " + at("rec.txt")).code, 0);
  EXPECT_EQ(read("data/progress.db"), store_after_run);
  EXPECT_TRUE(fs::is_empty(home_));
  // The recorded store is the one the run began with, not the one it left.
  EXPECT_NE(read("rec.txt").find("\nstore int magazine 8\n"), std::string::npos);
}

TEST_F(RecordReplayTest, ADamagedOrForeignFileIsRefusedInOneLineWithNothingWritten) {
  record_and_replay("--scene 2 --seconds 1");
  const std::string good = read("rec.txt");
  const auto with = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    const std::size_t place = text.find(from);
    EXPECT_NE(place, std::string::npos) << from;
    return text.replace(place, from.size(), to);
  };
  const struct {
    std::string text;
    std::string says;
  } cases[] = {
      {"0.5 key down space\n", "is not a recording of zombierun"},
      {"", "is not a recording of zombierun"},
      {"\x7f"
       "ELF\x02\x01",
       "is not a recording of zombierun"},
      {with("\nframe 0.016666668\n", "\nframe soon\n"),
       "expected a frame's length in seconds, got 'soon'"},
      {with("\nframe 0.016666668\n", "\n0.1 touch slide 0 1 1\n"),
       "expected 'down', 'move', 'up' or 'cancel' after 'touch', got 'slide'"},
      {with("\nseed 1\n", "\n"), "the head has no 'seed' line"},
      {with("\nseed 1\n", "\nseed 1\nseed 2\n"), "a second 'seed' line"},
      {with("\nstore int magazine 8\n", "\nstore int magazine lots\n"),
       "expected 'store int KEY VALUE' or 'store float KEY VALUE'"},
      {with("\nend 60\n", "\nend 61\n"), "the end line says 61 frames, after 60 whole ones"},
      {good + "frame 0.1\n", "a line after the end line"},
      {good.substr(0, good.find("\nstart\n")), "the recording ends inside its head"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    write("bad.txt", c.text);
    const Outcome r = zombierun("--headless --replay " + at("bad.txt") + " --dump " +
                                at("bad.json") + " --log " + at("bad.log"));
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_EQ(testing::lines_of(r.err).size(), 1u) << r.err;
    EXPECT_EQ(r.err.rfind("zombierun: ", 0), 0u) << r.err;
    EXPECT_FALSE(fs::exists(dir_ / "bad.json"));
    EXPECT_FALSE(fs::exists(dir_ / "bad.log"));
  }
}

// A run killed while it writes leaves its last frame half written: the replay plays every whole
// frame before it and says so.
TEST_F(RecordReplayTest, AFileCutShortReplaysToItsLastWholeFrame) {
  record_and_replay("--scene 2 --seconds 3 --autopilot");
  const std::string good = read("rec.txt");
  // Past the 100th frame line, into the middle of the next one.
  std::size_t frame = good.find("\nstart\n");
  for (int i = 0; i < 101; ++i) frame = good.find("\nframe ", frame + 1);
  for (const std::size_t cut : {frame + 1, frame + 4}) {
    write("cut.txt", good.substr(0, cut));
    const Outcome r =
        zombierun("--headless --replay " + at("cut.txt") + " --dump " + at("cut.json"));
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "zombierun: " + (dir_ / "cut.txt").string() +
                         " was cut short (it has no end line): replaying its 100 whole frames\n");
    EXPECT_NE(read("cut.json").find("\"frames\": 100,"), std::string::npos);
  }
}

// The recording keeps what the advertising service handed out in each frame; a replay whose
// service sends otherwise has gone its own way, and says where.
TEST_F(RecordReplayTest, AReplayThatPartsFromTheRunSaysWhere) {
  write("ad.txt", "0.5 ad loaded\n");
  record_and_replay("--scene 2 --seconds 1 --script " + at("ad.txt"));
  std::string text = read("rec.txt");
  const std::size_t sent = text.find("sent loaded\n");
  ASSERT_NE(sent, std::string::npos);
  write("other.txt", text.erase(sent, 12));
  const Outcome r = zombierun("--headless --replay " + at("other.txt"));
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err,
            "zombierun: the replay parts from the recording at frame 30: the advertising service "
            "sent 'loaded' where the run's sent nothing\n");
}

TEST_F(RecordReplayTest, AFileOfAnotherBuildSaysSoAndPlays) {
  record_and_replay("--scene 2 --seconds 2 --autopilot");
  std::string text = read("rec.txt");
  const std::size_t build = text.find("\nbuild ") + 7;
  text.replace(build, text.find('\n', build) - build, "0000000");
  write("old.txt", text);
  const Outcome r = zombierun("--headless --replay " + at("old.txt") + " --dump " + at("c.json"));
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(testing::lines_of(r.err).size(), 1u) << r.err;
  EXPECT_NE(r.err.find("old.txt was recorded by build 0000000, this is build "), std::string::npos)
      << r.err;
  EXPECT_EQ(read("c.json"), read("a.json"));
}

TEST_F(RecordReplayTest, AReplayTakesNoFlagThatWouldStartTheRunOtherwise) {
  record_and_replay("--scene 2 --seconds 1");
  for (const char* flag : {"--seed 3", "--scene 1", "--script x.txt", "--autopilot",
                           "--record "
                           "other.txt",
                           "--data-dir d"}) {
    SCOPED_TRACE(flag);
    const Outcome r = zombierun("--headless --replay " + at("rec.txt") + " " + flag);
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("excludes"), std::string::npos) << r.err;
  }
  const Outcome window = zombierun("--replay " + at("rec.txt"));
  EXPECT_EQ(window.code, 2);
  EXPECT_NE(window.err.find("--replay requires --headless"), std::string::npos) << window.err;
}

// The store's keys are written so that any key reads back, spaces and odd bytes included.
TEST(RecordFile, TheHeadReadsBackAsWritten) {
  RecordingHeader h;
  h.build = "abc123-dirty";
  h.window = true;
  h.scene = 2;
  h.seed = 4294967295u;
  h.width = 720;
  h.height = 1280;
  h.autopilot = true;
  h.scripted_ads = true;
  h.ad_unit = "ca-app-pub-1/2";
  h.store = {{"magazine", false, 8, 0},
             {"odd key %\n\t", false, -3, 0},
             {"Scritical", true, 0, 0.1f},
             {"tiny", true, 0, 1e-40f}};
  RecordedFrame f;
  f.dt = 0.0123456789f;
  f.screen = engine::Vec2{800, 600};
  f.sent = {engine::AdEvent::Opening, engine::AdEvent::Closed};
  const RecordingParse p = parse_recording(header_text(h) + frame_text(f) + end_text(1), "rec.txt");
  ASSERT_TRUE(p.recording) << p.error;
  const RecordingHeader& back = p.recording->header;
  EXPECT_EQ(back.build, h.build);
  EXPECT_TRUE(back.window);
  EXPECT_EQ(back.scene, 2);
  EXPECT_EQ(back.seed, h.seed);
  EXPECT_EQ(back.width, 720);
  EXPECT_EQ(back.height, 1280);
  EXPECT_TRUE(back.autopilot);
  EXPECT_TRUE(back.scripted_ads);
  EXPECT_EQ(back.ad_unit, h.ad_unit);
  ASSERT_EQ(back.store.size(), h.store.size());
  for (std::size_t i = 0; i < h.store.size(); ++i) {
    EXPECT_EQ(back.store[i].key, h.store[i].key);
    EXPECT_TRUE(engine::same_stored_value(back.store[i], h.store[i])) << h.store[i].key;
  }
  ASSERT_EQ(p.recording->frames.size(), 1u);
  EXPECT_EQ(p.recording->frames[0].dt, f.dt);
  EXPECT_EQ(p.recording->frames[0].screen, f.screen);
  EXPECT_EQ(p.recording->frames[0].sent, f.sent);
  EXPECT_FALSE(p.recording->cut_short);
}

}  // namespace
}  // namespace app
