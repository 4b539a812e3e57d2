/*
 * Keeps one framebuffer object with multisampled colour and depth renderbuffers, and copies its
 * colour into framebuffer 0 when a frame ends. init settles the sample count, begin builds the
 * storage lazily and binds it, and resolve blits it. A zero fbo_ stands for the window throughout,
 * so a frame without multisampling takes the same calls.
 */
#include "engine/render/frame_target.h"

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

// A multisampled frame resolves only into a window of the same colour format. A page's canvas is
// made without alpha (SDL asks for none), and WebGL refuses a blit from RGBA into it.
#ifdef ZR_GLES
constexpr GLenum kColorFormat = GL_RGB8;
#else
constexpr GLenum kColorFormat = GL_RGBA8;
#endif

}  // namespace

// Text that is not wholly a number, or a negative one, falls back to kSamples: "8x" gives 4, while
// "64" is capped to 16.
int FrameTarget::wanted_samples() {
  const char* v = std::getenv("ZOMBIERUN_MSAA");
  if (!v || !*v) return kSamples;
  char* end = nullptr;
  long n = std::strtol(v, &end, 10);
  if (*end != '\0' || n < 0) return kSamples;
  return static_cast<int>(std::min(n, 16L));
}

FrameTarget::~FrameTarget() {
  release();
}

void FrameTarget::init(int samples) {
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  samples_ = std::min(samples, static_cast<int>(most));
  // A single sample smooths nothing, so 1 becomes 0 and begin never builds a target.
  if (samples_ < 2) samples_ = 0;
}

void FrameTarget::release() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (color_) glDeleteRenderbuffers(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  fbo_ = color_ = depth_ = 0;
}

void FrameTarget::begin(Vec2 size) {
  const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
  if (w != width_ || h != height_) {
    release();
    width_ = w, height_ = h;
    // A refusal holds for one size only; a resized window gets a fresh attempt.
    refused_ = false;
  }
  if (samples_ && !fbo_ && !refused_ && w > 0 && h > 0) {
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, kColorFormat, w, h);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      release();
      // Remembered so that later frames of this size do not allocate and fail again. release() has
      // zeroed fbo_, so the bind below selects the window.
      refused_ = true;
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
}

void FrameTarget::resolve() {
  if (!fbo_) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Source and destination rectangles are identical because a multisampled blit cannot scale.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine
