#pragma once
// GLSL sources of the renderer, written in the common subset of GLSL 3.30 and GLSL ES 3.00; the
// version line is prepended when they are compiled, so phones can use the same bodies.
namespace engine::shaders {

// The version lines of the two dialects the bodies are written for, and the one this build
// compiles with: desktop unless ZR_GLES is defined.
extern const char* const kDesktopHeader;  // "#version 330 core"
extern const char* const kEsHeader;       // "#version 300 es" and float precision
extern const char* const kVersionHeader;

// Lit, fogged primitive parts, one instance per part.
extern const char* const kSceneVertex;
extern const char* const kSceneFragment;
// The sky gradient behind everything, from one full-screen triangle.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// UI rectangles and signed-distance text from one atlas.
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace engine::shaders
