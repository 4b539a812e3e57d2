#pragma once
// Files the game reads at run time travel with the program: the build copies them beside the
// executable (and into the web page's own files), so that a player needs none of them where a
// Debian system keeps them.
#include <string>

namespace engine {

// The file named like `path` beside the running program when there is one, else `path`.
std::string beside_program_or(const std::string& path);

}  // namespace engine
