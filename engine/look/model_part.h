#pragma once
// One primitive piece of a model: a box, sphere, capsule, cylinder or cone with a colour, placed
// in its entity's local space. The setters return the part so a look reads as one line per part.
#include <optional>
#include <string>

#include "engine/math/quat.h"

namespace engine {

enum class Shape { Box, Sphere, Capsule, Cylinder, Cone };

struct ModelPart {
  std::string name;  // for pose rules and child parts; "" if nothing refers to it
  Shape shape = Shape::Box;
  Vec3 position;  // centre, in the entity's local space
  Quat rotation;
  // Full extents along the part's own axes: box sides; for the round shapes the diameter in X
  // and Z and the height along Y (a capsule's height includes its caps).
  Vec3 size = Vec3::one();
  Color color;
  float glow = 0;             // 0: lit by the scene's light; 1: shines by itself at full colour
  std::optional<Vec3> pivot;  // the joint that pose rules turn the part about (default: centre)
  std::string parent;         // an earlier part whose posed motion this one follows
  std::string link;           // an entity path below the model's entity: hidden while that
                              // entity is inactive, scaled by its local scale (0: gone)

  ModelPart& named(std::string n) {
    name = std::move(n);
    return *this;
  }
  ModelPart& turned(Vec3 euler_degrees) {
    rotation = Quat::euler(euler_degrees);
    return *this;
  }
  ModelPart& glowing(float g) {
    glow = g;
    return *this;
  }
  ModelPart& pivot_at(Vec3 p) {
    pivot = p;
    return *this;
  }
  ModelPart& child_of(std::string part) {
    parent = std::move(part);
    return *this;
  }
  ModelPart& linked_to(std::string entity_path) {
    link = std::move(entity_path);
    return *this;
  }
};

}  // namespace engine
