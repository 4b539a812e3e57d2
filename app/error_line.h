#pragma once
// The one line a failed start prints on stderr.
#include <ostream>
#include <string>

namespace app {

// Writes "zombierun: <message>" as exactly one line, whatever line breaks `message` holds.
inline void print_error(std::ostream& err, std::string message) {
  for (char& c : message)
    if (c == '\n' || c == '\r') c = ' ';
  err << "zombierun: " << message << '\n';
}

}  // namespace app
