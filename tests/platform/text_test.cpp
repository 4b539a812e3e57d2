// Text as the game writes it: UTF-8 with Turkish letters, drawn from DejaVu Sans.
#if ZR_WINDOW_LIBRARY
#include <gtest/gtest.h>

#include "engine/render/font_atlas.h"
#include "engine/render/renderer.h"
#include "engine/render/utf8.h"

namespace {

TEST(Utf8, DecodesTurkishLettersAndReplacesBrokenSequences) {
  struct Case {
    const char* text;
    std::u32string expected;
  };
  // Each malformed sequence must collapse to a single U+FFFD, however many bytes it has: the three
  // bytes ED A0 80 give one, not three. The "a\xFF" literal is split before "b" because a hex
  // escape would otherwise take b as another digit.
  const Case cases[] = {
      {"Ateş", U"Ateş"},
      {"ğüşıöçĞÜŞİÖÇ", U"ğüşıöçĞÜŞİÖÇ"},
      {"a\xFF"
       "b",
       U"a\uFFFDb"},
      {"\xC4", U"\uFFFD"},          // cut short at the end
      {"\xC0\xAF", U"\uFFFD"},      // an overlong '/'
      {"\xED\xA0\x80", U"\uFFFD"},  // a surrogate
      {"€ \xF0\x9F\x98\x80", U"€ \U0001F600"},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::decode_utf8(c.text), c.expected) << c.text;
}

TEST(FontAtlas, HasEveryTurkishLetterAndFallsBackForMissingOnes) {
  engine::FontAtlas atlas;
  std::string error;
  ASSERT_TRUE(atlas.load(engine::Renderer::kFontPath, error)) << error;
  // This reference is held across the later glyph() calls, so the test relies on lookups leaving
  // it valid.
  const engine::FontAtlas::Glyph& fallback = atlas.glyph(U'\U0010FFFD');  // private use: absent
  for (char32_t cp : std::u32string(U"ğüşıöçĞÜŞİÖÇA")) {
    const engine::FontAtlas::Glyph& g = atlas.glyph(cp);
    EXPECT_GT(g.size.x, 0) << static_cast<int>(cp);
    EXPECT_GT(g.advance, 0);
    // An absent letter would come back as the fallback, with the same left texture edge.
    EXPECT_NE(g.uv0.x, fallback.uv0.x) << static_cast<int>(cp);
  }
  // A space draws nothing but must still move the pen.
  EXPECT_GT(atlas.glyph(U' ').advance, 0);
  EXPECT_EQ(atlas.glyph(U' ').size.x, 0);
}

TEST(FontAtlas, AMissingFontFileIsReported) {
  engine::FontAtlas atlas;
  std::string error;
  EXPECT_FALSE(atlas.load("/nonexistent/font.ttf", error));
  EXPECT_NE(error.find("/nonexistent/font.ttf"), std::string::npos);
}

}  // namespace
#endif
