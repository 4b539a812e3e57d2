#pragma once
// A TrueType font (DejaVu Sans) rasterised on demand with stb_truetype into one atlas of
// signed-distance glyphs, so text at every size comes from one texture and one draw call.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/vec.h"

namespace engine {

class FontAtlas {
 public:
  static constexpr int kSize = 1024;        // atlas side in texels
  static constexpr float kBakeHeight = 48;  // glyph pixel height in the atlas
  static constexpr int kPadding = 6;        // texels of distance field around each glyph

  struct Glyph {
    Vec2 uv0, uv1;  // atlas corners (0..1)
    Vec2 offset;    // top left of the quad from the pen on the baseline, in bake pixels
    Vec2 size;      // quad size in bake pixels (0 for blanks)
    float advance = 0;
  };

  FontAtlas();
  ~FontAtlas();
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  // Reads the font file; false with the reason in `error` if it is missing or not a font.
  bool load(const std::string& path, std::string& error);
  // The glyph of `cp`, rasterised now if new. A character the font lacks shows as U+FFFD (or
  // "?"); when the atlas is full, new characters show as that too.
  const Glyph& glyph(char32_t cp);
  // Extra advance between two characters, in bake pixels.
  float kerning(char32_t a, char32_t b) const;
  float ascent() const { return ascent_; }  // bake pixels above the baseline
  float line_height() const { return line_height_; }
  // Where a solid texel lies, for untextured rectangles.
  Vec2 solid_uv() const;

  const std::vector<unsigned char>& pixels() const { return pixels_; }
  // True once after glyphs were added, so the texture is uploaded only when it changed.
  bool take_dirty();

 private:
  struct Font;
  bool bake(char32_t cp, Glyph& out);

  std::unique_ptr<Font> font_;
  std::vector<unsigned char> pixels_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  char32_t fallback_ = U'?';
  float scale_ = 1, ascent_ = 0, line_height_ = 0;
  int pen_x_ = 0, pen_y_ = 0, row_height_ = 0;
  bool dirty_ = true;
};

}  // namespace engine
