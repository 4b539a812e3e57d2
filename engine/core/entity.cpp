/*
 * World transform and active state are derived lazily from the parent chain. A setter writes the
 * local value, clears the matching cache bits down the subtree and notes a change with the scene;
 * the next getter recomputes through its parent. Reparenting and activation also tell the scene,
 * which looks again at waiting components or abandons routines.
 */
#include "engine/core/entity.h"

#include <algorithm>
#include <cassert>

#include "engine/core/scene.h"

namespace engine {

Entity::Entity(Scene& scene, std::string entity_name)
    : name(std::move(entity_name)), scene_(&scene), id_(EntityPool::add(this)) {}

Entity::~Entity() {
  // This body runs before the members are destroyed, so handles to this entity already read empty
  // while its components are deleted.
  EntityPool::remove(id_);
}

void Entity::cache_active() const {
  // The parent first, so that the cache rule holds (see forget_cached).
  const bool parent_active = parent_ ? parent_->active_in_hierarchy() : true;
  active_in_hierarchy_ = parent_active && active_;
  cached_ |= kActiveCached;
}

// Both use the same sums, in the same order, as walking up the chain on every call did, and ask
// the parent first, as in cache_active.
void Entity::cache_position() const {
  if (parent_) {
    // Called only to fill the parent's cache: transform_point walks the chain itself and would
    // leave it empty, breaking the rule that lets forgetting stop early.
    parent_->position();
    world_position_ = parent_->transform_point(local_position_);
  } else {
    world_position_ = local_position_;
  }
  cached_ |= kPositionCached;
}

void Entity::cache_frame() const {
  if (parent_) {
    world_rotation_ = (parent_->rotation() * local_rotation_).normalized();
    // Reading the parent's field directly is valid because rotation() just above filled its scale
    // too.
    world_scale_ = engine::scale(parent_->world_scale_, local_scale_);
  } else {
    world_rotation_ = local_rotation_;
    world_scale_ = local_scale_;
  }
  cached_ |= kFrameCached;
}

void Entity::forget_cached_below(std::uint8_t what) {
  cached_ &= static_cast<std::uint8_t>(~what);
  for (Entity* child : children_) child->forget_cached(what);
}

void Entity::set_active(bool active) {
  if (active_ == active) return;
  active_ = active;
  forget_cached(kActiveCached);
  note_change(kHierarchyChanged);
  if (active)
    scene_->entity_may_have_woken();
  else
    scene_->entity_deactivated();
}

Entity& Entity::root() {
  Entity* e = this;
  while (e->parent_) e = e->parent_;
  return *e;
}

const Entity& Entity::root() const {
  return const_cast<Entity*>(this)->root();
}

void Entity::set_parent(Entity* parent) {
  if (parent_ == parent) return;
  assert((!parent || &parent->scene() == scene_) && "set_parent: the parent is in another scene");
  assert((!parent || !contains(*parent)) && "set_parent: the entity would be its own ancestor");
  // Read before the link changes, since the last check needs the old state.
  const bool was_active = active_in_hierarchy();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  forget_cached(kAllCached);
  note_change(kHierarchyChanged);
  if (scene_->runs()) scene_->parents_changed_ = true;
  scene_->entity_may_have_woken();
  // Moving under an inactive parent deactivates this subtree as surely as set_active(false).
  if (was_active && !active_in_hierarchy()) scene_->entity_deactivated();
}

Entity& Entity::create_child(std::string child_name) {
  return scene_->create(std::move(child_name), this);
}

Entity* Entity::find(std::string_view path) const {
  std::string_view head = path.substr(0, path.find('/'));
  std::string_view rest = head.size() < path.size() ? path.substr(head.size() + 1) : "";
  for (Entity* child : children_) {
    if (child->name != head) continue;
    if (rest.empty()) return child;
    // A miss moves on to later siblings of the same name, so "gun/muzzle" is found even if only
    // the second "gun" has a muzzle.
    if (Entity* e = child->find(rest)) return e;
  }
  return nullptr;
}

bool Entity::contains(const Entity& other) const {
  for (const Entity* e = &other; e; e = e->parent_)
    if (e == this) return true;
  return false;
}

void Entity::rotate_local(Vec3 axis, float degrees) {
  set_local_rotation(local_rotation_ * Quat::axis_angle(axis, degrees));
}

void Entity::set_position(Vec3 world) {
  local_position_ = parent_ ? parent_->inverse_transform_point(world) : world;
  transform_written(kPositionCached);
}

void Entity::set_rotation(Quat world) {
  // World is parent times local, so local is the parent's inverse times world; for a unit
  // quaternion the conjugate is that inverse.
  set_local_rotation(parent_ ? parent_->rotation().conjugate() * world : world);
}

Vec3 Entity::transform_point(Vec3 local) const {
  // Scale, then rotate, then translate, once per level: unrotated, with scale 2 and position
  // (5,0,0), local (1,0,0) becomes (7,0,0).
  Vec3 p = local_position_ + local_rotation_ * engine::scale(local, local_scale_);
  return parent_ ? parent_->transform_point(p) : p;
}

Vec3 Entity::inverse_transform_point(Vec3 world) const {
  Vec3 p = parent_ ? parent_->inverse_transform_point(world) : world;
  Vec3 v = local_rotation_.conjugate() * (p - local_position_);
  // An axis scaled to zero cannot be inverted, so it yields 0 instead of dividing by zero.
  auto inv = [](float s) { return s != 0 ? 1.0f / s : 0.0f; };
  return {v.x * inv(local_scale_.x), v.y * inv(local_scale_.y), v.z * inv(local_scale_.z)};
}

void Entity::log_change(std::uint8_t what) {
  // Template entities never take part in a running frame, so nobody asks about them.
  if (!scene_->runs()) return;
  // Queued only on the first noted bit, so the entity is listed once until take_changed() zeroes
  // changes_; the test must precede the write.
  if (changes_ == 0) scene_->entity_changed(*this);
  changes_ |= what;
}

void Entity::attach(std::unique_ptr<Component> c) {
  c->entity_ = this;
  c->index_ = static_cast<std::uint32_t>(components_.size());
  Component* raw = c.get();
  components_.push_back(std::move(c));
  scene_->component_added(raw);
}

}  // namespace engine
