// The web build draws with WebGL 2, which Emscripten offers as OpenGL ES 3.0: the renderer's
// OpenGL calls come from there instead of libepoxy's loader.
#pragma once
#include <GLES3/gl3.h>
