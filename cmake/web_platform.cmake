# The web's front end: the same SDL2 input and sound and the same renderer as the desktop's, over
# SDL2 built for the web and WebGL 2; its window and frame loop are engine/platform/web_*.
find_package(SDL2 REQUIRED CONFIG)
if(TARGET SDL2::SDL2-static AND NOT TARGET SDL2::SDL2)
  add_library(SDL2::SDL2 ALIAS SDL2::SDL2-static)
endif()
zr_module(zr_window DIRS engine/render engine/platform DEPS zr_engine SDL2::SDL2 zr_web_stb)
target_compile_definitions(zr_window INTERFACE ZR_WINDOW_LIBRARY=1)
