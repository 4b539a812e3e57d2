#pragma once
// Numbers as labels show them.
#include <string>

namespace engine {

// Plain decimal: "-3", "1500"; no grouping, no plus sign.
std::string int_text(int value);
// The shortest decimal that reads back as the same 32-bit float, never with an exponent:
// 100 -> "100", 97.5 -> "97.5", 0.1 -> "0.1", 1e-7 -> "0.0000001". A huge value
// needs all its integer digits anyway, so it shows the float's exact ones: 1e20 ->
// "100000002004087734272".
// Negative zero keeps its sign ("-0"); NaN and infinities read "nan", "inf", "-inf".
std::string float_text(float value);

}  // namespace engine
