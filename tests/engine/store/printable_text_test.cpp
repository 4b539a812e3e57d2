// Text read from a store file reaches the terminal only as printable characters on one line.

#include "engine/store/printable_text.h"

#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/store/sqlite_store.h"
#include "store_test_support.h"

namespace engine {
namespace {

// Escapes go byte by byte, as a backslash, x and two uppercase hex digits, while UTF-8 letters
// pass unchanged. Being valid UTF-8 is not enough: the C1 control, the line separator and the
// direction override are well formed and are still escaped. Malformed, overlong and cut sequences
// are escaped too.
TEST(PrintableText, KeepsPrintableTextAndEscapesTheRest) {
  const struct {
    const char* name;
    std::string text;
    std::string shown;
  } cases[] = {
      {"plain", "highscore 568", "highscore 568"},
      {"turkish letters", "sıkma çağrı", "sıkma çağrı"},
      {"escape sequence", "\x1b[2J\x1b]0;title\x07", "\\x1B[2J\\x1B]0;title\\x07"},
      {"line breaks", "a\nb\rc\td", "a\\x0Ab\\x0Dc\\x09d"},
      {"delete", "x\x7fy", "x\\x7Fy"},
      {"c1 control as utf-8",
       "a\xc2\x9b"
       "31m",
       "a\\xC2\\x9B31m"},
      {"stray bytes", "\xff\xfe\x80", "\\xFF\\xFE\\x80"},
      {"overlong slash", "\xc0\xaf", "\\xC0\\xAF"},
      {"cut sequence", "ok\xe2\x82", "ok\\xE2\\x82"},
      {"line separator",
       "a\xe2\x80\xa8"
       "b",
       "a\\xE2\\x80\\xA8b"},
      {"direction override",
       "\xe2\x80\xae"
       "evil",
       "\\xE2\\x80\\xAEevil"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(printable_text(c.text), c.shown) << c.name;
  }
}

TEST(PrintableText, CutsLongTextWithoutSplittingACharacter) {
  // The limit counts characters of the input, not bytes or output. Three dotless letters are six
  // bytes and are kept whole, and two escape characters grow to eight printed ones. The dots come
  // on top of the limit, and text of exactly that length gets none.
  EXPECT_EQ(printable_text(std::string(10, 'a'), 4), "aaaa...");
  EXPECT_EQ(printable_text("aaaa", 4), "aaaa");
  EXPECT_EQ(printable_text("ııııı", 3), "ııı...");
  EXPECT_EQ(printable_text("\x1b\x1b\x1b", 2), "\\x1B\\x1B...");
}

TEST(PrintableText, CraftedStoreFileCannotReachTheTerminal) {
  testing::TempDir dir;
  const std::filesystem::path path = dir / "progress.db";
  // The cast from a blob puts raw control and non-UTF-8 bytes into a text key, which a plain
  // string literal could not do cleanly. The row is damaged because its kind is int and its value
  // is text, so the warning has to name the key.
  testing::RawDb(path).exec(
      "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value);"
      "INSERT INTO settings VALUES(CAST(X'1B5B324A0D0AFF9B6869' AS TEXT), 'int', 'x');");
  std::ostringstream err;
  SqliteStore::open(path, err);

  const std::string warning = err.str();
  ASSERT_THAT(warning, ::testing::HasSubstr("is damaged"));
  ASSERT_TRUE(warning.ends_with("\n"));
  // The closing newline is left out, as it is the one control character the warning may hold.
  for (char c : warning.substr(0, warning.size() - 1)) {
    // Plain char may be signed, and then bytes from 0x80 up would be negative and print as
    // negative numbers.
    const auto byte = static_cast<unsigned char>(c);
    EXPECT_TRUE(byte >= 0x20 && byte < 0x7F) << "byte " << int(byte) << " in " << warning;
  }
  EXPECT_THAT(warning, ::testing::HasSubstr("\\x1B[2J\\x0D\\x0A\\xFF\\x9Bhi"));
}

}  // namespace
}  // namespace engine
