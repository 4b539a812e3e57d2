#pragma once
// The 2D layer: rectangles and text in screen pixels (origin top left), gathered over a frame
// and drawn in the order given, in one draw call.
#include <epoxy/gl.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vec.h"
#include "engine/render/font_atlas.h"
#include "engine/render/gl_program.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

class UiBatch {
 public:
  UiBatch() = default;
  ~UiBatch();
  UiBatch(const UiBatch&) = delete;
  UiBatch& operator=(const UiBatch&) = delete;

  // Loads the font (the one of the same name beside the program when the build put it there)
  // and builds the GPU side; false with the reason in `error`.
  bool init(const std::string& font_path, std::string& error);

  // A filled rectangle; colour components are clamped to [0, 1].
  void rect(Vec2 min, Vec2 max, Color color);
  // UTF-8 text of `pixel_size` in the box, centred vertically, aligned horizontally, one line per
  // '\n', with a soft shadow so it reads over the 3D scene.
  void text(std::string_view utf8, Vec2 min, Vec2 max, float pixel_size, Color color,
            TextAlign align);
  // Width and height the text would take.
  Vec2 measure(std::string_view utf8, float pixel_size);

  // Draws what was gathered on a screen of `screen` pixels and starts over. Returns draw calls.
  int flush(Vec2 screen);

 private:
  struct Vertex {
    float x, y, u, v, r, g, b, a;
  };
  void quad(Vec2 min, Vec2 max, Vec2 uv0, Vec2 uv1, Color c);
  void line(const std::u32string& line, Vec2 pen, float scale, Color color);
  float line_width(const std::u32string& line, float scale);

  FontAtlas atlas_;
  GlProgram program_;
  GLuint vao_ = 0, buffer_ = 0, texture_ = 0;
  std::size_t capacity_ = 0;  // bytes the vertex buffer holds
  std::vector<Vertex> vertices_;
};

}  // namespace engine
