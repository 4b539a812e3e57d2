#pragma once
// What an entity looks like: primitive parts with colours, and pose rules that move them from
// the entity's animation controller (state and parameters). Pure data, so scenes and templates
// carry their looks headless too; the window's renderer draws every active Model.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/look/mat4.h"
#include "engine/look/model_part.h"
#include "engine/look/pose_rule.h"

namespace engine {

class AnimController;

// A part as it is drawn this frame. Capsules come out as a cylinder and two spheres.
struct PosedPart {
  Shape shape = Shape::Box;  // never Capsule
  Mat4 transform;            // unit shape to the entity's local space
  Color color;
  float glow = 0;
};

class Model : public ComponentOf<Model> {
 public:
  std::vector<ModelPart> parts;
  std::vector<PoseRule> rules;
  bool visible = true;
  // Copies of one template differ in shade by up to this fraction, so a crowd is not one colour
  // repeated; parts that glow keep theirs.
  float shade_variation = 0;

  // Adds a part centred at `center` (entity-local) and returns it for further settings.
  ModelPart& box(Vec3 center, Vec3 size, Color color);
  ModelPart& sphere(Vec3 center, float diameter, Color color);
  ModelPart& capsule(Vec3 center, float diameter, float height, Color color);
  ModelPart& cylinder(Vec3 center, float diameter, float height, Color color);
  ModelPart& cone(Vec3 center, float diameter, float height, Color color);
  // Adds pose rules; see PoseRule for the conditions that can be chained on.
  PoseRule& hold(std::string part, Vec3 turn, Vec3 move = {});
  PoseRule& swing(std::string part, Vec3 turn, float period);
  PoseRule& spin(std::string part, Vec3 degrees_per_second);

  // Appends the parts as posed now to `out`. `clock` is game time (swings and spins follow it,
  // offset per entity so a crowd does not move in step); `dt` advances the rules' fades. Uses
  // the animation controller on the entity or its nearest ancestor, if any. Parts linked to an
  // inactive or zero-scaled entity are left out; unknown part names in rules are ignored.
  void pose(float clock, float dt, std::vector<PosedPart>& out);

 private:
  ModelPart& add(Shape shape, Vec3 center, Vec3 size, Color color);
  void resolve();
  float target_weight(const PoseRule& r, const AnimController* anim) const;
  bool gone(const std::string& path) const;
  Mat4 rule_delta(const PoseRule& r, float weight, float clock, Vec3 pivot) const;

  // Derived from the authored lists; rebuilt when their sizes change.
  std::vector<int> rule_part_;    // rule -> part index, -1 whole model, -2 unknown
  std::vector<int> part_parent_;  // part -> earlier part index or -1
  std::size_t resolved_parts_ = 0, resolved_rules_ = 0;
  bool resolved_ = false;
  std::vector<float> weights_;  // each rule's current fade, 0..1
  std::vector<float> amounts_;  // scratch: each rule's signed strength this frame
  std::vector<Mat4> deltas_;    // scratch: each part's posed motion
  std::vector<char> moved_;     // scratch: whether that motion is more than none
};

}  // namespace engine
