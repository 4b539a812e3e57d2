/*
 * Converts between script text and events, in both directions. For reading, load_script fetches
 * the bytes, parse_script cuts them into lines, and read_event takes the time and the verb, then
 * hands the rest of the line to the reader for that verb. They all draw words from one LineReader,
 * and the first failure leaves its message there and travels up as false. For writing, event_line
 * uses the same word tables, so a word is spelled alike both ways.
 */
#include "app/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <utility>

#include "engine/store/printable_text.h"

namespace app {
namespace {

using Kind = ScriptEvent::Kind;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A word of the grammar and what it stands for.
template <class T>
struct Word {
  std::string_view text;
  T value;
};
// The lookups deduce each table's length, so a new row is read and written without further
// changes. The lists of words in the error messages are separate text and must be kept in step by
// hand.
constexpr Word<Kind> kTouchPhases[] = {{"down", Kind::TouchDown},
                                       {"move", Kind::TouchMove},
                                       {"up", Kind::TouchUp},
                                       {"cancel", Kind::TouchCancel}};
constexpr Word<Kind> kKeyMoves[] = {{"down", Kind::KeyDown}, {"up", Kind::KeyUp}};
constexpr Word<Kind> kMouseMoves[] = {{"down", Kind::MouseDown}, {"up", Kind::MouseUp}};
constexpr Word<engine::Key> kKeys[] = {
    {"space", engine::Key::Space},   {"lshift", engine::Key::LeftShift},
    {"escape", engine::Key::Escape}, {"f3", engine::Key::F3},
    {"f11", engine::Key::F11},       {"m", engine::Key::M}};

constexpr Word<engine::AdEvent> kAdEvents[] = {
    {"loaded", engine::AdEvent::Loaded},       {"load-failed", engine::AdEvent::FailedToLoad},
    {"opening", engine::AdEvent::Opening},     {"show-failed", engine::AdEvent::FailedToShow},
    {"reward", engine::AdEvent::EarnedReward}, {"closed", engine::AdEvent::Closed}};

// A carriage return counts as blank because parse_script cuts lines at the newline alone; without
// it, the last word of a line from a CRLF file would carry a stray character.
bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

// The whole word must be the number: "12x", "+5" and an empty word all fail.
template <class T>
bool read_number(std::string_view text, T& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  // from_chars accepts "inf" and "nan", which would make no usable time or position.
  if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);
  return true;
}

// Reads one line word by word and remembers what was expected where it went wrong.
class LineReader {
 public:
  explicit LineReader(std::string_view line) : rest_(line) {}

  // Returns an empty view at the end of the line, which callers take as a missing word. The view
  // points into the line given to the constructor, so that text must outlive it.
  std::string_view word() {
    skip_blanks();
    std::size_t n = 0;
    while (n < rest_.size() && !is_blank(rest_[n])) ++n;
    std::string_view w = rest_.substr(0, n);
    rest_.remove_prefix(n);
    return w;
  }
  // Everything left, without the blanks around it (a button name may hold spaces).
  std::string_view remainder() {
    skip_blanks();
    while (!rest_.empty() && is_blank(rest_.back())) rest_.remove_suffix(1);
    // Leaves nothing behind, so the check for extra words in read_event passes after a button
    // name.
    return std::exchange(rest_, std::string_view());
  }
  // Returns false so that a reader can report and give up in one statement. For "focus lots" the
  // message is: expected 'lost' after 'focus', got 'lots'.
  bool fail(std::string_view expected, std::string_view got) {
    error =
        "expected " + std::string(expected) +
        (got.empty() ? ", got the end of the line" : ", got '" + engine::printable_text(got) + "'");
    return false;
  }

  std::string error;

 private:
  void skip_blanks() {
    while (!rest_.empty() && is_blank(rest_.front())) rest_.remove_prefix(1);
  }
  std::string_view rest_;
};

bool read_pixels(LineReader& in, engine::Vec2& out, std::string_view what) {
  for (float* v : {&out.x, &out.y}) {
    const std::string_view w = in.word();
    if (!read_number(w, *v)) return in.fail(what, w);
  }
  return true;
}

// Reads a word that must be one of `words`; `expected` lists them for the error.
template <class T, std::size_t N>
bool read_word_of(LineReader& in, const Word<T> (&words)[N], T& out, std::string_view expected) {
  // The match is exact and case-sensitive: "Down" is not "down". On failure `out` keeps its old
  // value.
  const std::string_view w = in.word();
  for (const Word<T>& candidate : words) {
    if (candidate.text != w) continue;
    out = candidate.value;
    return true;
  }
  return in.fail(expected, w);
}

bool read_touch(LineReader& in, ScriptEvent& ev) {
  if (!read_word_of(in, kTouchPhases, ev.kind, "'down', 'move', 'up' or 'cancel' after 'touch'"))
    return false;
  const std::string_view id = in.word();
  if (!read_number(id, ev.finger) || ev.finger < 0)
    return in.fail("a finger id (a whole number, 0 or more)", id);
  // A cancel carries no position; if one is written, read_event rejects it as extra words.
  if (ev.kind == Kind::TouchCancel) return true;
  return read_pixels(in, ev.pixels, "a touch position: x y in pixels");
}

// The touch a pointer movement or a mouse press comes with, if the line names one.
bool read_touch_behind(LineReader& in, ScriptEvent& ev) {
  // The field's default of 0 is a real touch id, so "no touch" has to be set explicitly. A written
  // negative id is refused below, which keeps -1 free for this meaning.
  ev.finger = -1;
  const std::string_view id = in.word();
  if (id.empty()) return true;
  if (!read_number(id, ev.finger) || ev.finger < 0)
    return in.fail("a touch id (a whole number, 0 or more) or the end of the line", id);
  return true;
}

bool read_key(LineReader& in, ScriptEvent& ev) {
  // The second word is read only if the first was good, so the error names the first mistake.
  return read_word_of(in, kKeyMoves, ev.kind, "'down' or 'up' after 'key'") &&
         read_word_of(in, kKeys, ev.key, "a key: space, lshift, escape, f3, f11 or m");
}

bool read_button(LineReader& in, ScriptEvent& ev, std::string_view verb) {
  ev.button = std::string(in.remainder());
  if (ev.button.empty()) return in.fail("a button name after '" + std::string(verb) + "'", "");
  return true;
}

// For "1.5 touch down 0 100 200" this takes 1.5 as the time and "touch" as the verb, read_touch
// takes the other four words, and the closing check finds nothing left. On failure `ev` may
// already be partly filled.
bool read_event(LineReader& in, ScriptEvent& ev) {
  const std::string_view time = in.word();
  if (!read_number(time, ev.time) || ev.time < 0)
    return in.fail("a time in game seconds (a number, 0 or more)", time);
  const std::string_view verb = in.word();
  bool ok = false;
  if (verb == "touch") {
    ok = read_touch(in, ev);
  } else if (verb == "key") {
    ok = read_key(in, ev);
  } else if (verb == "mouse") {
    // The left side sets `ev.kind` before the right side tests it. A mouse release takes no touch
    // id, so one written after it is an error.
    ok = read_word_of(in, kMouseMoves, ev.kind, "'down' or 'up' after 'mouse'") &&
         (ev.kind == Kind::MouseUp || read_touch_behind(in, ev));
  } else if (verb == "pointer") {
    ev.kind = Kind::Pointer;
    ok = read_pixels(in, ev.pixels, "pointer movement: dx dy in pixels") &&
         read_touch_behind(in, ev);
  } else if (verb == "tap") {
    ev.kind = Kind::Tap;
    ok = true;
  } else if (verb == "focus") {
    ev.kind = Kind::FocusLost;
    const std::string_view w = in.word();
    ok = w == "lost" || in.fail("'lost' after 'focus'", w);
  } else if (verb == "press" || verb == "release" || verb == "click") {
    ev.kind = verb == "press" ? Kind::Press : verb == "release" ? Kind::Release : Kind::Click;
    ok = read_button(in, ev, verb);
  } else if (verb == "ad") {
    ev.kind = Kind::Ad;
    ok = read_word_of(in, kAdEvents, ev.ad_event,
                      "an ad event: loaded, load-failed, opening, show-failed, reward or closed");
  } else {
    return in.fail("an event: touch, key, mouse, pointer, press, release, click, ad, tap or focus",
                   verb);
  }
  if (!ok) return false;
  // One check for every verb: the readers take just the words they need and leave surplus ones to
  // be caught here.
  const std::string_view extra = in.word();
  if (!extra.empty()) return in.fail("the end of the line", extra);
  return true;
}

template <class T, std::size_t N>
std::string_view word_for(const Word<T> (&words)[N], T value) {
  for (const Word<T>& w : words)
    if (w.value == value) return w.text;
  return "?";
}

// Without a format, to_chars writes the shortest text that reads back as the same value, which
// keeps a recorded position or time exact: a float 0.1 becomes "0.1". The buffer is ample, as a
// double needs at most 24 characters.
template <class T>
void append_number(std::string& out, T v) {
  char text[32];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, v);
  out += ' ';
  out.append(text, end);
}

}  // namespace

bool parse_event_line(std::string_view line, ScriptEvent& ev, std::string& error) {
  LineReader in(line);
  if (read_event(in, ev)) return true;
  error = in.error;
  return false;
}

std::string event_line(const ScriptEvent& ev) {
  std::string out;
  append_number(out, ev.time);
  // append_number puts a blank before each number; the time opens the line, so its blank is
  // removed.
  out.erase(0, 1);
  const auto pixels = [&] {
    append_number(out, ev.pixels.x);
    append_number(out, ev.pixels.y);
  };
  switch (ev.kind) {
    case Kind::TouchDown:
    case Kind::TouchMove:
    case Kind::TouchUp:
    case Kind::TouchCancel:
      out += " touch ";
      out += word_for(kTouchPhases, ev.kind);
      append_number(out, ev.finger);
      if (ev.kind != Kind::TouchCancel) pixels();
      break;
    case Kind::KeyDown:
    case Kind::KeyUp:
      out += " key ";
      out += word_for(kKeyMoves, ev.kind);
      out += ' ';
      out += word_for(kKeys, ev.key);
      break;
    case Kind::MouseDown:
      out += " mouse down";
      // A negative id is left out, and read_touch_behind turns its absence back into -1.
      if (ev.finger >= 0) append_number(out, ev.finger);
      break;
    case Kind::MouseUp:
      out += " mouse up";
      break;
    case Kind::Pointer:
      out += " pointer";
      pixels();
      if (ev.finger >= 0) append_number(out, ev.finger);
      break;
    case Kind::Press:
    case Kind::Release:
    case Kind::Click:
      out += ev.kind == Kind::Press     ? " press "
             : ev.kind == Kind::Release ? " release "
                                        : " click ";
      // The name is written last and unquoted, since the reader takes everything up to the end of
      // the line as the name, inner spaces included.
      out += ev.button;
      break;
    case Kind::Ad:
      out += " ad ";
      out += word_for(kAdEvents, ev.ad_event);
      break;
    case Kind::Tap:
      out += " tap";
      break;
    case Kind::FocusLost:
      out += " focus lost";
      break;
  }
  return out;
}

bool uses_ads(const std::vector<ScriptEvent>& events) {
  return std::any_of(events.begin(), events.end(),
                     [](const ScriptEvent& ev) { return ev.kind == Kind::Ad; });
}

ScriptParse parse_script(std::string_view text, std::string_view source) {
  ScriptParse out;
  // Editors may start a UTF-8 file with a byte-order mark; it is not part of the first line.
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    text.remove_prefix(kByteOrderMark.size());
  int number = 0;
  while (!text.empty()) {
    // The last line may lack a newline: find() then returns npos, and the clamp makes the line run
    // to the end of the text. With "a\nbc" the first pass removes two bytes and the second the
    // remaining two.
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    // Blank and comment lines are counted too, so the number in an error matches the one an editor
    // shows.
    ++number;
    // Tested before the line is looked at, so an overlong comment is an error as well. Every error
    // return empties the events, leaving no half-read script to run.
    if (line.size() > kMaxScriptLine) {
      out.events.clear();
      out.error = std::string(source) + ":" + std::to_string(number) + ": the line is over " +
                  std::to_string(kMaxScriptLine) + " bytes";
      return out;
    }
    LineReader in(line);
    // A second reader peeks at the first word, so `in` still stands at the start of the line for
    // read_event.
    LineReader probe(line);
    const std::string_view first = probe.word();
    if (first.empty() || first.front() == '#') continue;
    ScriptEvent ev;
    ev.line = number;
    if (!read_event(in, ev)) {
      out.events.clear();
      out.error = std::string(source) + ":" + std::to_string(number) + ": " + in.error;
      return out;
    }
    out.events.push_back(std::move(ev));
  }
  // Lines may be written in any time order. The sort must be stable: with a plain one, a touch's
  // down and up at the same time could change places.
  std::stable_sort(out.events.begin(), out.events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
  return out;
}

ScriptParse load_script(const std::filesystem::path& path) {
  std::error_code ec;
  std::ifstream file;
  // Some platforms let a directory be opened as a stream, so it is ruled out first and the file
  // stays closed, which is reported as unreadable below. Passing `ec` keeps the test from throwing
  // on a missing path.
  if (!std::filesystem::is_directory(path, ec)) file.open(path, std::ios::binary);
  // Read in pieces up to one byte past the limit, so an endless source (/dev/zero) stops there.
  std::string text;
  char piece[64 * 1024];
  // The last piece is usually short, which fails the read but still leaves a count above zero, so
  // it is appended; the next read yields zero and ends the loop.
  while (file.is_open() && text.size() <= kMaxScriptBytes &&
         file.read(piece, sizeof piece).gcount() > 0)
    text.append(piece, static_cast<std::size_t>(file.gcount()));
  ScriptParse out;
  // Reaching the end of the file sets only the end and fail flags, so bad() singles out a real
  // read error. An empty file passes and gives no events.
  if (!file.is_open() || file.bad()) {
    out.error = "cannot read the script " + path.string();
  } else if (text.size() > kMaxScriptBytes) {
    out.error = "the script " + path.string() + " is over " +
                std::to_string(kMaxScriptBytes / (1024 * 1024)) + " MB";
  } else {
    // The events own their strings, so they remain valid once `text` is gone.
    out = parse_script(text, path.string());
  }
  return out;
}

}  // namespace app
