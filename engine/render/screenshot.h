#pragma once
// Saving what was drawn.
#include <string>

#include "engine/math/vec.h"

namespace engine {

// Writes the current framebuffer of `screen` pixels as a PNG at `path`. False with the reason in
// `error` if the file cannot be written.
bool write_screenshot(const std::string& path, Vec2 screen, std::string& error);

}  // namespace engine
