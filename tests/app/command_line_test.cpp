// The real `zombierun` executable: --help, and bad command lines that must stop with one line on
// stderr and exit code 2 before the store, the log or the dump is touched.
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "app_test_support.h"

namespace app {
namespace {

struct Outcome {
  int code = -1;
  std::string out, err;
};

class CommandLineTest : public ::testing::Test {
 protected:
  Outcome zombierun(const std::string& args) const {
    const std::string command = std::string("'") + ZOMBIERUN_EXE + "' " + args + " >'" +
                                (dir_ / "out.txt").string() + "' 2>'" +
                                (dir_ / "err.txt").string() + "'";
    const int status = std::system(command.c_str());
    Outcome r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = testing::read_bytes(dir_ / "out.txt");
    r.err = testing::read_bytes(dir_ / "err.txt");
    return r;
  }
  std::string path(const std::string& name) const { return "'" + (dir_ / name).string() + "'"; }

  testing::ScratchDir dir_;
};

TEST_F(CommandLineTest, HelpListsEveryFlag) {
  const Outcome r = zombierun("--help");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, "");
  for (const char* flag : {"--headless", "--scene", "--seconds", "--fps", "--seed", "--data-dir",
                           "--log", "--script", "--dump", "--autopilot", "--screenshot", "--help"})
    EXPECT_NE(r.out.find(flag), std::string::npos) << flag;
}

TEST_F(CommandLineTest, BadInputIsOneLineOnStderrAndExitTwoWithNothingWritten) {
  testing::write_bytes(dir_ / "good.txt", "0.5 key down space\n");
  testing::write_bytes(dir_ / "bad.txt",
                       "# steer\n0.5 touch down 0 640 360\n0.7 touch slide 0 1 1\n");
  const struct {
    std::string args;
    std::string says;
  } cases[] = {
    {"--bogus", "zombierun: The following argument was not expected: --bogus"},
    {"--headless --fps abc", "zombierun: --fps: expected frames per second"},
    {"--headless --seconds -2", "zombierun: --seconds: expected seconds of game time"},
    {"--headless --seed x", "zombierun: --seed: expected a seed"},
    {"--headless --scene 99", "zombierun: there is no scene 99"},
    {"--headless --script " + path("none.txt"), "zombierun: cannot read the script"},
    {"--headless --script " + path("bad.txt"),
     "bad.txt:3: expected 'down', 'move', 'up' or 'cancel' after 'touch', got 'slide'"},
    {"--headless --screenshot " + path("shot.png"), "excludes"},
#if !ZOMBIERUN_HAS_WINDOW
    // Without a window every run must be headless.
    {"--script " + path("good.txt"), "zombierun: this build has no window; use --headless"},
#endif
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const Outcome r = zombierun(c.args + " --data-dir " + path("data") + " --log " +
                                path("log.txt") + " --dump " + path("dump.json"));
    EXPECT_EQ(r.code, 2);
    const auto lines = testing::lines_of(r.err);
    ASSERT_EQ(lines.size(), 1u) << r.err;
    EXPECT_NE(lines[0].find(c.says), std::string::npos) << lines[0];
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "data")) << "the store was not opened";
    EXPECT_FALSE(std::filesystem::exists(dir_ / "log.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "dump.json"));
  }
}

}  // namespace
}  // namespace app
