/*
 * Starts with every pair of layers colliding, and writes each later change into both rows of the
 * matrix so that lookups agree from either side.
 */
#include "engine/physics/layers.h"

namespace engine {

namespace {
bool valid(int index) {
  return index >= 0 && index < 32;
}
}  // namespace

Layers::Layers() {
  matrix_.fill(kAllLayers);
  names_[layer::kDefault] = "Default";
  names_[layer::kIgnoreRaycast] = "Ignore Raycast";
}

void Layers::set_name(int index, std::string name) {
  if (valid(index)) names_[index] = std::move(name);
}

int Layers::index_of(std::string_view name) const {
  if (name.empty()) return -1;
  for (int i = 0; i < 32; ++i)
    if (names_[i] == name) return i;
  return -1;
}

void Layers::set_collides(int a, int b, bool on) {
  // The range checks come first because collides() indexes and shifts unchecked. A call that
  // changes nothing leaves version_ alone.
  if (!valid(a) || !valid(b) || collides(a, b) == on) return;
  ++version_;
  if (on) {
    matrix_[a] |= layer_bit(b);
    matrix_[b] |= layer_bit(a);
  } else {
    matrix_[a] &= ~layer_bit(b);
    matrix_[b] &= ~layer_bit(a);
  }
}

}  // namespace engine
