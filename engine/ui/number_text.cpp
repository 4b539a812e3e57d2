#include "engine/ui/number_text.h"

#include <charconv>

namespace engine {

std::string int_text(int value) {
  return std::to_string(value);
}

std::string float_text(float value) {
  // Fixed notation keeps huge and tiny values readable on a label; the largest float needs
  // 39 digits and a sign, the smallest subnormal 47 places after the point.
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  if (ec != std::errc()) return "?";  // cannot happen with this buffer
  return std::string(buf, end);
}

}  // namespace engine
