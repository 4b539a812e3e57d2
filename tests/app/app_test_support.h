#pragma once
// Helpers for the app's tests. The scratch folder and file helpers are the store tests' own.
#include <sstream>
#include <string>
#include <vector>

#include "../engine/store/store_test_support.h"

namespace app::testing {

using ScratchDir = engine::testing::TempDir;
using engine::testing::read_bytes;
using engine::testing::write_bytes;

inline std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

}  // namespace app::testing
