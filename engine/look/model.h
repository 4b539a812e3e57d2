#pragma once
// What an entity looks like: primitive parts with colours, and pose rules that move them from
// the entity's animation controller (state and parameters). Pure data, so scenes and templates
// carry their looks headless too; the window's renderer draws every active Model.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/look/mat4.h"
#include "engine/look/model_look.h"

namespace engine {

class AnimController;

// A part as it is drawn this frame. Capsules come out as a cylinder and two spheres.
struct PosedPart {
  Shape shape = Shape::Box;  // never Capsule
  Mat4 transform;            // unit shape to the entity's local space
  Color color;
  float glow = 0;
};

// Copies of a model share its parts and rules until one of them is edited (see ModelLook), so
// copying a template costs a pointer, not its look; each copy keeps its own fades and shade.
class Model : public ComponentOf<Model> {
 public:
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

  const std::vector<ModelPart>& parts() const;
  const std::vector<PoseRule>& rules() const;
  // For edits beyond the builders above: the lists of this model alone (a shared look is
  // copied first). Write through what these and the builders return before the model is next
  // copied: a copy shares what is there.
  std::vector<ModelPart>& edit_parts() { return edit().parts; }
  std::vector<PoseRule>& edit_rules() { return edit().rules; }
  // True if this model and `other` draw from the very same parts and rules.
  bool shares_look_with(const Model& other) const { return look_ && look_ == other.look_; }

  // Appends the parts as posed now to `out`. `clock` is game time (swings and spins follow it,
  // offset per entity so a crowd does not move in step); `dt` advances the rules' fades. Uses
  // the animation controller on the entity or its nearest ancestor, if any. Parts linked to an
  // inactive or zero-scaled entity are left out; unknown part names in rules are ignored.
  void pose(float clock, float dt, std::vector<PosedPart>& out);

 private:
  ModelPart& add(Shape shape, Vec3 center, Vec3 size, Color color);
  ModelLook& edit();
  float target_weight(const PoseRule& r, const AnimController* anim) const;
  bool gone(const std::string& path) const;
  Mat4 rule_delta(const PoseRule& r, float weight, float clock, Vec3 pivot) const;

  std::shared_ptr<ModelLook> look_;  // null until the first part or rule
  std::vector<float> weights_;       // each rule's current fade, 0..1
};

}  // namespace engine
