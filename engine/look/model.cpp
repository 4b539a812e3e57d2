/*
 * Holds a model's parts and pose rules and turns them into posed shapes each frame. The building
 * methods go through edit(), which gives the model a ModelLook of its own before changing it, so
 * models can share one until then. pose() works out each rule's strength from the entity, its
 * AnimController and the fade weights, turns the strengths into matrices through rule_delta(), and
 * appends the visible shapes. The entity's own world matrix is not applied here.
 */
#include "engine/look/model.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/anim_controller.h"
#include "engine/core/entity.h"

namespace engine {
namespace {

constexpr int kWholeModel = ModelLook::kWholeModel;

const std::vector<ModelPart> kNoParts;
const std::vector<PoseRule> kNoRules;

float clamp_unit(float v) {
  return std::clamp(v, -1.0f, 1.0f);
}

// A golden-ratio spread of entity slots over 0..1, different for each `salt`.
float entity_fraction(const Entity& e, float salt) {
  // Keeps only the fraction, so neighbouring slots land far apart: with salt 0, slot 1 gives about
  // 0.618 and slot 2 about 0.236.
  float f = static_cast<float>(e.id().index) * 0.6180339887f + salt;
  return f - std::floor(f);
}

}  // namespace

const std::vector<ModelPart>& Model::parts() const {
  return look_ ? look_->parts : kNoParts;
}
const std::vector<PoseRule>& Model::rules() const {
  return look_ ? look_->rules : kNoRules;
}

// Copies the look only if another owner shares it, so their models stay unchanged. The resolved
// indices are dropped because the caller may add or change parts and rules.
ModelLook& Model::edit() {
  if (!look_)
    look_ = std::make_shared<ModelLook>();
  else if (look_.use_count() > 1)
    look_ = std::make_shared<ModelLook>(*look_);
  look_->resolved = {};
  return *look_;
}

// The reference points into a vector, so adding another part can leave it dangling; finish setting
// up one part before adding the next.
ModelPart& Model::add(Shape shape, Vec3 center, Vec3 size, Color color) {
  ModelPart& p = edit().parts.emplace_back();
  p.shape = shape;
  p.position = center;
  p.size = size;
  p.color = color;
  return p;
}

ModelPart& Model::box(Vec3 center, Vec3 size, Color color) {
  return add(Shape::Box, center, size, color);
}
ModelPart& Model::sphere(Vec3 center, float diameter, Color color) {
  return add(Shape::Sphere, center, {diameter, diameter, diameter}, color);
}
// The height includes both round ends, as pose() takes the caps out of it.
ModelPart& Model::capsule(Vec3 center, float diameter, float height, Color color) {
  return add(Shape::Capsule, center, {diameter, height, diameter}, color);
}
ModelPart& Model::cylinder(Vec3 center, float diameter, float height, Color color) {
  return add(Shape::Cylinder, center, {diameter, height, diameter}, color);
}
ModelPart& Model::cone(Vec3 center, float diameter, float height, Color color) {
  return add(Shape::Cone, center, {diameter, height, diameter}, color);
}

PoseRule& Model::hold(std::string part, Vec3 turn, Vec3 move) {
  PoseRule& r = edit().rules.emplace_back();
  r.part = std::move(part);
  r.turn = turn;
  r.move = move;
  return r;
}

PoseRule& Model::swing(std::string part, Vec3 turn, float period) {
  PoseRule& r = hold(std::move(part), turn);
  r.motion = PoseRule::Motion::Swing;
  r.period = period;
  return r;
}

// turn holds a rate here, not an angle: rule_delta() multiplies it by the clock.
PoseRule& Model::spin(std::string part, Vec3 degrees_per_second) {
  PoseRule& r = hold(std::move(part), degrees_per_second);
  r.motion = PoseRule::Motion::Spin;
  return r;
}

// A path that finds nothing counts as not gone. Only the entity's own active flag and local scale
// matter, not those of its parents.
bool Model::gone(const std::string& path) const {
  const Entity* e = entity().find(path);
  if (!e) return false;
  Vec3 s = e->local_scale();
  return !e->active_self() || s.x == 0 || s.y == 0 || s.z == 0;
}

// All of a rule's conditions must hold together. Without a controller, a rule that names a state,
// bool or float parameter stays off, while one without them is fully on.
float Model::target_weight(const PoseRule& r, const AnimController* anim) const {
  if (!r.gone.empty() && !gone(r.gone)) return 0;
  bool conditional = !r.state.empty() || !r.bool_true.empty() || !r.bool_false.empty();
  if (!anim) return conditional || !r.float_param.empty() ? 0.0f : 1.0f;
  if (!r.state.empty() && anim->state() != r.state) return 0;
  if (!r.bool_true.empty() && !anim->get_bool(r.bool_true)) return 0;
  if (!r.bool_false.empty() && anim->get_bool(r.bool_false)) return 0;
  return 1;
}

Mat4 Model::rule_delta(const PoseRule& r, float weight, float clock, Vec3 pivot) const {
  float amount = weight;
  if (r.motion == PoseRule::Motion::Swing && r.period > 0)
    amount *= std::sin(2.0f * std::numbers::pi_v<float> * (clock / r.period + r.phase));
  else if (r.motion == PoseRule::Motion::Spin)
    amount *= std::fmod(clock, 3600.0f);  // degrees per second, wrapped well before precision goes
  // Swing has scaled the amount by a sine, so with period 2 and phase 0 a clock of 0.5 gives the
  // full turn, and 1.5 the full turn the other way.
  Quat turn = Quat::euler(r.turn * amount);
  // Read from the right: bring the pivot to the origin, turn, then put it back with the move
  // added.
  return Mat4::translation(pivot + r.move * amount) * Mat4::rotation(turn) *
         Mat4::translation(-pivot);
}

void Model::pose(float clock, float dt, std::vector<PosedPart>& out) {
  // Fades stand still while the model is hidden, as the weights are not stepped.
  if (!visible || !look_) return;
  const std::vector<ModelPart>& parts = look_->parts;
  const std::vector<PoseRule>& rules = look_->rules;
  const ModelLook::Resolved& resolved = look_->resolve();
  const std::vector<int>& rule_part = resolved.rule_part;
  const std::vector<int>& part_parent = resolved.part_parent;
  const Entity& e = entity();
  const AnimController* anim = e.get_in_parent<AnimController>();
  // Each copy keeps its own step and shade.
  clock += entity_fraction(e, 0) * 10.0f;
  float shade = 1 + shade_variation * (entity_fraction(e, 0.37f) * 2 - 1);

  // Fades: a model seen for the first time starts in its current pose.
  bool first = weights_.size() != rules.size();
  // Adding a rule later changes the count too, so every fade then jumps to its target.
  if (first) weights_.assign(rules.size(), 0.0f);
  // Scratch for this call only: kept between calls, so a frame allocates nothing, but not per
  // model, so a road of kept chunks does not hold a matrix for every part it has.
  struct Scratch {
    std::vector<float> amounts;  // each rule's signed strength this frame
    std::vector<Mat4> deltas;    // each part's posed motion
    std::vector<char> moved;     // whether that motion is more than none
  };
  // One set per thread, so models posed on different threads do not share it. The assign() calls
  // below reset the contents but keep the memory.
  thread_local Scratch scratch;
  std::vector<float>& amounts = scratch.amounts;
  std::vector<Mat4>& deltas = scratch.deltas;
  std::vector<char>& moved_parts = scratch.moved;
  amounts.assign(rules.size(), 0.0f);
  for (std::size_t i = 0; i < rules.size(); ++i) {
    const PoseRule& r = rules[i];
    float target = target_weight(r, anim);
    float& w = weights_[i];
    // A blend of zero or less switches at once and never reaches the division.
    if (first || r.blend <= 0) {
      w = target;
    } else {
      float step = dt / r.blend;
      // The weight moves at a steady rate and stops at its target: with blend 0.5 and dt 0.1 it
      // changes by 0.2 a frame, so a full fade takes about five frames.
      w = target > w ? std::min(target, w + step) : std::max(target, w - step);
    }
    float scale = 1;
    if (!r.float_param.empty())
      scale = anim ? clamp_unit(anim->get_float(r.float_param) * r.float_scale) : 0.0f;
    // The parameter acts after the fade and keeps its sign, so a negative value turns the part the
    // other way.
    amounts[i] = w * scale;
  }

  // Most parts of most models (roads, houses) never move: they skip the matrix products.
  Mat4 root;
  bool root_moved = false;
  for (std::size_t i = 0; i < rules.size(); ++i)
    if (rule_part[i] == kWholeModel && amounts[i] != 0) {
      // Whole-model rules turn about the model's origin unless they name a pivot; a later rule
      // acts inside the earlier ones.
      root = root * rule_delta(rules[i], amounts[i], clock, rules[i].pivot.value_or(Vec3{}));
      root_moved = true;
    }
  moved_parts.assign(parts.size(), 0);

  deltas.assign(parts.size(), Mat4{});
  for (std::size_t p = 0; p < parts.size(); ++p) {
    const ModelPart& part = parts[p];
    const int parent = part_parent[p];
    // A parent has to come before its children in the list, because its delta must be final by
    // now.
    Mat4 d = parent >= 0 ? deltas[parent] : Mat4{};
    bool moved = parent >= 0 && moved_parts[parent];
    float glow = part.glow;
    for (std::size_t i = 0; i < rules.size(); ++i) {
      if (rule_part[i] != static_cast<int>(p) || amounts[i] == 0) continue;
      moved = true;
      const PoseRule& r = rules[i];
      d = d *
          rule_delta(r, amounts[i], clock, r.pivot.value_or(part.pivot.value_or(part.position)));
      // A swing's glow pulses between 0 and 1 in step with the sine, whereas its motion runs from
      // -1 to 1.
      float pulse = 1;
      if (r.motion == PoseRule::Motion::Swing && r.period > 0)
        pulse =
            0.5f + 0.5f * std::sin(2.0f * std::numbers::pi_v<float> * (clock / r.period + r.phase));
      glow += r.glow * std::fabs(amounts[i]) * pulse;
    }
    // Stored before the checks below can skip the part, so a hidden part still carries its
    // children along.
    deltas[p] = d;
    moved_parts[p] = moved;

    Vec3 size = part.size;
    if (!part.link.empty()) {
      if (const Entity* linked = e.find(part.link)) {
        if (!linked->active_in_hierarchy()) continue;
        // Only the linked entity's local scale is used, not its place. If the path finds nothing,
        // the part keeps its own size.
        size = scale(size, linked->local_scale());
      }
    }
    if (size.x == 0 || size.y == 0 || size.z == 0) continue;

    // The root motion goes on here and not into deltas, or child parts would get it once more
    // through each parent.
    const Mat4 placed = root_moved ? (moved ? root * d : root) : d;
    Color color = part.color;
    // Looks at the part's own glow, so a part that glows only through a rule is still shaded.
    if (part.glow <= 0) color = {color.r * shade, color.g * shade, color.b * shade, color.a};
    if (part.shape != Shape::Capsule) {
      out.push_back(
          {part.shape, placed * Mat4::trs(part.position, part.rotation, size), color, glow});
      continue;
    }
    // A capsule is a cylinder between two caps, so stretching its height keeps the caps round.
    float cap = std::min({size.x, size.z, size.y});
    // Width 0.4 and height 1.8 give caps of 0.4 and a body of 1.4, with the caps centred at ±0.7
    // and reaching ±0.9. If the height is no more than the width, the body is 0 and only the
    // flattened caps are drawn, both at the centre.
    float body = size.y - cap;
    // Leaves the size out, since cylinder and caps are each scaled differently within this frame.
    Mat4 frame = placed * Mat4::trs(part.position, part.rotation, Vec3::one());
    if (body > 0)
      out.push_back({Shape::Cylinder, frame * Mat4::scaling({size.x, body, size.z}), color, glow});
    for (float end : {-0.5f, 0.5f})
      out.push_back({Shape::Sphere,
                     frame * Mat4::trs({0, end * body, 0}, {}, {size.x, cap, size.z}), color,
                     glow});
  }
}

}  // namespace engine
