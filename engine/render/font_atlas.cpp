/*
 * Rasterises characters on first request into distance-field glyphs and packs them in rows into
 * one single-channel bitmap. glyph() answers from its cache or has bake() draw and place the
 * shape, and turns to a substitute character when that fails. load() has to succeed before a glyph
 * can be baked. The pen, row height and dirty flag carry the packing state from one bake to the
 * next.
 */
#include "engine/render/font_atlas.h"

#include <stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

constexpr int kSolidBlock = 4;  // texels of full coverage at the atlas's top left
constexpr unsigned char kOnEdge = 128;

}  // namespace

// info keeps pointers into data, so both live together and data must stay unchanged after
// stbtt_InitFont.
struct FontAtlas::Font {
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
};

FontAtlas::FontAtlas() : pixels_(static_cast<std::size_t>(kSize) * kSize, 0) {
  for (int y = 0; y < kSolidBlock; ++y)
    for (int x = 0; x < kSolidBlock; ++x) pixels_[static_cast<std::size_t>(y) * kSize + x] = 255;
  pen_x_ = kSolidBlock + 1;
}

FontAtlas::~FontAtlas() = default;

bool FontAtlas::load(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read the font " + path;
    return false;
  }
  auto font = std::make_unique<Font>();
  font->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (font->data.empty() || !stbtt_InitFont(&font->info, font->data.data(),
                                            stbtt_GetFontOffsetForIndex(font->data.data(), 0))) {
    error = "not a TrueType font: " + path;
    return false;
  }
  // Taken over only once it has parsed, so a failed load keeps the font already in use.
  font_ = std::move(font);
  scale_ = stbtt_ScaleForPixelHeight(&font_->info, kBakeHeight);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&font_->info, &ascent, &descent, &gap);
  ascent_ = static_cast<float>(ascent) * scale_;
  // descent is negative below the baseline, so subtracting it adds its depth.
  line_height_ = static_cast<float>(ascent - descent + gap) * scale_;
  fallback_ = stbtt_FindGlyphIndex(&font_->info, 0xFFFD) ? U'\uFFFD' : U'?';
  return true;
}

bool FontAtlas::bake(char32_t cp, Glyph& out) {
  if (!font_) return false;
  int index = stbtt_FindGlyphIndex(&font_->info, static_cast<int>(cp));
  // Index 0 means the font lacks the character; a space is let through so that it still gets an
  // advance.
  if (index == 0 && cp != U' ') return false;
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&font_->info, index, &advance, &bearing);
  out = Glyph{};
  out.advance = static_cast<float>(advance) * scale_;

  int w = 0, h = 0, xoff = 0, yoff = 0;
  // Values fall by 128 / 6, about 21, per texel outwards from 128 on the outline, reaching 0 at
  // the padding's edge.
  unsigned char* sdf =
      stbtt_GetGlyphSDF(&font_->info, scale_, index, kPadding, kOnEdge,
                        static_cast<float>(kOnEdge) / kPadding, &w, &h, &xoff, &yoff);
  if (!sdf) return true;  // a blank: advance only
  // With the pen at 1000, a glyph 30 wide would need 1031 texels, so it starts a new row.
  if (pen_x_ + w + 1 > kSize) {
    pen_x_ = 0;
    pen_y_ += row_height_ + 1;
    row_height_ = 0;
  }
  if (pen_y_ + h > kSize) {
    stbtt_FreeSDF(sdf, nullptr);
    return false;
  }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      pixels_[static_cast<std::size_t>(pen_y_ + y) * kSize + pen_x_ + x] = sdf[y * w + x];
  stbtt_FreeSDF(sdf, nullptr);

  const float texel = 1.0f / kSize;
  out.uv0 = {static_cast<float>(pen_x_) * texel, static_cast<float>(pen_y_) * texel};
  out.uv1 = {static_cast<float>(pen_x_ + w) * texel, static_cast<float>(pen_y_ + h) * texel};
  out.offset = {static_cast<float>(xoff), static_cast<float>(yoff)};
  out.size = {static_cast<float>(w), static_cast<float>(h)};
  pen_x_ += w + 1;
  row_height_ = std::max(row_height_, h);
  dirty_ = true;
  return true;
}

const FontAtlas::Glyph& FontAtlas::glyph(char32_t cp) {
  if (auto it = glyphs_.find(cp); it != glyphs_.end()) return it->second;
  Glyph g;
  if (bake(cp, g)) return glyphs_[cp] = g;
  // Ends the recursion when the substitute itself cannot be baked.
  if (cp == fallback_) {
    static const Glyph kNothing{};
    return kNothing;
  }
  return glyph(fallback_);
}

float FontAtlas::kerning(char32_t a, char32_t b) const {
  if (!font_) return 0;
  return static_cast<float>(stbtt_GetCodepointKernAdvance(&font_->info, static_cast<int>(a),
                                                          static_cast<int>(b))) *
         scale_;
}

Vec2 FontAtlas::solid_uv() const {
  // 2 / 1024 is the middle of the 4 by 4 block, so linear filtering blends only full texels.
  float c = kSolidBlock * 0.5f / kSize;
  return {c, c};
}

bool FontAtlas::take_dirty() {
  bool d = dirty_;
  dirty_ = false;
  return d;
}

}  // namespace engine
