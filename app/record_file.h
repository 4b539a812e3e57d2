#pragma once
// A recording of a run (--record, --replay): the build, the flags that shape the run, the store
// as it stood at the start, then every frame's input lines and its length, in the script format
// (docs/script.md). Each frame is written whole, ending with its `frame` line, so a file cut
// short by a crash or a kill still holds every frame before the one it was writing.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/input_script.h"
#include "engine/math/vec.h"
#include "engine/store/settings_store.h"

namespace app {

inline constexpr std::string_view kRecordingFirstLine = "# zombierun recording 1";

// The largest recording read: hours of play with fingers on the screen all along.
inline constexpr std::size_t kMaxRecordingBytes = std::size_t{1} << 30;

struct RecordingHeader {
  std::string build;    // the build that recorded it (build_version())
  bool window = false;  // played in a window: frames of the wall clock, the sound aloud
  int scene = 0;        // where the run started
  std::uint32_t seed = 1;
  int width = 1280;  // the screen at the start, in pixels
  int height = 720;
  bool autopilot = false;     // the autopilot played; a replay runs it again
  bool scripted_ads = false;  // the scripted advertising service, else the local stand-in
  std::string ad_unit;
  std::vector<engine::StoredValue> store;  // every key as the run found it
};

struct RecordedFrame {
  float dt = 0;  // the frame's length as the loop gave it to the engine, unclamped
  // What reached the game before the front end acted, in the order it came.
  std::vector<ScriptEvent> events;
  std::optional<engine::Vec2> screen;  // the screen's new size, set just before the step
  // What the advertising service handed out in the frame's step, in order: a replay checks it.
  std::vector<engine::AdEvent> sent;
};

struct Recording {
  RecordingHeader header;
  std::vector<RecordedFrame> frames;
  bool cut_short = false;  // no end line: the run was stopped before it could write one
};

struct RecordingParse {
  std::optional<Recording> recording;
  std::string error;  // one line, without the program's prefix
};

// The lines of a recording up to its first frame, its `start` line included.
std::string header_text(const RecordingHeader& header);
// One frame's lines: its events, the screen if it changed, the ad events sent, and its `frame`
// line last.
std::string frame_text(const RecordedFrame& frame);
// The last line of a whole recording, after `frames` frames.
std::string end_text(std::size_t frames);

// Reads a whole recording. A file of another format, a bad line (past an unfinished last line)
// or an end that does not match is an error; a file without its end line is `cut_short` and
// holds its whole frames. `source` names it in the error.
RecordingParse parse_recording(std::string_view text, std::string_view source);
// Reads and parses the recording at `path`.
RecordingParse load_recording(const std::filesystem::path& path);

}  // namespace app
