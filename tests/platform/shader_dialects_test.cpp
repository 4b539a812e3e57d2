// The renderer's shaders are written once for desktops and phones: every program must build
// both as GLSL 3.30 on an OpenGL 3.3 core context and as GLSL ES 3.00 on an OpenGL ES 3.0 one.
#if ZR_WINDOW_LIBRARY
#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/gl_program.h"
#include "engine/render/shaders.h"
#include "tests/platform/child_process.h"

namespace {

namespace shaders = engine::shaders;

TEST(ShaderDialects, EveryProgramBuildsAsGlsl330AndGlslEs300) {
  if (!platform_test::xvfb_installed()) GTEST_SKIP() << "Xvfb is not installed";
  platform_test::VirtualDisplay display(320, 240);
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
  const char* old = std::getenv("DISPLAY");
  const std::string previous = old ? old : "";
  setenv("DISPLAY", display.name().c_str(), 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();

  struct Dialect {
    const char* name;
    int profile, major, minor;
    const char* header;
  };
  const Dialect dialects[] = {
      {"OpenGL 3.3 core", SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, shaders::kDesktopHeader},
      {"OpenGL ES 3.0", SDL_GL_CONTEXT_PROFILE_ES, 3, 0, shaders::kEsHeader},
  };
  struct Program {
    const char* name;
    const char* vertex;
    const char* fragment;
  };
  const Program programs[] = {{"scene", shaders::kSceneVertex, shaders::kSceneFragment},
                              {"sky", shaders::kSkyVertex, shaders::kSkyFragment},
                              {"ui", shaders::kUiVertex, shaders::kUiFragment}};
  for (const Dialect& d : dialects) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, d.profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, d.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, d.minor);
    SDL_Window* window =
        SDL_CreateWindow("shaders", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_GLContext context = SDL_GL_CreateContext(window);
    EXPECT_NE(context, nullptr) << d.name << ": " << SDL_GetError();
    if (context) {
      for (const Program& p : programs) {
        engine::GlProgram program;
        std::string error;
        EXPECT_TRUE(program.build(p.vertex, p.fragment, error, d.header))
            << d.name << ", " << p.name << ": " << error;
      }
      SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(window);
  }
  // SDL's video stays up: closing the display would unload the driver before the leak check
  // at exit could name it.
  if (old)
    setenv("DISPLAY", previous.c_str(), 1);
  else
    unsetenv("DISPLAY");
}

}  // namespace
#endif
