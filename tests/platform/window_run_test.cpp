// The real game in a window under a virtual display: the run scene's screenshot shows sky, road
// and HUD with smoothed edges, the view drawn moves on every frame, and without any display the
// game says so and stops.
#if ZOMBIERUN_HAS_WINDOW && ZR_WINDOW_LIBRARY
#include <stb_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/store/store_test_support.h"
#include "tests/platform/child_process.h"

namespace {

using platform_test::run_program;

class Picture {
 public:
  explicit Picture(const std::string& path) {
    unsigned char* p = stbi_load(path.c_str(), &w_, &h_, nullptr, 3);
    if (p) pixels_.assign(p, p + static_cast<std::size_t>(w_) * h_ * 3);
    stbi_image_free(p);
  }
  bool empty() const { return pixels_.empty(); }
  int width() const { return w_; }
  int height() const { return h_; }
  // The fraction of a region's pixels (RGB bytes) for which `is` holds; the region in fractions
  // of the picture.
  template <class F>
  float share(float x0, float y0, float x1, float y1, F is) const {
    int n = 0, all = 0;
    for (int y = static_cast<int>(y0 * h_); y < static_cast<int>(y1 * h_); ++y)
      for (int x = static_cast<int>(x0 * w_); x < static_cast<int>(x1 * w_); ++x, ++all)
        n += is(&pixels_[(static_cast<std::size_t>(y) * w_ + x) * 3]) ? 1 : 0;
    return all ? static_cast<float>(n) / static_cast<float>(all) : 0.0f;
  }
  // Of the strong edges in the top `rows` of the picture (brightness jumping by over 80 of 255
  // across a pixel, along rows and columns), the share crossed through an in-between shade:
  // multisampled edges blend, stair steps jump.
  float soft_edge_share(float rows) const {
    auto luma = [&](int x, int y) {
      const unsigned char* p = &pixels_[(static_cast<std::size_t>(y) * w_ + x) * 3];
      return (p[0] * 3 + p[1] * 6 + p[2]) / 10;
    };
    int edges = 0, soft = 0;
    for (int y = 1; y + 1 < static_cast<int>(rows * h_); ++y)
      for (int x = 1; x + 1 < w_; ++x)
        for (bool down : {false, true}) {
          int a = down ? luma(x, y - 1) : luma(x - 1, y), b = luma(x, y);
          int c = down ? luma(x, y + 1) : luma(x + 1, y);
          if (std::abs(a - c) <= 80) continue;
          ++edges;
          soft += b > std::min(a, c) + 15 && b < std::max(a, c) - 15 ? 1 : 0;
        }
    return edges ? static_cast<float>(soft) / static_cast<float>(edges) : 0.0f;
  }
  // How many colours the picture has, counted at 4 bits a channel.
  int colours() const {
    std::set<int> seen;
    for (std::size_t i = 0; i + 2 < pixels_.size(); i += 3)
      seen.insert((pixels_[i] >> 4) << 8 | (pixels_[i + 1] >> 4) << 4 | pixels_[i + 2] >> 4);
    return static_cast<int>(seen.size());
  }

 private:
  int w_ = 0, h_ = 0;
  std::vector<unsigned char> pixels_;
};

TEST(WindowRun, TheRunSceneShowsSkyRoadAndHud) {
  if (!platform_test::xvfb_installed())
    GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps)";
  engine::testing::TempDir dir;
  platform_test::VirtualDisplay display(1280, 720);
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
  const std::string shot = (dir / "run.png").string();
  // Two seconds in: before the first zombie reaches the player and reddens the view.
  auto run = run_program({ZOMBIERUN_EXE, "--scene", "2", "--seconds", "2", "--screenshot", shot,
                          "--data-dir", dir.path().string()},
                         {{"DISPLAY", display.name()}, {"SDL_AUDIODRIVER", "dummy"}}, 120);
  ASSERT_EQ(run.exit_code, 0) << run.err;

  Picture picture(shot);
  ASSERT_FALSE(picture.empty()) << "no PNG at " << shot;
  EXPECT_EQ(picture.width(), 1280);
  EXPECT_EQ(picture.height(), 720);
  // Not blank: a lit, fogged road under a sky gradient has many shades.
  EXPECT_GT(picture.colours(), 40);
  // Blue sky over the road, dark asphalt under it, whatever stands where this time.
  auto bluish = [](const unsigned char* p) { return p[2] > 90 && p[2] > p[0] + 10; };
  auto asphalt = [](const unsigned char* p) {
    int lo = std::min({p[0], p[1], p[2]}), hi = std::max({p[0], p[1], p[2]});
    return hi - lo < 30 && hi > 20 && hi < 110;
  };
  EXPECT_GT(picture.share(0, 0, 1, 0.2f, bluish), 0.05f) << "no sky at the top";
  EXPECT_GT(picture.share(0, 0.8f, 1, 1, asphalt), 0.25f) << "no road at the bottom";
  // The HUD's white numbers across the top.
  auto white = [](const unsigned char* p) { return std::min({p[0], p[1], p[2]}) > 225; };
  EXPECT_GT(picture.share(0, 0, 1, 0.13f, white), 0.003f) << "no HUD text at the top";
  if (HasFailure()) {
    const std::string kept = testing::TempDir() + "window_run_test.png";
    std::filesystem::copy_file(shot, kept, std::filesystem::copy_options::overwrite_existing);
    ADD_FAILURE() << "the screenshot is kept at " << kept;
  }
}

// The frames of the screen and of the screenshot are multisampled alike: the screenshot is read
// from the window after the frame is resolved into it. ZOMBIERUN_MSAA=0 shows what the same
// frame looks like without.
TEST(WindowRun, EdgesAreSmoothedUnlessMultisamplingIsOff) {
  if (!platform_test::xvfb_installed())
    GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps)";
  engine::testing::TempDir dir;
  platform_test::VirtualDisplay display(1280, 720);
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
  struct Case {
    const char* msaa;
    float least, most;
  };
  for (const Case& c : {Case{nullptr, 0.35f, 1}, Case{"0", 0, 0.25f}}) {
    SCOPED_TRACE(c.msaa ? c.msaa : "default");
    const std::string shot = (dir / "edges.png").string();
    auto run = run_program(
        {ZOMBIERUN_EXE, "--scene", "2", "--seconds", "1", "--screenshot", shot, "--data-dir",
         dir.path().string()},
        {{"DISPLAY", display.name()},
         {"SDL_AUDIODRIVER", "dummy"},
         {"ZOMBIERUN_MSAA", c.msaa ? std::optional<std::string>(c.msaa) : std::nullopt}},
        120);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    Picture picture(shot);
    ASSERT_FALSE(picture.empty());
    // Above the weapons and buttons: buildings, barriers and zombies against sky and road.
    const float soft = picture.soft_edge_share(0.6f);
    EXPECT_GE(soft, c.least);
    EXPECT_LE(soft, c.most);
  }
}

// At 60 frames a second the physics takes five steps over six frames, so the game's camera
// stands still on some frames; the camera the frames are drawn through moves on every one, a
// frame's run further each time, and never more than one step behind.
TEST(WindowRun, TheDrawnViewMovesOnEveryFrame) {
  if (!platform_test::xvfb_installed())
    GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps)";
  engine::testing::TempDir dir;
  platform_test::VirtualDisplay display(640, 360);
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
  const std::string frames = (dir / "frames.txt").string();
  auto run = run_program(
      {ZOMBIERUN_EXE, "--scene", "2", "--seconds", "1", "--fps", "60", "--screen", "640x360",
       "--data-dir", dir.path().string()},
      {{"DISPLAY", display.name()}, {"SDL_AUDIODRIVER", "dummy"}, {"ZOMBIERUN_FRAME_LOG", frames}},
      120);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  struct Line {
    double camera_z, drawn_z;
  };
  std::vector<Line> lines;
  std::ifstream in(frames);
  for (std::string text; std::getline(in, text);) {
    if (text.empty() || text[0] == '#') continue;
    std::istringstream fields(text);
    double v[12] = {};
    for (double& x : v) fields >> x;
    ASSERT_TRUE(fields) << text;
    lines.push_back({v[8], v[11]});
  }
  ASSERT_EQ(lines.size(), 60u);
  // The run speed is 30 units a second down the road (-Z): half a unit a frame.
  int stills = 0;
  for (std::size_t i = 11; i < lines.size(); ++i) {  // once the run is up to speed
    EXPECT_NEAR(lines[i - 1].drawn_z - lines[i].drawn_z, 0.5, 0.02) << "frame " << i + 1;
    const double lag = lines[i].drawn_z - lines[i].camera_z;
    EXPECT_GE(lag, -1e-3) << "frame " << i + 1;
    EXPECT_LE(lag, 0.6 + 1e-3) << "frame " << i + 1;
    stills += lines[i].camera_z == lines[i - 1].camera_z ? 1 : 0;
  }
  EXPECT_GE(stills, 7) << "the game's camera is expected to stand still on one frame in six";
}

// Runs the run scene for one second of game time in a window under `display` with `script`,
// with `more` arguments after.
platform_test::Finished run_with_script(const engine::testing::TempDir& dir,
                                        const platform_test::VirtualDisplay& display,
                                        const std::string& script,
                                        const std::vector<std::string>& more) {
  const std::string path = (dir / "script.txt").string();
  {
    std::ofstream out(path);
    out << script;
  }
  std::vector<std::string> argv = {ZOMBIERUN_EXE, "--scene", "2",          "--seconds",        "1",
                                   "--script",    path,      "--data-dir", dir.path().string()};
  argv.insert(argv.end(), more.begin(), more.end());
  return run_program(argv, {{"DISPLAY", display.name()}, {"SDL_AUDIODRIVER", "dummy"}}, 120);
}

// A script plays into a window run on game time, so a moment can be set up and photographed.
TEST(WindowRun, AScriptPlaysIntoTheWindow) {
  if (!platform_test::xvfb_installed())
    GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps)";
  engine::testing::TempDir dir;
  platform_test::VirtualDisplay display(1280, 720);
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
  const std::string log = (dir / "log.txt").string();
  auto run = run_with_script(dir, display, "0.5 click reload\n", {"--log", log});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  std::ifstream in(log);
  int reloads = 0;
  for (std::string line; std::getline(in, line);) reloads += line == "reloading..." ? 1 : 0;
  EXPECT_EQ(reloads, 1);
}

// Scripted keys act as the real ones: F3 shows the frame figures, and Escape pauses the timed run,
// whose game time then stands still; with no line left to resume it, the run ends once the
// pause has lasted as long as the run, and the screenshot shows the pause screen.
TEST(WindowRun, AScriptedEscapePausesTheRunOnItsPauseScreen) {
  if (!platform_test::xvfb_installed())
    GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps)";
  engine::testing::TempDir dir;
  platform_test::VirtualDisplay display(1280, 720);
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
  const std::string shot = (dir / "paused.png").string();
  const std::string dump = (dir / "dump.json").string();
  auto run = run_with_script(dir, display, "0.5 key down f3\n1 key down escape\n1 key up escape\n",
                             {"--screenshot", shot, "--dump", dump});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  std::ifstream in(dump);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("\"frames\": 59,"), std::string::npos) << "the frame ending at 1 s held";
  EXPECT_NE(text.find("\"paused\": true"), std::string::npos) << text;
  EXPECT_NE(text.find("\"frame_figures\": true"), std::string::npos) << text;
  EXPECT_NE(text.find("\"paused_seconds\": 1"), std::string::npos) << text;

  Picture picture(shot);
  ASSERT_FALSE(picture.empty()) << "no PNG at " << shot;
  // The pause screen dims the whole view, sky included, and writes its word above its buttons.
  auto bluish = [](const unsigned char* p) { return p[2] > 90 && p[2] > p[0] + 10; };
  auto white = [](const unsigned char* p) { return std::min({p[0], p[1], p[2]}) > 225; };
  EXPECT_LT(picture.share(0.3f, 0, 0.7f, 0.2f, bluish), 0.01f) << "the sky is not dimmed";
  EXPECT_GT(picture.share(0.3f, 0.14f, 0.7f, 0.21f, white), 0.05f) << "no pause word";
  if (HasFailure()) {
    const std::string kept = testing::TempDir() + "window_pause_test.png";
    std::filesystem::copy_file(shot, kept, std::filesystem::copy_options::overwrite_existing);
    ADD_FAILURE() << "the screenshot is kept at " << kept;
  }
}

TEST(WindowRun, WithoutADisplayItSaysSoAndExitsWith2) {
  engine::testing::TempDir dir;
  auto run = run_program(
      {ZOMBIERUN_EXE, "--scene", "2", "--seconds", "1", "--data-dir", dir.path().string()},
      {{"DISPLAY", std::nullopt},
       {"WAYLAND_DISPLAY", std::nullopt},
       {"SDL_VIDEODRIVER", std::nullopt}},
      60);
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_NE(run.err.find("no display"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("--headless"), std::string::npos) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

}  // namespace
#endif
