# The web build (emcmake cmake ...): the same engine, game and content compiled to WebAssembly,
# drawing with WebGL 2 in a page. scripts/build-web runs it; scripts/install-web-deps builds the
# libraries it links, from Debian's sources, into ZR_WEB_DEPS.
set(ZR_WEB_DEPS "${CMAKE_SOURCE_DIR}/build/web-deps/prefix"
    CACHE PATH "SDL2, Bullet and SQLite built for the web (scripts/install-web-deps)")
set(ZR_WEB_PAGE_DIR "${CMAKE_BINARY_DIR}/page"
    CACHE PATH "Where the page goes: index.html, the program and its data")
if(NOT EXISTS "${ZR_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "no web libraries in ${ZR_WEB_DEPS}: run scripts/install-web-deps first")
endif()

# The desktop's allocator, benchmarks and test programs stay on the desktop.
set(ZR_JEMALLOC OFF CACHE BOOL "" FORCE)
set(ZR_BENCH OFF CACHE BOOL "" FORCE)
set(ZR_SANITIZE OFF CACHE BOOL "" FORCE)
set(ZR_WINDOW ON CACHE BOOL "" FORCE)

list(APPEND CMAKE_FIND_ROOT_PATH "${ZR_WEB_DEPS}")
list(APPEND CMAKE_PREFIX_PATH "${ZR_WEB_DEPS}")
# Ours, built from Debian's source, not Emscripten's own port of SDL2.
set(SDL2_DIR "${ZR_WEB_DEPS}/lib/cmake/SDL2" CACHE PATH "" FORCE)

# What the web's C++ library lacks of C++20 (engine/compat/web), and the renderer's OpenGL
# from OpenGL ES 3.0.
include_directories(BEFORE "${CMAKE_SOURCE_DIR}/engine/compat/web")
add_compile_definitions(ZR_GLES=1)

# Header-only libraries come from Debian's packages on this machine, as on the desktop; only
# their own folders are put on the include path, since the machine's C library is not the
# page's.
set(zr_web_headers "${CMAKE_BINARY_DIR}/web-headers")
file(MAKE_DIRECTORY "${zr_web_headers}")
foreach(dir CLI nlohmann stb)
  if(NOT EXISTS "/usr/include/${dir}")
    message(FATAL_ERROR "/usr/include/${dir} is missing: run scripts/install-deps")
  endif()
  file(CREATE_LINK "/usr/include/${dir}" "${zr_web_headers}/${dir}" SYMBOLIC)
endforeach()
foreach(pkg CLI11 nlohmann_json)
  file(CONFIGURE OUTPUT "${zr_web_headers}/cmake/${pkg}Config.cmake" CONTENT "")
  set(${pkg}_DIR "${zr_web_headers}/cmake" CACHE PATH "" FORCE)
endforeach()
add_library(CLI11::CLI11 INTERFACE IMPORTED GLOBAL)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE "${zr_web_headers}")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE "${zr_web_headers}")
# Debian's libstb is a desktop library; the web compiles the two parts the renderer uses from
# the same headers.
file(CONFIGURE OUTPUT "${zr_web_headers}/stb.c" @ONLY
     CONTENT "#define STB_TRUETYPE_IMPLEMENTATION\n#include <stb_truetype.h>\n#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <stb_image_write.h>\n")
enable_language(C)
add_library(zr_web_stb STATIC "${zr_web_headers}/stb.c")
target_include_directories(zr_web_stb SYSTEM PUBLIC "${zr_web_headers}/stb")
target_compile_options(zr_web_stb PRIVATE -w)

# Desktop sources the web replaces with its own beside them (engine/platform/web_*,
# engine/store/web_*): the window and its frame loop, the sound's output, ALSA's reports, and
# the store's writer thread.
set(ZR_DESKTOP_ONLY_SOURCES
    "${CMAKE_SOURCE_DIR}/engine/platform/alsa_reports.cpp"
    "${CMAKE_SOURCE_DIR}/engine/platform/sdl_audio_device.cpp"
    "${CMAKE_SOURCE_DIR}/engine/platform/sdl_locale.cpp"
    "${CMAKE_SOURCE_DIR}/engine/platform/sdl_window.cpp"
    "${CMAKE_SOURCE_DIR}/engine/platform/window_runner.cpp"
    "${CMAKE_SOURCE_DIR}/engine/store/store_writer.cpp")

# The page around the program: the hand-written index.html and its scripts, the licences of the libraries in
# it (the target web_page; the font is the program's own file, cmake/program_files.cmake). Called
# once the executable exists.
function(zr_web_page target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${ZR_WEB_PAGE_DIR}")
  # What SDL2's web audio calls from JavaScript, which Emscripten's own SDL2 would bring (in a
  # file: a shell would take their names' '$' for its own).
  set(js_funcs "${CMAKE_BINARY_DIR}/web-headers/js-library-functions.json")
  file(CONFIGURE OUTPUT "${js_funcs}" @ONLY
       CONTENT "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
  target_link_options(${target} PRIVATE
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web
    -sINVOKE_RUN=0 -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1
    "-sEXPORTED_RUNTIME_METHODS=[callMain,FS,addRunDependency,removeRunDependency,UTF8ToString]"
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${js_funcs}")
  set(page_files)
  foreach(file index.html progress-store.js one-game.js)
    add_custom_command(OUTPUT "${ZR_WEB_PAGE_DIR}/${file}"
      COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/web/${file}" "${ZR_WEB_PAGE_DIR}/"
      DEPENDS "${CMAKE_SOURCE_DIR}/web/${file}" VERBATIM)
    list(APPEND page_files "${ZR_WEB_PAGE_DIR}/${file}")
  endforeach()
  foreach(lib libsdl2 bullet sqlite3)
    set(licence "${ZR_WEB_PAGE_DIR}/licences/${lib}.txt")
    add_custom_command(OUTPUT "${licence}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${ZR_WEB_PAGE_DIR}/licences"
      COMMAND ${CMAKE_COMMAND} -E copy "${ZR_WEB_DEPS}/licences/${lib}.txt" "${licence}"
      DEPENDS "${ZR_WEB_DEPS}/licences/${lib}.txt" VERBATIM)
    list(APPEND page_files "${licence}")
  endforeach()
  add_custom_target(web_page ALL DEPENDS ${page_files})
  add_dependencies(web_page ${target})
endfunction()
