// A run in a window under a virtual display, recorded and played again headless: the replay's
// log is the window's to the byte, and so is its dump but for the window's own "render" figures,
// whether the window stepped fixed frames (--seconds) or followed the wall clock. The input comes
// from a script, which the window plays beside the player's own through the same input.
#if ZOMBIERUN_HAS_WINDOW && ZR_WINDOW_LIBRARY
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/engine/store/store_test_support.h"
#include "tests/platform/child_process.h"

namespace {

using engine::testing::read_bytes;
using platform_test::run_program;

// The dump as JSON text without the window's drawing figures, which a headless run has not.
std::string dump_without_render(const std::string& path) {
  nlohmann::json state = nlohmann::json::parse(read_bytes(path), nullptr, false);
  if (state.is_discarded()) return "(no dump at " + path + ")";
  state.erase("render");
  return state.dump(1);
}

std::set<std::string> frame_lengths(const std::string& recording) {
  std::set<std::string> lengths;
  std::istringstream in(read_bytes(recording));
  for (std::string line; std::getline(in, line);)
    if (line.rfind("frame ", 0) == 0) lengths.insert(line);
  return lengths;
}

TEST(WindowReplay, AWindowRunRecordedReplaysHeadlessToTheSameLogAndDump) {
  if (!platform_test::xvfb_installed())
    GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps)";
  engine::testing::TempDir dir;
  platform_test::VirtualDisplay display(1280, 720);
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
  const auto file = [&](const std::string& name) { return (dir / name).string(); };
  {
    std::ofstream(file("run.txt")) << "0.5 ad loaded\n"
                                      "1.0 touch down 0 200 300\n"
                                      "1.2 touch move 0 320 300\n"
                                      "1.4 touch up 0 320 300\n"
                                      "1.5 pointer 0 -30\n"
                                      "1.6 click sıkma\n"
                                      "1.8 key down escape\n"
                                      "2.0 key down m\n"
                                      "2.2 touch down 1 900 200\n"
                                      "2.6 click reload\n";
  }
  const struct {
    const char* name;
    std::vector<std::string> args;
    bool wall_clock;
  } cases[] = {
      {"fixed frames", {"--scene", "2", "--seconds", "3", "--script", file("run.txt")}, false},
      // Stopped by SIGTERM, which ends it as its quit does.
      {"the wall clock's frames", {"--scene", "2", "--script", file("run.txt")}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::TempDir data;
    ASSERT_EQ(run_program({ZOMBIERUN_EXE, "--headless", "--scene", "1", "--seconds", "0.1",
                           "--data-dir", data.path().string()},
                          {}, 60)
                  .exit_code,
              0);
    for (const char* name : {"a.log", "a.json", "b.log", "b.json", "rec.txt"})
      std::filesystem::remove(file(name));
    std::string command = "DISPLAY=" + display.name() + " SDL_AUDIODRIVER=dummy " + ZOMBIERUN_EXE +
                          " --data-dir " + data.path().string() + " --log " + file("a.log") +
                          " --dump " + file("a.json") + " --record " + file("rec.txt");
    for (const std::string& arg : c.args) command += " '" + arg + "'";
    command += " 2>" + file("err.txt");
    // The wall clock's run goes on until it is stopped: once the script's last line is in the
    // recording, and a second more.
    if (c.wall_clock)
      command = command + " & game=$!; for i in $(seq 1200); do grep -q reload " + file("rec.txt") +
                " 2>/dev/null && break; sleep 0.1; done; sleep 1; kill -TERM " +
                "$game; wait $game";
    const int status = std::system(command.c_str());
    const std::string err = read_bytes(file("err.txt"));
    if (c.wall_clock) {
      ASSERT_NE(err.find("zombierun: stopped by SIGTERM"), std::string::npos) << err;
    } else {
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << err;
    }
    EXPECT_NE(read_bytes(file("rec.txt")).find("\nfront-end window\n"), std::string::npos);
    if (c.wall_clock) {
      EXPECT_GT(frame_lengths(file("rec.txt")).size(), 1u) << "the frames' lengths are the wall's";
    }

    const auto replay = run_program({ZOMBIERUN_EXE, "--headless", "--replay", file("rec.txt"),
                                     "--log", file("b.log"), "--dump", file("b.json")},
                                    {}, 120);
    ASSERT_EQ(replay.exit_code, 0) << replay.err;
    EXPECT_EQ(replay.err, "");
    ASSERT_FALSE(read_bytes(file("a.log")).empty());
    EXPECT_TRUE(read_bytes(file("a.log")) == read_bytes(file("b.log"))) << "the logs differ";
    EXPECT_EQ(dump_without_render(file("a.json")), dump_without_render(file("b.json")));
  }
}

}  // namespace
#endif
