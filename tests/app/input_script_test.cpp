// The script grammar: every event form, ordering, and the error for each kind of bad line.
#include "app/input_script.h"

#include <string>

#include <gtest/gtest.h>

#include "app_test_support.h"

namespace app {
namespace {

using Kind = ScriptEvent::Kind;

// The times rise from line to line, so sorting leaves the events in text order, and event i can be
// checked against kind i and line i + 1. A new line put in the middle shifts every index used
// below.
TEST(InputScript, ReadsEveryEventForm) {
  const ScriptParse p = parse_script(
      "0 touch down 0 640 360\n"
      "0.1 touch move 1 700.5 -20\n"
      "0.2 touch up 0 700 360\n"
      "0.3 touch cancel 1\n"
      "0.4 key down lshift\n"
      "0.5 key up f11\n"
      "0.6 mouse down\n"
      "0.7 mouse up\n"
      "0.8 pointer 0 -20\n"
      "0.9 press fire\n"
      "1e0 release fire\n"
      "1.1 click shotgun/reload\n"
      "1.2 tap\n"
      "1.3 focus lost\n"
      "1.4 pointer 3 4 2\n"
      "1.5 mouse down 1\n",
      "s.txt");
  ASSERT_EQ(p.error, "");
  ASSERT_EQ(p.events.size(), 16u);
  const Kind kinds[] = {Kind::TouchDown, Kind::TouchMove, Kind::TouchUp,   Kind::TouchCancel,
                        Kind::KeyDown,   Kind::KeyUp,     Kind::MouseDown, Kind::MouseUp,
                        Kind::Pointer,   Kind::Press,     Kind::Release,   Kind::Click,
                        Kind::Tap,       Kind::FocusLost, Kind::Pointer,   Kind::MouseDown};
  for (std::size_t i = 0; i < p.events.size(); ++i) {
    EXPECT_EQ(p.events[i].kind, kinds[i]) << i;
    EXPECT_EQ(p.events[i].line, static_cast<int>(i) + 1);
  }
  EXPECT_EQ(p.events[1].finger, 1);
  // Fractions and negative positions are both accepted. 700.5 is exact in 32 bits, so the
  // comparison needs no tolerance.
  EXPECT_EQ(p.events[1].pixels, (engine::Vec2{700.5f, -20}));
  EXPECT_EQ(p.events[3].finger, 1);
  EXPECT_EQ(p.events[4].key, engine::Key::LeftShift);
  EXPECT_EQ(p.events[5].key, engine::Key::F11);
  EXPECT_EQ(p.events[8].pixels, (engine::Vec2{0, -20}));
  // Written as `1e0` in the script: exponents are valid in a time.
  EXPECT_EQ(p.events[10].time, 1.0);
  // The slash stays in the name; the parser does not split a button's path.
  EXPECT_EQ(p.events[11].button, "shotgun/reload");
  // A pointer movement or a press of the mouse names the touch behind it, or none.
  EXPECT_EQ(p.events[6].finger, -1);
  EXPECT_EQ(p.events[8].finger, -1);
  // In `pointer 3 4 2` the first two numbers are the movement and the third is the touch. `mouse
  // down 1` has no position, so its single number is the touch.
  EXPECT_EQ(p.events[14].finger, 2);
  EXPECT_EQ(p.events[15].finger, 1);
}

// A recording writes each event as a line that reads back as the very same event: 32-bit
// positions to the bit, the touch behind a pointer movement, names with spaces.
TEST(InputScript, EveryEventWrittenAsALineReadsBackTheSame) {
  // The values are picked to break a careless writer: 0.1 and -1e-7 have no exact 32-bit form,
  // 0.016666666666666666 needs its digits to come back as the same double, `sıkma` is not plain
  // ASCII, and `Play Again` has a space. Touch 0 behind a pointer movement must not be mistaken
  // for no touch.
  const ScriptParse p = parse_script(
      "0 touch down 0 640 360\n"
      "0.1 touch move 1 0.1 -1e-7\n"
      "0.2 touch up 0 700 360\n"
      "0.3 touch cancel 1\n"
      "0.4 key down lshift\n"
      "0.5 key up f11\n"
      "0.6 mouse down\n"
      "0.65 mouse down 3\n"
      "0.7 mouse up\n"
      "0.8 pointer 0.3333333 -20\n"
      "0.85 pointer 1 2 0\n"
      "0.9 press sıkma\n"
      "1 release Play Again\n"
      "1.1 click tabanca/reload\n"
      "1.15 ad load-failed\n"
      "1.2 tap\n"
      "0.016666666666666666 focus lost\n",
      "s.txt");
  ASSERT_EQ(p.error, "");
  for (const ScriptEvent& ev : p.events) {
    const std::string line = event_line(ev);
    // Made anew for each line, so a field that the parser fails to set cannot pass with the value
    // of the event before.
    ScriptEvent back;
    std::string error;
    ASSERT_TRUE(parse_event_line(line, back, error)) << line << ": " << error;
    // Compared exactly: a time that loses its last bits on the way through text could land in
    // another frame on replay.
    EXPECT_EQ(back.time, ev.time) << line;
    EXPECT_EQ(back.kind, ev.kind) << line;
    EXPECT_EQ(back.pixels, ev.pixels) << line;
    EXPECT_EQ(back.key, ev.key) << line;
    EXPECT_EQ(back.button, ev.button) << line;
    EXPECT_EQ(back.ad_event, ev.ad_event) << line;
    // Mouse releases and the kinds from Press on have no touch id in their lines, so there is
    // nothing to read back. The `<` relies on the order in which `Kind` declares its values: a new
    // kind placed before Press is checked for its finger too.
    if (ev.kind != Kind::MouseUp && ev.kind < Kind::Press) {
      EXPECT_EQ(back.finger, ev.finger) << line;
    }
  }
}

TEST(InputScript, SkipsCommentsAndBlanksAndKeepsTheOrderOfEqualTimes) {
  const ScriptParse p = parse_script(
      "# a run\r\n"
      "\r\n"
      "   # indented comment\n"
      "2\tkey down space\r\n"
      "1 click Play Again  \n"
      "2 key up space\n"
      "2 key down m",  // no line break at the end
      "s.txt");
  ASSERT_EQ(p.error, "");
  ASSERT_EQ(p.events.size(), 4u);
  EXPECT_EQ(p.events[0].button, "Play Again") << "a name is the rest of the line, trimmed";
  // The number is the line in the file, counting comments and blanks, not the place after sorting.
  EXPECT_EQ(p.events[0].line, 5);
  EXPECT_EQ(p.events[1].kind, Kind::KeyDown);
  EXPECT_EQ(p.events[1].line, 4);
  EXPECT_EQ(p.events[2].kind, Kind::KeyUp);
  EXPECT_EQ(p.events[3].key, engine::Key::M);
}

TEST(InputScript, ABadLineNamesItsNumberAndWhatWasExpected) {
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"soon key down space",
       "s.txt:1: expected a time in game seconds (a number, 0 or more), "
       "got 'soon'"},
      {"-1 mouse down", "s.txt:1: expected a time in game seconds (a number, 0 or more), got '-1'"},
      {"inf mouse down", "got 'inf'"},
      {"# ok\n\n1 jump",
       "s.txt:3: expected an event: touch, key, mouse, pointer, press, release, "
       "click, ad, tap or focus, got 'jump'"},
      {"1",
       "s.txt:1: expected an event: touch, key, mouse, pointer, press, release, click, ad, tap "
       "or focus, got the end of the line"},
      {"1 touch hold 0 1 1", "expected 'down', 'move', 'up' or 'cancel' after 'touch', got 'hold'"},
      {"1 touch down -1 1 1", "expected a finger id (a whole number, 0 or more), got '-1'"},
      {"1 touch down 0.5 1 1", "got '0.5'"},
      {"1 touch down 0 640",
       "s.txt:1: expected a touch position: x y in pixels, got the end of "
       "the line"},
      {"1 touch move 0 640 nan", "got 'nan'"},
      {"1 touch up 0 1 2 3", "expected the end of the line, got '3'"},
      {"1 touch cancel 0 5 5", "expected the end of the line, got '5'"},
      {"1 key down enter", "expected a key: space, lshift, escape, f3, f11 or m, got 'enter'"},
      {"1 key down Space", "got 'Space'"},
      {"1 key press space", "expected 'down' or 'up' after 'key', got 'press'"},
      {"1 mouse click", "expected 'down' or 'up' after 'mouse', got 'click'"},
      {"1 mouse down now",
       "expected a touch id (a whole number, 0 or more) or the end of the line, "
       "got 'now'"},
      {"1 pointer 5 5 -1", "expected a touch id (a whole number, 0 or more)"},
      {"1 mouse up 0", "expected the end of the line, got '0'"},
      {"1 focus gained", "expected 'lost' after 'focus', got 'gained'"},
      {"1 tap 2", "expected the end of the line, got '2'"},
      {"1 pointer 5", "expected pointer movement: dx dy in pixels, got the end of the line"},
      {"1 click   ", "expected a button name after 'click', got the end of the line"},
      {"1 key down space\n2 key up space\n3 press",
       "s.txt:3: expected a button name after "
       "'press'"},
      // What the file holds is quoted as printable text, never as terminal controls.
      {"1 key down \x1b]0;title\x07", "got '\\x1B]0;title\\x07'"},
      {"\x1b[31m1 key down space", "got '\\x1B[31m1'"},
      {"1 key down " + std::string(400, 'k'), "got '" + std::string(160, 'k') + "...'"},
  };
  for (const auto& c : cases) {
    const ScriptParse p = parse_script(c.text, "s.txt");
    // Searches for a fragment, so a row may leave out the start of the message. The last row shows
    // the cut in quoted words: of 400 letters, 160 are shown, then three dots.
    EXPECT_NE(p.error.find(c.error), std::string::npos) << c.text << "\n-> " << p.error;
    // A bad line voids the whole script. In the row ending with `3 press` the two good lines
    // before it are dropped as well, so a caller cannot play half a script by accident.
    EXPECT_TRUE(p.events.empty()) << c.text;
  }
}

TEST(InputScript, AMissingOrUnreadableFileIsAnError) {
  testing::ScratchDir dir;
  EXPECT_EQ(load_script(dir / "none.txt").error,
            "cannot read the script " + (dir / "none.txt").string());
  // A folder is a case apart from a missing file: on Linux it can be opened for reading, and the
  // failure shows only when bytes are read.
  EXPECT_EQ(load_script(dir.path()).error, "cannot read the script " + dir.path().string());
  testing::write_bytes(dir / "ok.txt", "0.5 key down space\n");
  const ScriptParse ok = load_script(dir / "ok.txt");
  EXPECT_EQ(ok.error, "");
  EXPECT_EQ(ok.events.size(), 1u);
  testing::write_bytes(dir / "bad.txt", "0.5 key down space\n0.6 key down q\n");
  // `rfind` with position 0 matches at the start only, so this asks for the full path as given,
  // followed by the line number.
  EXPECT_EQ(load_script(dir / "bad.txt").error.rfind((dir / "bad.txt").string() + ":2: ", 0), 0u);
}

TEST(InputScript, AByteOrderMarkAtTheStartIsSkipped) {
  // The literal is split after the mark because a hex escape takes every hex digit that follows:
  // in one piece, `\xBF` would swallow the 0 of 0.5.
  const ScriptParse p = parse_script(
      "\xEF\xBB\xBF"
      "0.5 key down space\n",
      "s.txt");
  EXPECT_EQ(p.error, "");
  ASSERT_EQ(p.events.size(), 1u);
  EXPECT_EQ(p.events[0].time, 0.5);
  // Anywhere else it is just a bad word.
  EXPECT_NE(parse_script("# steer\n\xEF\xBB\xBF"
                         "0.5 key down space\n",
                         "s.txt")
                .error,
            "");
}

TEST(InputScript, AnOverLongLineOrFileIsRefusedWithoutReadingItAll) {
  // `0.5 click ` is 10 bytes, so the name fills the line to exactly `kMaxScriptLine`, which is
  // still allowed.
  const std::string longest = "0.5 click " + std::string(kMaxScriptLine - 10, 'b');
  EXPECT_EQ(parse_script(longest, "s.txt").error, "");
  // One more `b` puts the line a byte over the limit. The comment in front shows that the message
  // counts lines and that the limit is per line, not for the text.
  EXPECT_EQ(parse_script("# a\n" + longest + "b\n", "s.txt").error,
            "s.txt:2: the line is over 4096 bytes");
  testing::ScratchDir dir;
  // Nothing but line breaks: each line is empty, so the size of the file is all that can be
  // refused.
  testing::write_bytes(dir / "big.txt", std::string(kMaxScriptBytes + 1, '\n'));
  EXPECT_EQ(load_script(dir / "big.txt").error,
            "the script " + (dir / "big.txt").string() + " is over 16 MB");
  // Exactly at the limit is accepted, and a script without any event is no error.
  testing::write_bytes(dir / "limit.txt", std::string(kMaxScriptBytes, '\n'));
  EXPECT_EQ(load_script(dir / "limit.txt").error, "");
  // An endless source stops at the limit.
  EXPECT_EQ(load_script("/dev/zero").error, "the script /dev/zero is over 16 MB");
}

}  // namespace
}  // namespace app
