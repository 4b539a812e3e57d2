#pragma once
// Timed input for headless runs: one event a line, at a time in game seconds (docs/script.md).
// A script is parsed whole before the run, so every bad line is found before anything runs.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads/ad_types.h"
#include "engine/input/input.h"
#include "engine/math/vec.h"

namespace app {

struct ScriptEvent {
  enum class Kind {
    TouchDown,
    TouchMove,
    TouchUp,
    TouchCancel,
    KeyDown,
    KeyUp,
    MouseDown,
    MouseUp,
    Pointer,
    Press,
    Release,
    Click,
    Ad,         // the scripted advertising service sends `ad_event`
    Tap,        // a tap that only wakes a paused run (Return, or a finger while paused)
    FocusLost,  // the window lost focus: the run pauses
  };
  double time = 0;  // game seconds
  Kind kind = Kind::TouchDown;
  int finger = 0;       // touch events; pointer and mouse down: the touch behind it, or -1
  engine::Vec2 pixels;  // touch position, or pointer movement
  engine::Key key = engine::Key::Space;
  std::string button;  // press, release, click: a name or a parent/name path
  engine::AdEvent ad_event = engine::AdEvent::Loaded;
  int line = 0;  // where it was written, for reports during the run
};

struct ScriptParse {
  std::vector<ScriptEvent> events;  // sorted by time; lines with equal times keep their order
  std::string error;                // "" on success, else "<source>:<line>: expected ..."
};

// The largest script read, and the longest line in one: far beyond any real script, and small
// enough that reading one cannot exhaust memory.
inline constexpr std::size_t kMaxScriptBytes = 16 * 1024 * 1024;
inline constexpr std::size_t kMaxScriptLine = 4096;

// Whether `events` drive the advertising service (then the run uses the scripted one).
bool uses_ads(const std::vector<ScriptEvent>& events);

// Reads one event line (a script's, or a recording's) into `ev`; false with `error` set (what was
// expected where) if it is not one.
bool parse_event_line(std::string_view line, ScriptEvent& ev, std::string& error);
// The line that parse_event_line() reads back as `ev` exactly (32-bit positions included).
std::string event_line(const ScriptEvent& ev);

// Parses a whole script; stops at the first bad line (or one over kMaxScriptLine bytes). A
// leading UTF-8 byte-order mark is skipped. `source` names it in the error.
ScriptParse parse_script(std::string_view text, std::string_view source);
// Reads and parses the script at `path`; a missing or unreadable file, or one over
// kMaxScriptBytes, is an error too.
ScriptParse load_script(const std::filesystem::path& path);

}  // namespace app
