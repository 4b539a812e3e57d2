/*
 * Collects rectangles and text as coloured, textured triangles in screen pixels, with y running
 * down, and draws them in one call. rect and text only append vertices; flush uploads and empties
 * the list. Rectangles sample a solid texel of the font atlas, so they need no texture or program
 * of their own, and later quads cover earlier ones. Measuring or laying out text may rasterise new
 * glyphs, which is why flush refreshes the texture before it draws.
 */
#include "engine/render/ui_batch.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/clamp_color.h"
#include "engine/render/program_files.h"
#include "engine/render/shaders.h"
#include "engine/render/stream_buffer.h"
#include "engine/render/utf8.h"

namespace engine {
namespace {

// There is at least one line, even for empty text, and "a\n" gives two. Dropping carriage returns
// makes "\r\n" a single break.
std::vector<std::u32string> split_lines(std::string_view utf8) {
  std::vector<std::u32string> lines(1);
  for (char32_t cp : decode_utf8(utf8)) {
    if (cp == U'\n')
      lines.emplace_back();
    else if (cp != U'\r')
      lines.back().push_back(cp);
  }
  return lines;
}

}  // namespace

// init creates the three objects together, after its last failure exit, so vao_ alone tells
// whether they exist.
UiBatch::~UiBatch() {
  if (!vao_) return;
  glDeleteBuffers(1, &buffer_);
  glDeleteTextures(1, &texture_);
  glDeleteVertexArrays(1, &vao_);
}

bool UiBatch::init(const std::string& font_path, std::string& error) {
  if (!atlas_.load(beside_program_or(font_path), error)) return false;
  if (!program_.build(shaders::kUiVertex, shaders::kUiFragment, error)) return false;
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &buffer_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glEnableVertexAttribArray(0);
  // The vertex array remembers these pointers together with buffer_. They survive the buffer's
  // growth, which replaces its storage but not its name, so flush need not set them again.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, r)));
  glBindVertexArray(0);

  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, FontAtlas::kSize, FontAtlas::kSize, 0, GL_RED,
               GL_UNSIGNED_BYTE, atlas_.pixels().data());
  // The texture already holds the current pixels, so the mark is cleared to spare the first flush
  // a repeat upload.
  atlas_.take_dirty();
  return true;
}

// Two triangles share the diagonal from a to d. Their winding does not matter because flush turns
// face culling off.
void UiBatch::quad(Vec2 min, Vec2 max, Vec2 uv0, Vec2 uv1, Color c) {
  Vertex a{min.x, min.y, uv0.x, uv0.y, c.r, c.g, c.b, c.a};
  Vertex b{max.x, min.y, uv1.x, uv0.y, c.r, c.g, c.b, c.a};
  Vertex d{max.x, max.y, uv1.x, uv1.y, c.r, c.g, c.b, c.a};
  Vertex e{min.x, max.y, uv0.x, uv1.y, c.r, c.g, c.b, c.a};
  vertices_.insert(vertices_.end(), {a, b, d, a, d, e});
}

void UiBatch::rect(Vec2 min, Vec2 max, Color color) {
  Color c = clamp_color(color);
  if (c.a <= 0) return;
  Vec2 uv = atlas_.solid_uv();
  // Equal corners give every pixel the same atlas position, so the rectangle has one flat colour.
  quad(min, max, uv, uv, c);
}

// Adds advances and kerning just as line() moves its pen; the two must change together, or aligned
// and shrunk text would miss its box.
float UiBatch::line_width(const std::u32string& line, float scale) {
  float w = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    w += atlas_.glyph(line[i]).advance;
    if (i + 1 < line.size()) w += atlas_.kerning(line[i], line[i + 1]);
  }
  return w * scale;
}

void UiBatch::line(const std::u32string& line, Vec2 pen, float scale, Color color) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    const FontAtlas::Glyph& g = atlas_.glyph(line[i]);
    // Blanks add no quad but still move the pen below.
    if (g.size.x > 0) {
      Vec2 min = pen + g.offset * scale;
      quad(min, min + g.size * scale, g.uv0, g.uv1, color);
    }
    pen.x += g.advance * scale;
    if (i + 1 < line.size()) pen.x += atlas_.kerning(line[i], line[i + 1]) * scale;
  }
}

// Gives the natural size, without the shrinking that text() applies to fit a box. At 24 pixels the
// scale is 24 / 48 = 0.5. Empty text still measures one line high.
Vec2 UiBatch::measure(std::string_view utf8, float pixel_size) {
  float scale = pixel_size / FontAtlas::kBakeHeight;
  auto lines = split_lines(utf8);
  float w = 0;
  for (const auto& l : lines) w = std::max(w, line_width(l, scale));
  return {w, atlas_.line_height() * scale * static_cast<float>(lines.size())};
}

void UiBatch::text(std::string_view utf8, Vec2 min, Vec2 max, float pixel_size, Color color,
                   TextAlign align) {
  Color c = clamp_color(color);
  if (c.a <= 0 || pixel_size <= 0 || utf8.empty()) return;
  float scale = pixel_size / FontAtlas::kBakeHeight;
  auto lines = split_lines(utf8);
  // A text wider than its box (a longer word in another language) is drawn smaller to fit.
  float widest = 0;
  for (const auto& l : lines) widest = std::max(widest, line_width(l, scale));
  // One factor serves all lines, so they stay equal in size: a widest line of 200 in a box of 150
  // scales everything by 0.75. A box without width leaves the size alone.
  if (const float room = max.x - min.x; widest > room && room > 0) scale *= room / widest;
  float line_h = atlas_.line_height() * scale;
  // Centres the block of lines: in a box from 0 to 100, two lines of 20 start at 30. Text taller
  // than its box spills out equally above and below.
  float top = 0.5f * (min.y + max.y) - 0.5f * line_h * static_cast<float>(lines.size());
  // The shadow's alpha follows the text's, so the two fade together.
  Color shadow{0, 0, 0, 0.55f * c.a};
  // Based on the requested size, not the shrunk one, and at least one pixel: size 40 gives 2 and
  // 2.4, size 12 gives 1 and 1.
  Vec2 shadow_offset{std::max(1.0f, pixel_size * 0.05f), std::max(1.0f, pixel_size * 0.06f)};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    float w = line_width(lines[i], scale);
    float x = align == TextAlign::Left    ? min.x
              : align == TextAlign::Right ? max.x - w
                                          : 0.5f * (min.x + max.x - w);
    // DejaVu's ascent sits a little high for capitals; nudge the baseline so text looks centred.
    Vec2 pen{x, top + line_h * static_cast<float>(i) + atlas_.ascent() * scale * 0.96f};
    // The shadow goes first, as later quads are drawn over earlier ones.
    line(lines[i], pen + shadow_offset, scale, shadow);
    line(lines[i], pen, scale, c);
  }
}

int UiBatch::flush(Vec2 screen) {
  // Leaving before take_dirty keeps any new glyphs marked for a later flush.
  if (vertices_.empty()) return 0;
  glBindTexture(GL_TEXTURE_2D, texture_);
  if (atlas_.take_dirty()) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, FontAtlas::kSize, FontAtlas::kSize, GL_RED,
                    GL_UNSIGNED_BYTE, atlas_.pixels().data());
  }
  program_.use();
  glUniform2f(program_.uniform("u_screen"), screen.x, screen.y);
  glUniform1i(program_.uniform("u_atlas"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  stream_to_bound_buffer(vertices_.data(), vertices_.size() * sizeof(Vertex), capacity_);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  glBindVertexArray(0);
  // Without this the next frame would draw these quads again; the vector keeps its storage for
  // reuse.
  vertices_.clear();
  return 1;
}

}  // namespace engine
