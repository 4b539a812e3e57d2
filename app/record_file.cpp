/*
 * Writes a recorded run as lines of text and reads it back. header_text, frame_text and end_text
 * make the parts in the order the reader expects: one head, the frames, then an end line with
 * their count. parse_recording checks the first line and feeds the rest, line by line, to a
 * RecordingReader, which fills the head until 'start' and then gathers input into an open frame
 * until a 'frame' line closes it. load_recording reads a file up to a size limit and passes its
 * text to that parser. The first problem ends the reading with an error and no recording, while a
 * missing end line only marks the recording as cut short.
 */
#include "app/record_file.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>

#include "app/options.h"
#include "engine/store/printable_text.h"

namespace app {
namespace {

// Without a precision, to_chars writes the shortest text that from_chars reads back as the same
// value, so a frame's dt survives the round trip exactly. A double needs at most 24 characters, so
// 32 leave room.
template <class T>
std::string number_text(T v) {
  char text[32];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, v);
  return std::string(text, end);
}

// The whole text must be the number. out may be changed even on failure: '12x' stores 12 and
// returns false, so it counts only after true.
template <class T>
bool read_number(std::string_view text, T& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return false;
  if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);
  return true;
}

// Store keys may hold any byte; those that would end a word or a line are written %XX.
bool needs_escape(unsigned char c) {
  // '%' has to be escaped as well, or a key holding the text '%41' would read back as 'A'.
  return c <= ' ' || c == 0x7F || c == '%';
}

std::string escaped_key(std::string_view key) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char ch : key) {
    const auto c = static_cast<unsigned char>(ch);
    if (!needs_escape(c)) {
      out += ch;
      continue;
    }
    out += '%';
    // The high four bits give the first digit and the low four the second: a line feed, 0x0A,
    // becomes '%0A'.
    out += kHex[c >> 4];
    out += kHex[c & 15];
  }
  return out;
}

std::optional<std::string> unescaped_key(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    unsigned value = 0;
    // Both digits must lie inside the text, or the pointers below would pass its end. In 'a%2' the
    // sign is at 1 and the size is 3, so 1 + 2 >= 3 refuses it.
    if (i + 2 >= text.size()) return std::nullopt;
    const auto [end, ec] = std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
    if (ec != std::errc() || end != text.data() + i + 3) return std::nullopt;
    out += static_cast<char>(value);
    i += 2;
  }
  return out;
}

// Splits a line into its first word and the rest, without the blanks between them.
std::pair<std::string_view, std::string_view> first_word(std::string_view line) {
  // Without a blank, find gives npos, which min cuts to the line's length: the whole line is the
  // word and rest is empty. Both results are views into the caller's text, and blanks further on
  // in rest are kept.
  const std::size_t end = std::min(line.find(' '), line.size());
  std::string_view rest = line.substr(end);
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  return {line.substr(0, end), rest};
}

// Reads the recording line by line; `fail` keeps the first problem with its line number.
class RecordingReader {
 public:
  explicit RecordingReader(std::string_view source) : source_(source) {}

  // This overwrites error, so the first problem is kept only because parse_recording stops at a
  // failure and tests error before it reports more. Returning false lets callers report and fail
  // in one expression.
  bool fail(int line, const std::string& what) {
    error = std::string(source_) + ":" + std::to_string(line) + ": " + what;
    return false;
  }

  bool header_line(int n, std::string_view word, std::string_view rest, RecordingHeader& h) {
    // Store lines leave before the duplicate test, since the head has one for each stored value.
    if (word == "store") return store_line(n, rest, h);
    // emplace adds nothing when the word is already there, which shows the duplicate. The words
    // collected here are also what header_done checks.
    if (!seen_.emplace(std::string(word), n).second)
      return fail(n, "a second '" + engine::printable_text(word) + "' line");
    if (word == "build") {
      h.build = std::string(rest);
      return true;
    }
    if (word == "ad-unit") {
      h.ad_unit = std::string(rest);
      return true;
    }
    if (word == "front-end") return choice(n, rest, "window", "headless", h.window);
    if (word == "autopilot") return choice(n, rest, "on", "off", h.autopilot);
    if (word == "ads") return choice(n, rest, "scripted", "local", h.scripted_ads);
    if (word == "scene")
      return (read_number(rest, h.scene) && h.scene >= 0) ||
             fail(n, "expected a scene index, got '" + engine::printable_text(rest) + "'");
    if (word == "seed")
      return read_number(rest, h.seed) ||
             fail(n, "expected a seed, got '" + engine::printable_text(rest) + "'");
    if (word == "screen") {
      const auto size = screen_size(std::string(rest));
      if (!size)
        return fail(n, "expected WIDTHxHEIGHT, got '" + engine::printable_text(rest) + "'");
      h.width = size->first;
      h.height = size->second;
      return true;
    }
    return fail(n,
                "expected a line of the recording's head (build, front-end, scene, seed, "
                "screen, autopilot, ads, ad-unit, store or start), got '" +
                    engine::printable_text(word) + "'");
  }

  // Whether every line of the head came.
  bool header_done(int n) {
    // 'store' is not asked for, because an empty store writes no such line.
    for (const char* word :
         {"build", "front-end", "scene", "seed", "screen", "autopilot", "ads", "ad-unit"})
      if (!seen_.count(word)) return fail(n, std::string("the head has no '") + word + "' line");
    return true;
  }

  bool frame_line(int n, std::string_view word, std::string_view rest, RecordedFrame& f,
                  std::vector<RecordedFrame>& frames) {
    if (word == "frame") {
      if (!read_number(rest, f.dt) || f.dt < 0)
        return fail(
            n, "expected a frame's length in seconds, got '" + engine::printable_text(rest) + "'");
      // The caller passes the same object for the next frame, so it must be reset: a moved-from
      // optional stays set, and its screen would be repeated in the following frames.
      frames.push_back(std::move(f));
      f = {};
      return true;
    }
    if (word == "screen") {
      const auto size = screen_size(std::string(rest));
      if (!size)
        return fail(n, "expected WIDTHxHEIGHT, got '" + engine::printable_text(rest) + "'");
      f.screen = engine::Vec2{static_cast<float>(size->first), static_cast<float>(size->second)};
      return true;
    }
    if (word == "sent") {
      // Comparing with ad_event_word, which frame_text also writes with, keeps the reader and the
      // writer on the same words.
      for (int i = 0; i < engine::kAdEventCount; ++i) {
        const auto event = static_cast<engine::AdEvent>(i);
        if (engine::ad_event_word(event) != rest) continue;
        f.sent.push_back(event);
        return true;
      }
      return fail(n,
                  "expected an ad event after 'sent', got '" + engine::printable_text(rest) + "'");
    }
    // Any other word is taken for a script event. first_word took the line apart, so it is joined
    // again with a single blank for parse_event_line.
    ScriptEvent ev;
    ev.line = n;
    std::string problem;
    std::string line(word);
    line += ' ';
    line += rest;
    if (!parse_event_line(line, ev, problem)) return fail(n, problem);
    f.events.push_back(std::move(ev));
    return true;
  }

  std::string error;

 private:
  // out is set before the text is checked, so a wrong word leaves it false along with the failure.
  bool choice(int n, std::string_view rest, std::string_view yes, std::string_view no, bool& out) {
    out = rest == yes;
    return out || rest == no ||
           fail(n, "expected '" + std::string(yes) + "' or '" + std::string(no) + "', got '" +
                       engine::printable_text(rest) + "'");
  }

  bool store_line(int n, std::string_view rest, RecordingHeader& h) {
    const auto [kind, after_kind] = first_word(rest);
    const auto [key, value] = first_word(after_kind);
    engine::StoredValue v;
    const std::optional<std::string> name = unescaped_key(key);
    v.is_float = kind == "float";
    // 'store int a%20b 3' gives the key 'a b' and i = 3. The empty key is tested on its own
    // because unescaped_key accepts empty text, and the number goes only into the member that
    // is_float selects.
    const bool ok = name && !key.empty() && (kind == "int" || v.is_float) &&
                    (v.is_float ? read_number(value, v.f) : read_number(value, v.i));
    if (!ok)
      return fail(n, "expected 'store int KEY VALUE' or 'store float KEY VALUE', got 'store " +
                         engine::printable_text(rest) + "'");
    v.key = *name;
    h.store.push_back(std::move(v));
    return true;
  }

  std::string_view source_;
  std::map<std::string, int> seen_;
};

}  // namespace

// The reader takes the lines between the first one and 'start' in any order. build and ad_unit are
// written unescaped, so neither may hold a line break, and blanks at their front would be lost on
// reading.
std::string header_text(const RecordingHeader& h) {
  std::string out(kRecordingFirstLine);
  out += "\nbuild " + h.build;
  out += std::string("\nfront-end ") + (h.window ? "window" : "headless");
  out += "\nscene " + std::to_string(h.scene);
  out += "\nseed " + std::to_string(h.seed);
  out += "\nscreen " + std::to_string(h.width) + "x" + std::to_string(h.height);
  out += std::string("\nautopilot ") + (h.autopilot ? "on" : "off");
  out += std::string("\nads ") + (h.scripted_ads ? "scripted" : "local");
  out += "\nad-unit " + h.ad_unit;
  for (const engine::StoredValue& v : h.store)
    out += std::string("\nstore ") + (v.is_float ? "float " : "int ") + escaped_key(v.key) + " " +
           (v.is_float ? number_text(v.f) : number_text(v.i));
  out += "\nstart\n";
  return out;
}

// The frame line must come last, because it closes the frame on reading: whatever follows it
// belongs to the next one.
std::string frame_text(const RecordedFrame& f) {
  std::string out;
  for (const ScriptEvent& ev : f.events) out += event_line(ev) + '\n';
  if (f.screen)
    out += "screen " + number_text(static_cast<int>(f.screen->x)) + "x" +
           number_text(static_cast<int>(f.screen->y)) + '\n';
  for (const engine::AdEvent event : f.sent)
    out += "sent " + std::string(engine::ad_event_word(event)) + '\n';
  out += "frame " + number_text(f.dt) + '\n';
  return out;
}

std::string end_text(std::size_t frames) {
  return "end " + std::to_string(frames) + '\n';
}

RecordingParse parse_recording(std::string_view text, std::string_view source) {
  RecordingParse out;
  const std::size_t first_end = text.find('\n');
  if (first_end == std::string_view::npos || text.substr(0, first_end) != kRecordingFirstLine) {
    out.error = std::string(source) + " is not a recording of zombierun (its first line is not '" +
                std::string(kRecordingFirstLine) + "')";
    return out;
  }
  // A run stopped in the middle of a write leaves an unfinished last line: it is not read.
  const bool unfinished = !text.empty() && text.back() != '\n';
  // A line break was found above, so rfind succeeds and at least the first line remains for
  // remove_prefix to take off.
  if (unfinished) text = text.substr(0, text.rfind('\n') + 1);
  text.remove_prefix(first_end + 1);

  Recording rec;
  RecordingReader reader(source);
  RecordedFrame open;  // the frame being read, until its frame line
  bool in_head = true;
  std::optional<std::size_t> end;
  // The first line is already consumed, so the increment in the loop gives the head's first line
  // number 2.
  int n = 1;
  // Each line left ends in a line break, so find succeeds on every turn. With npos, the + 1 would
  // wrap to 0 and the loop would stand still.
  for (; !text.empty(); text.remove_prefix(std::min(text.find('\n') + 1, text.size()))) {
    const std::string_view line = text.substr(0, text.find('\n'));
    ++n;
    if (line.size() > kMaxScriptLine) {
      reader.fail(n, "the line is over " + std::to_string(kMaxScriptLine) + " bytes");
      break;
    }
    if (end) {
      reader.fail(n, "a line after the end line");
      break;
    }
    const auto [word, rest] = first_word(line);
    bool ok = true;
    if (in_head && word == "start") {
      ok = reader.header_done(n);
      in_head = false;
    } else if (in_head) {
      ok = reader.header_line(n, word, rest, rec.header);
    } else if (word == "end") {
      std::size_t frames = 0;
      // The count must match the closed frames and nothing may be waiting in open: 'end 2' after
      // two frames and a further 'sent' line fails, as that event belongs to no frame.
      ok = (read_number(rest, frames) && frames == rec.frames.size() && open.events.empty() &&
            !open.screen && open.sent.empty()) ||
           reader.fail(n, "the end line says " + engine::printable_text(rest) + " frames, after " +
                              std::to_string(rec.frames.size()) + " whole ones");
      end = frames;
    } else {
      ok = reader.frame_line(n, word, rest, open, rec.frames);
    }
    if (!ok) break;
  }
  if (reader.error.empty() && in_head) reader.fail(n, "the recording ends inside its head");
  // The unfinished line was cut off before the loop, so a fragment behind the end line has to be
  // caught here, one line after the last one read.
  if (reader.error.empty() && end && unfinished) reader.fail(n + 1, "a line after the end line");
  if (!reader.error.empty()) {
    out.error = reader.error;
    return out;
  }
  // Input still waiting in open is dropped with it, because without a frame line its dt is
  // unknown.
  rec.cut_short = !end;
  out.recording = std::move(rec);
  return out;
}

RecordingParse load_recording(const std::filesystem::path& path) {
  std::error_code ec;
  std::ifstream file;
  // On Linux a folder can be opened for reading and fails only at the read, so it is ruled out
  // first and reported as unreadable.
  if (!std::filesystem::is_directory(path, ec)) file.open(path, std::ios::binary);
  std::string text;
  char piece[64 * 1024];
  // The last piece is usually short, which sets the fail bit though bytes arrived, so the loop
  // tests gcount instead of the stream. It stops at most one piece past the limit, enough for the
  // size test below to notice.
  while (file.is_open() && text.size() <= kMaxRecordingBytes &&
         file.read(piece, sizeof piece).gcount() > 0)
    text.append(piece, static_cast<std::size_t>(file.gcount()));
  RecordingParse out;
  // Reaching the end sets the eof and fail bits on a good file too; only bad() tells of a real
  // read error.
  if (!file.is_open() || file.bad())
    out.error = "cannot read the recording " + path.string();
  else if (text.size() > kMaxRecordingBytes)
    out.error = "the recording " + path.string() + " is over 1 GB";
  else
    out = parse_recording(text, path.string());
  return out;
}

}  // namespace app
