/*
 * Swaps a path's folder for the executable's own, so "/usr/share/x/A.ttf" is looked for as "A.ttf"
 * beside the program.
 */
#include "engine/render/program_files.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

namespace engine {

std::string beside_program_or(const std::string& path) {
  char* base = SDL_GetBasePath();  // the executable's folder; "/" in a web page
  if (!base) return path;
  const std::filesystem::path candidate =
      std::filesystem::path(base) / std::filesystem::path(path).filename();
  SDL_free(base);
  // With an error code the lookup does not throw; a failure counts as no file.
  std::error_code ec;
  return std::filesystem::is_regular_file(candidate, ec) ? candidate.string() : path;
}

}  // namespace engine
