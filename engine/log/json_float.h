#pragma once
// 32-bit floats for JSON output in their shortest decimal form. nlohmann/json keeps numbers as
// doubles, so a float stored as is prints every digit of its double widening (-2114.60009765625);
// stored as the double nearest to the float's shortest decimal it prints as that decimal (-2114.6).
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

namespace engine {

// The JSON number that prints as the shortest decimal which reads back as `value`; null for an
// infinity or NaN, which JSON cannot hold.
inline nlohmann::json json_float(float value) {
  if (!std::isfinite(value)) return nullptr;
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  double shortest = value;
  std::from_chars(text, written.ptr, shortest);
  return shortest;
}

}  // namespace engine
