#include "app/application.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string_view>

#include "app/autopilot.h"
#include "app/engine_systems.h"
#include "app/error_line.h"
#include "app/headless_loop.h"
#include "app/input_script.h"
#include "app/script_player.h"
#include "content/sounds.h"
#include "engine/ads/ad_pump.h"
#include "engine/ads/local_ad_service.h"
#include "engine/ads/scripted_ad_service.h"
#include "engine/audio/clip_library.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/store/sqlite_store.h"
#include "engine/store/store_path.h"

#if ZR_HAS_WINDOW
#include "engine/platform/window_runner.h"
#endif

namespace app {
namespace {

namespace fs = std::filesystem;

// The folder under the user's data home that keeps the progress store.
constexpr std::string_view kAppFolder = "zombierun";

// Everything checked before the run, so that a bad input stops it with nothing written.
struct Prepared {
  int scene = 0;
  std::vector<ScriptEvent> script;
  std::unique_ptr<engine::Log> log;
};

std::string registered_list(const std::vector<int>& indices) {
  std::string out;
  for (int i : indices) out += (out.empty() ? "" : ", ") + std::to_string(i);
  return out;
}

// The scene to start in, or an error.
std::optional<int> start_scene(const Options& o, const Game& game, std::ostream& err) {
  engine::SceneLoader probe;
  if (game.register_scenes) game.register_scenes(probe);
  const std::vector<int> indices = probe.indices();
  if (o.scene && !probe.has(*o.scene)) {
    const std::string built = indices.empty() ? "none" : registered_list(indices);
    print_error(err,
                "there is no scene " + std::to_string(*o.scene) + " (scenes built: " + built + ")");
    return std::nullopt;
  }
  if (indices.empty()) {
    print_error(err, "this build has no scenes to run");
    return std::nullopt;
  }
  if (o.scene) return *o.scene;
  return probe.has(0) ? 0 : indices.front();
}

bool check_front_end(const Options& o, std::ostream& err) {
#if !ZR_HAS_WINDOW
  if (!o.headless) {
    print_error(err, "this build has no window; use --headless");
    return false;
  }
#endif
#if ZR_HAS_WINDOW
  // Refused before the store is opened, like every other bad start.
  std::string no_window;
  if (!o.headless && !platform::window_possible(no_window)) {
    print_error(err, no_window);
    return false;
  }
#endif
  return true;
}

// The dump is written at the end; a path that cannot take it is refused before the run.
bool check_dump_path(const fs::path& path, std::ostream& err) {
  std::error_code ec;
  const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  std::string problem;
  if (fs::is_directory(path, ec))
    problem = "it is a folder";
  else if (!fs::is_directory(folder, ec))
    problem = "there is no folder " + folder.string();
  if (problem.empty()) return true;
  print_error(err, "cannot write the dump " + path.string() + ": " + problem);
  return false;
}

std::unique_ptr<engine::Log> open_log(const Options& o, std::ostream& err) {
  if (!o.log) return std::make_unique<engine::NullLog>();
  if (*o.log == "-") return std::make_unique<engine::StdoutLog>();
  auto log = engine::FileLog::open(*o.log);
  if (!log) print_error(err, "cannot create the log file " + *o.log);
  return log;
}

std::optional<Prepared> prepare(const Options& o, const Game& game, std::ostream& err) {
  Prepared p;
  if (o.script) {
    ScriptParse parsed = load_script(*o.script);
    if (!parsed.error.empty()) {
      print_error(err, parsed.error);
      return std::nullopt;
    }
    p.script = std::move(parsed.events);
  }
  if (!check_front_end(o, err)) return std::nullopt;
  const std::optional<int> scene = start_scene(o, game, err);
  if (!scene) return std::nullopt;
  p.scene = *scene;
  if (o.dump && !check_dump_path(*o.dump, err)) return std::nullopt;
  // Last, since it creates the file.
  p.log = open_log(o, err);
  if (!p.log) return std::nullopt;
  return p;
}

int run_front_end(engine::Engine& engine, const Options& o, Prepared& p,
                  [[maybe_unused]] const engine::ClipLibrary& clips, std::ostream& err) {
  if (o.headless) {
    ScriptPlayer script(std::move(p.script));
    const HeadlessRun run{o.fps, o.seconds, kHeadlessSecondsLimit};
    Autopilot autopilot;
    return run_headless(engine, run, &script, err, o.autopilot ? &autopilot : nullptr);
  }
#if ZR_HAS_WINDOW
  platform::WindowOptions window;
  window.title = "Zombie Run";
  window.seconds = o.seconds;
  window.screenshot = o.screenshot;
  window.fps = o.fps;
  window.clips = &clips;
  // A script plays into the window too, on game time, beside the player's own input: with
  // --seconds the frames are fixed, so a scripted moment can be caught by --screenshot.
  ScriptPlayer script(std::move(p.script));
  Autopilot autopilot;
  const bool pilot = o.autopilot;
  window.before_step = [&script, &autopilot, &err, pilot](engine::Engine& e, float dt) {
    script.feed(e, e.time().now + dt, err);
    if (pilot) autopilot.feed(e, dt);
  };
  return platform::run_window(engine, window);
#else
  return 2;  // refused in check_front_end
#endif
}

// The advertising service of the run: the scripted one when the script drives it, else the
// local stand-in. A phone build would make its SDK's service here.
std::unique_ptr<engine::AdService> make_ad_service(engine::Engine& engine, const Options& o,
                                                   const std::vector<ScriptEvent>& script) {
  std::unique_ptr<engine::AdService> ads;
  if (uses_ads(script))
    ads = std::make_unique<engine::ScriptedAdService>();
  else
    ads = std::make_unique<engine::LocalAdService>(engine);
  ads->set_rewarded_unit(rewarded_ad_unit(o, std::getenv(kAdUnitVariable)));
  engine::install_ads(engine, *ads);
  return ads;
}

}  // namespace

int run_zombierun(const Options& o, const Game& game, std::ostream& err) {
  std::optional<Prepared> p = prepare(o, game, err);
  if (!p) return 2;

  const std::optional<fs::path> data_dir =
      o.data_dir ? std::optional<fs::path>(*o.data_dir) : std::nullopt;
  const std::unique_ptr<engine::SqliteStore> store =
      engine::SqliteStore::open(engine::store_path(kAppFolder, data_dir), err);
  engine::SeededRandom random(o.seed);
  // Both before the engine, so they outlive it: sources stop their sounds as the scene goes.
  engine::ClipLibrary clips;
  content::add_game_clips(clips);
  std::shared_ptr<void> audio;
  std::unique_ptr<engine::AdService> ads;  // made for the engine, and outlives it
  engine::Engine engine(*p->log, *store, random);
  install_engine_systems(engine);
  ads = make_ad_service(engine, o, p->script);
  // The window plays the clips aloud; a headless run records what would be heard.
  if (o.headless) audio = provide_headless_audio(engine, clips);
  if (game.register_scenes) game.register_scenes(engine.scenes());
  engine.load_scene(p->scene);

  int code = run_front_end(engine, o, *p, clips, err);
  if (o.dump && !write_dump(*o.dump, dump_state(engine, game.dump_game), err)) code = 2;
  return code;
}

int run_zombierun(int argc, const char* const* argv, const Game& game, std::ostream& out,
                  std::ostream& err) {
  const ParsedOptions parsed = parse_options(argc, argv, out, err);
  if (!parsed.options) return parsed.exit_code;
  return run_zombierun(*parsed.options, game, err);
}

}  // namespace app
