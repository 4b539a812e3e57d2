#pragma once
// The framebuffer a frame is drawn into: multisampled colour and depth of our own, resolved into
// the window's framebuffer when the frame is done. The window itself asks for no samples, since
// not every driver offers a multisampled window while nearly all offer multisampled
// framebuffers; this way the screen and a screenshot (read from the window after the resolve)
// show the same smoothed edges wherever the driver can multisample at all.
#include <epoxy/gl.h>

#include "engine/math/vec.h"

namespace engine {

class FrameTarget {
 public:
  // 4 samples smooth the edges of the boxy world, and Mesa's software renderer still keeps a
  // playable frame rate with them. ZOMBIERUN_MSAA (0, 2, 4, 8) overrides it for a slow driver
  // or a measurement; 0 or 1 draws straight into the window.
  static constexpr int kSamples = 4;
  static int wanted_samples();

  FrameTarget() = default;
  ~FrameTarget();
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;

  // Up to `samples` (as many as the driver allows); needs a current context.
  void init(int samples);
  // Binds the target for a frame of `size` pixels, remade when the size changes. Without
  // multisampling (none wanted, none offered, or a target the driver refuses) the frame goes
  // straight into the window.
  void begin(Vec2 size);
  // Resolves the frame into the window's framebuffer and leaves that bound.
  void resolve();
  // Samples per pixel of the frames drawn (0: none).
  int samples() const { return fbo_ ? samples_ : 0; }

 private:
  void release();

  int samples_ = 0;
  int width_ = 0, height_ = 0;
  bool refused_ = false;  // the driver refused a target of this size: straight into the window
  GLuint fbo_ = 0, color_ = 0, depth_ = 0;
};

}  // namespace engine
