#pragma once
// Physics layers: up to 32 named layers, a collision matrix saying which pairs interact, and the
// layer set that ray casts use by default.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

using LayerMask = std::uint32_t;
constexpr LayerMask kAllLayers = 0xffffffffu;

namespace layer {
constexpr int kDefault = 0;
// Trigger volumes that must not stop ray casts made with the default mask live here.
constexpr int kIgnoreRaycast = 2;
}  // namespace layer

constexpr LayerMask layer_bit(int layer) {
  return 1u << layer;
}

class Layers {
 public:
  Layers();
  // Names layer `index` (0..31; others are ignored). Names let scene builders and tests speak
  // of layers by meaning.
  void set_name(int index, std::string name);
  // The index of the layer called `name`, or -1 (also for the empty name).
  int index_of(std::string_view name) const;
  // The name of layer `index` (0..31), "" if unnamed.
  const std::string& name(int index) const { return names_[index]; }
  // Whether colliders on layers `a` and `b` (0..31) interact (contacts and triggers). Symmetric.
  bool collides(int a, int b) const { return (matrix_[a] >> b) & 1u; }
  // The layers that layer `layer` (0..31) interacts with, as a mask.
  LayerMask collision_mask(int layer) const { return matrix_[layer]; }
  // Sets both directions at once; indices out of 0..31 are ignored.
  void set_collides(int a, int b, bool on);
  // Counts the changes to the matrix, so that the physics world can tell it must look again at
  // pairs it turned away.
  std::uint32_t version() const { return version_; }
  // Layers that ray casts see when the caller gives no mask: all but the ignore-ray layer.
  LayerMask default_ray_mask = kAllLayers & ~layer_bit(layer::kIgnoreRaycast);

 private:
  std::array<std::string, 32> names_;
  std::array<LayerMask, 32> matrix_;
  std::uint32_t version_ = 0;
};

}  // namespace engine
