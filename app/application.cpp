#include "app/application.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string_view>

#include "app/autopilot.h"
#include "app/engine_systems.h"
#include "app/error_line.h"
#include "app/fair_autopilot.h"
#include "app/frame_times.h"
#include "app/headless_loop.h"
#include "app/input_script.h"
#include "app/output_paths.h"
#include "app/record_build.h"
#include "app/record_file.h"
#include "app/recorder.h"
#include "app/replay_loop.h"
#include "app/script_player.h"
#include "app/system_locales.h"
#include "content/sounds.h"
#include "engine/ads/ad_pump.h"
#include "engine/ads/local_ad_service.h"
#include "engine/ads/scripted_ad_service.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/clip_library.h"
#include "engine/core/engine.h"
#include "engine/input/front_end.h"
#include "engine/log/log.h"
#include "engine/platform/stop_signal.h"
#include "engine/random/random.h"
#include "engine/store/memory_store.h"
#include "engine/store/printable_text.h"
#include "engine/store/sqlite_store.h"
#include "engine/store/store_lock.h"
#include "engine/store/store_path.h"

#if ZR_HAS_WINDOW
#include "engine/platform/window_runner.h"
#endif
#ifdef __EMSCRIPTEN__
#include "app/web_page_calls.h"
#endif

namespace app {
namespace {

namespace fs = std::filesystem;

// The folder under the user's data home that keeps the progress store.
constexpr std::string_view kAppFolder = "zombierun";

// Everything checked before the run, so that a bad input stops it with nothing written.
struct Prepared {
  int scene = 0;
  std::optional<nlohmann::json> tuning;  // with --tuning: the file and the values it set
  std::vector<ScriptEvent> script;
  std::unique_ptr<engine::Log> log;
  engine::FileLog* file_log = nullptr;  // `log` when it goes to a file
  std::unique_ptr<OutputFile> dump, screenshot, frame_times;
  std::ofstream frames;             // the frame times' temporary file, written by the headless loop
  std::unique_ptr<Pilot> pilot;     // the autopilot of either kind, if one plays
  FairAutopilot* fair = nullptr;    // `pilot` when it is the fair one, for its report
  std::optional<Recording> replay;  // --replay: the run to play again
  std::unique_ptr<RunRecorder> recorder;  // --record, made once the run is sure to start
};

void make_pilot(const Options& o, Prepared& p) {
  if (o.autopilot) p.pilot = std::make_unique<Autopilot>();
  if (o.fair_autopilot) {
    auto fair = std::make_unique<FairAutopilot>(FairOptions{
        o.autopilot_shop, o.autopilot_revive, o.autopilot_runs, o.autopilot_run_seconds});
    p.fair = fair.get();
    p.pilot = std::move(fair);
  }
}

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
  // A window frame also draws and waits for the screen; only a headless one is its simulation.
  if (o.frame_times && !o.headless) {
    print_error(err, "--frame-times requires --headless");
    return false;
  }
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

// Where the store will be, or "" after one line on `err` when there is no place for it.
fs::path store_place(const Options& o, std::ostream& err) {
  const std::optional<fs::path> data_dir =
      o.data_dir ? std::optional<fs::path>(*o.data_dir) : std::nullopt;
  fs::path file = engine::store_path(kAppFolder, data_dir);
  if (file.empty())
    print_error(err,
                "no place to keep progress (neither HOME nor XDG_DATA_HOME is set): give one "
                "with --data-dir DIR");
  return file;
}

// Every output proved writable and apart from the store and from each other before the run.
bool prepare_outputs(const Options& o, const fs::path& store_file, Prepared& p, std::ostream& err) {
  std::vector<NamedOutput> outputs;
  if (o.log && *o.log != "-") outputs.push_back({"--log", *o.log});
  if (o.dump) outputs.push_back({"--dump", *o.dump});
  if (o.screenshot) outputs.push_back({"--screenshot", *o.screenshot});
  if (o.frame_times) outputs.push_back({"--frame-times", *o.frame_times});
  if (o.record) outputs.push_back({"--record", *o.record});
  if (o.replay) outputs.push_back({"--replay", *o.replay});
  if (const std::string clash = outputs_apart(outputs, store_file); !clash.empty()) {
    print_error(err, clash);
    return false;
  }
  const auto whole = [&err](const std::string& what, const std::string& path) {
    std::string problem;
    std::unique_ptr<OutputFile> file = OutputFile::prepare(path, problem);
    if (!file) print_error(err, "cannot write the " + what + " " + path + ": " + problem);
    return file;
  };
  if (o.dump && !(p.dump = whole("dump", *o.dump))) return false;
  if (o.screenshot && !(p.screenshot = whole("screenshot", *o.screenshot))) return false;
  if (o.frame_times && !(p.frame_times = whole("frame times", *o.frame_times))) return false;
  if (o.record)
    if (const std::string problem = probe_output(*o.record); !problem.empty()) {
      print_error(err, "cannot write the recording " + *o.record + ": " + problem);
      return false;
    }
  if (!o.log) {
    p.log = std::make_unique<engine::NullLog>();
  } else if (*o.log == "-") {
    p.log = std::make_unique<engine::StdoutLog>();
  } else if (const std::string problem = probe_output(*o.log); !problem.empty()) {
    print_error(err, "cannot create the log file " + *o.log + ": " + problem);
    return false;
  } else {
    // Created at its first line, once the run has started.
    // Opened at its target, found now: a link changed during the run changes nothing.
    auto log = std::make_unique<engine::FileLog>(output_target(*o.log).string());
    p.file_log = log.get();
    p.log = std::move(log);
  }
  return true;
}

// Reads the tuning file and sets its values, or says in one line why not and sets none.
bool tune(const std::string& path, const Game& game, Prepared& p, std::ostream& err) {
  const std::string what = "--tuning " + path + ": ";
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    print_error(err, what + "cannot read it (" + std::strerror(errno) + ")");
    return false;
  }
  const nlohmann::json values = nlohmann::json::parse(in, nullptr, false);
  if (values.is_discarded()) {
    print_error(err, what + "not JSON");
    return false;
  }
  if (!game.tune) {
    print_error(err, what + "this build has no tuning");
    return false;
  }
  if (const std::string problem = game.tune(values); !problem.empty()) {
    print_error(err, what + problem);
    return false;
  }
  p.tuning = nlohmann::json{{"file", path}, {"values", game.tuned ? game.tuned() : values}};
  return true;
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
  // A replay keeps its store in memory: it needs no place for one.
  const fs::path store_file = o.replay ? fs::path() : store_place(o, err);
  if (!o.replay && store_file.empty()) return std::nullopt;
  if (o.tuning && !tune(*o.tuning, game, p, err)) return std::nullopt;
  if (!prepare_outputs(o, store_file, p, err)) {
    if (game.untune) game.untune();
    return std::nullopt;
  }
  make_pilot(o, p);
  return p;
}

// Opens the frame times' file for the run and writes its header.
bool start_frame_times(Prepared& p, std::ostream& err) {
  p.frames.open(p.frame_times->write_path(), std::ios::binary | std::ios::trunc);
  p.frames << kFrameTimesHeader << '\n';
  if (p.frames) return true;
  print_error(err, "cannot write the frame times " + p.frame_times->target().string() + ": " +
                       std::strerror(errno));
  return false;
}

bool finish_frame_times(Prepared& p, std::ostream& err) {
  p.frames.close();
  std::string problem = p.frames ? p.frame_times->commit() : "a write failed";
  if (problem.empty()) return true;
  print_error(err,
              "cannot write the frame times " + p.frame_times->target().string() + ": " + problem);
  return false;
}

// The outputs written at the end, then why the run stopped; returns the exit code.
int finish_run(engine::Engine& engine, const Game& game, Prepared& p, int code, std::ostream& err) {
  // A stop signal ends the run as its quit does, with the shell's code for that signal.
  if (const int signal_number = platform::stop_signal) {
    print_error(err, std::string("stopped by ") +
                         (signal_number == SIGINT ? "Ctrl-C (SIGINT)" : "SIGTERM"));
    code = 128 + signal_number;
  }
  if (p.screenshot) {
    // The window has written it (or said why not) where it was told.
    std::error_code ec;
    const auto size = fs::file_size(p.screenshot->write_path(), ec);
    if (!ec && size > 0) {
      if (const std::string problem = p.screenshot->commit(); !problem.empty()) {
        print_error(
            err, "cannot write the screenshot " + p.screenshot->target().string() + ": " + problem);
        code = 2;
      }
    }
  }
  nlohmann::json state;
  if (p.dump) state = dump_state(engine, game.dump_game);
  // A tuned run departs from the game's own numbers: its dump says with what.
  if (p.dump && p.tuning) state["tuning"] = *p.tuning;
  if (p.dump && p.fair) state["autopilot"] = p.fair->report();
  // Quitting leaves the scene as a scene load does: what it still had to store (a reward on its
  // way) lands now, and the dump's store says so.
  engine.discard_scene();
  if (p.dump) {
    state["store"] = store_state(engine.store());
    if (!write_dump(*p.dump, state, err)) code = 2;
  }
  if (p.frame_times && !finish_frame_times(p, err)) code = 2;
  if (p.recorder)
    if (const std::string problem = p.recorder->finish(); !problem.empty()) {
      print_error(err,
                  "cannot write the recording " + p.recorder->path().string() + ": " + problem);
      code = 2;
    }
  if (p.file_log) {
    if (const std::string problem = p.file_log->finish(); !problem.empty()) {
      print_error(err, "cannot write the log file " + p.file_log->path() + ": " + problem);
      code = 2;
    }
  }
  return code;
}

int run_front_end(engine::Engine& engine, const Options& o, Prepared& p,
                  [[maybe_unused]] const engine::ClipLibrary& clips, std::ostream& err) {
  RunRecorder* recorder = p.recorder.get();
  if (o.headless) {
    ScriptPlayer script(std::move(p.script));
    if (recorder) script.listen([recorder](const ScriptEvent& ev) { recorder->heard(ev); });
    const HeadlessRun run{o.fps, o.seconds, kHeadlessSecondsLimit, recorder};
    if (p.frame_times && !start_frame_times(p, err)) return 2;
    std::ostream* frames = p.frame_times ? &p.frames : nullptr;
    // A replay plays the plain autopilot again; the fair one's input is in the recording.
    if (p.replay)
      return run_replay(engine, *p.replay, err, dynamic_cast<Autopilot*>(p.pilot.get()), frames);
    return run_headless(engine, run, &script, err, p.pilot.get(), frames);
  }
#if ZR_HAS_WINDOW
  platform::WindowOptions window;
  window.title = "Zombie Run";
  window.seconds = o.seconds;
  if (p.screenshot) window.screenshot = p.screenshot->write_path().string();
  window.fps = o.fps;
  window.clips = &clips;
  // A script plays into the window too, on game time, beside the player's own input: with
  // --seconds the frames are fixed, so a scripted moment can be caught by --screenshot.
  // It reads on while paused, so a later line can resume the run.
  ScriptPlayer script(std::move(p.script));
  window.front_end = engine.service<engine::FrontEnd>();
  window.before_frame = [&script, &err](engine::Engine& e, float dt) { script.feed(e, dt, err); };
  Pilot* pilot = p.pilot.get();
  if (pilot || recorder)
    window.before_step = [pilot, recorder](engine::Engine& e, float dt) {
      if (recorder) recorder->before_step(e);
      if (!pilot) return;
      if (recorder) recorder->hold(pilot->replayed());
      pilot->feed(e, dt);
      if (recorder) recorder->hold(false);
    };
  if (recorder) {
    script.listen([recorder](const ScriptEvent& ev) { recorder->heard(ev); });
    window.after_frame = [recorder](engine::Engine&, float dt) { recorder->frame_done(dt); };
  }
  return platform::run_window(engine, window);
#else
  return 2;  // refused in check_front_end
#endif
}

// The advertising service of the run: the scripted one when the script drives it, else the
// local stand-in. A phone build would make its SDK's service here.
std::unique_ptr<engine::AdService> make_ad_service(engine::Engine& engine, const Options& o,
                                                   bool scripted) {
  std::unique_ptr<engine::AdService> ads;
  if (scripted)
    ads = std::make_unique<engine::ScriptedAdService>();
  else
    ads = std::make_unique<engine::LocalAdService>(engine);
  ads->set_rewarded_unit(rewarded_ad_unit(o, std::getenv(kAdUnitVariable)));
  engine::install_ads(engine, *ads);
  return ads;
}

// The progress store of a run: the data folder's, locked for as long as `lock` lives, or for a
// replay a private copy in memory of the one the recorded run found. nullptr after one line on
// `err` when another game holds the folder.
std::unique_ptr<engine::SettingsStore> open_store(const Options& o, const Game& game,
                                                  const Prepared& p,
                                                  std::optional<engine::StoreLock>& lock,
                                                  std::ostream& err) {
  if (p.replay) {
    auto copy = std::make_unique<engine::MemoryStore>();
    for (const engine::StoredValue& v : p.replay->header.store) copy->put(v);
    return copy;
  }
  const std::optional<fs::path> data_dir =
      o.data_dir ? std::optional<fs::path>(*o.data_dir) : std::nullopt;
  const fs::path store_file = engine::store_path(kAppFolder, data_dir);
  // One game per data folder, held until the process ends: a second one would overwrite the
  // first one's progress with what it read at its start.
  lock = engine::StoreLock::take(store_file);
  // The file the lock was taken for, through any links: the store opens that one, so that a
  // damaged one is moved aside where it is, beside the lock that guards it.
  const fs::path real_store = engine::resolve_links(store_file);
  if (lock->outcome() == engine::StoreLock::Outcome::kTaken) {
    print_error(err, "another game is using " + real_store.parent_path().string() +
                         "; close it first, or give this one another --data-dir");
    return nullptr;
  }
  if (lock->outcome() == engine::StoreLock::Outcome::kBroken) {
    print_error(err,
                "cannot lock " + engine::store_lock_path(real_store).string() + " (" +
                    engine::printable_text(lock->reason()) + "), so another game could be using " +
                    real_store.parent_path().string() +
                    " unseen; repair or remove that file, or give this one another --data-dir");
    return nullptr;
  }
  engine::SqliteStoreOptions store_options;
  store_options.known_kinds = game.store_kinds;
  return engine::SqliteStore::open(real_store, err, store_options);
}

// The flags of the recorded run, which a replay starts as; its own outputs stay its own.
Options replayed_options(const Options& given, const RecordingHeader& h) {
  Options o = given;
  o.scene = h.scene;
  o.seed = h.seed;
  o.screen = std::to_string(h.width) + "x" + std::to_string(h.height);
  o.autopilot = h.autopilot;
  // The fair autopilot's input was recorded as a player's: the replay plays it back.
  o.fair_autopilot = false;
  o.ad_unit = h.ad_unit;
  return o;
}

// What a replay says before it plays: a recording of another build, one cut short.
void note_replay(const Recording& r, const std::string& file, std::ostream& err) {
  if (r.header.build != build_version())
    print_error(err, file + " was recorded by build " + engine::printable_text(r.header.build) +
                         ", this is build " + std::string(build_version()) +
                         ": the replay may part from the run");
  if (r.cut_short)
    print_error(err, file + " was cut short (it has no end line): replaying its " +
                         std::to_string(r.frames.size()) + " whole frames");
}

}  // namespace

int run_zombierun(const Options& given, const Game& game, std::ostream& err) {
  std::optional<Recording> replay;
  if (given.replay) {
    RecordingParse parsed = load_recording(*given.replay);
    if (!parsed.recording) {
      print_error(err, parsed.error);
      return 2;
    }
    replay = std::move(parsed.recording);
  }
  const Options o = replay ? replayed_options(given, replay->header) : given;
  std::optional<Prepared> p = prepare(o, game, err);
  if (!p) return 2;
  p->replay = std::move(replay);
  // The tuning lasts as long as this run, even when a test runs several in one process.
  struct Untune {
    const Game& game;
    bool tuned;
    ~Untune() {
      if (tuned && game.untune) game.untune();
    }
  } untune{game, p->tuning.has_value()};
  platform::catch_stop_signals();

  std::optional<engine::StoreLock> lock;
  const std::unique_ptr<engine::SettingsStore> store = open_store(o, game, *p, lock, err);
  if (!store) return 2;
  if (p->replay) note_replay(*p->replay, *o.replay, err);
  RecordingHeader header;
  if (o.record) {
    std::string problem;
    p->recorder = RunRecorder::create(output_target(*o.record), problem);
    if (!p->recorder) {
      print_error(err, "cannot write the recording " + *o.record + ": " + problem);
      return 2;
    }
  }
  engine::SeededRandom random(o.seed);
  // Both before the engine, so they outlive it: sources stop their sounds as the scene goes.
  engine::ClipLibrary clips;
  content::add_game_clips(clips);
  std::shared_ptr<void> audio;
  std::unique_ptr<engine::AdService> ads;  // made for the engine, and outlives it
  // Where Escape, F3, F11 and M act, in a window or headless; the dump reads it at the end.
  engine::FrontEnd front_end;
  engine::Engine engine(*p->log, *store, random);
  engine.provide(&front_end);
  install_engine_systems(engine);
  const bool scripted_ads = p->replay ? p->replay->header.scripted_ads : uses_ads(p->script);
  ads = make_ad_service(engine, o, scripted_ads);
  // The window plays the clips aloud; a headless run records what would be heard.
  if (o.headless) audio = provide_headless_audio(engine, clips);
  if (o.screen)
    if (const auto size = screen_size(*o.screen))
      engine.set_screen_size({static_cast<float>(size->first), static_cast<float>(size->second)});
  // Dropped before the engine, which it serves.
  const std::shared_ptr<void> kept =
      game.start ? game.start(engine, err, system_locales()) : nullptr;
  if (game.register_scenes) game.register_scenes(engine.scenes());
  if (p->recorder) {
    // The store as the run starts, a first start's choice of language included.
    header.store = store->all();
    header.build = std::string(build_version());
    header.window = !o.headless;
    header.scene = p->scene;
    header.seed = o.seed;
    header.width = static_cast<int>(engine.screen_size().x);
    header.height = static_cast<int>(engine.screen_size().y);
    header.autopilot = o.autopilot;
    header.scripted_ads = scripted_ads;
    header.ad_unit = ads->rewarded_unit();
    p->recorder->start(engine, header);
  }
  engine.load_scene(p->scene);
#ifdef __EMSCRIPTEN__
  const StateOfferedToPage offered(engine, game.dump_game);
#endif

  const int code = run_front_end(engine, o, *p, clips, err);
  // A window's sound leaves with it, and its dump has none: so has its replay's.
  if (p->replay && p->replay->header.window) engine.provide<engine::AudioDevice>(nullptr);
  return finish_run(engine, game, *p, code, err);
}

int run_zombierun(int argc, const char* const* argv, const Game& game, std::ostream& out,
                  std::ostream& err) {
  const ParsedOptions parsed = parse_options(argc, argv, out, err);
  if (!parsed.options) return parsed.exit_code;
  return run_zombierun(*parsed.options, game, err);
}

}  // namespace app
