#include "engine/core/entity.h"

#include <algorithm>
#include <cassert>

#include "engine/core/scene.h"

namespace engine {

Entity::Entity(Scene& scene, std::string entity_name)
    : name(std::move(entity_name)), scene_(&scene), id_(EntityPool::add(this)) {}

Entity::~Entity() {
  EntityPool::remove(id_);
}

bool Entity::active_in_hierarchy() const {
  for (const Entity* e = this; e; e = e->parent_)
    if (!e->active_) return false;
  return true;
}

void Entity::set_active(bool active) {
  if (active_ == active) return;
  active_ = active;
  note_change(kHierarchyChanged);
  if (!active) scene_->entity_deactivated();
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
  const bool was_active = active_in_hierarchy();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  note_change(kHierarchyChanged);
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

Vec3 Entity::position() const {
  return parent_ ? parent_->transform_point(local_position_) : local_position_;
}

Quat Entity::rotation() const {
  return parent_ ? (parent_->rotation() * local_rotation_).normalized() : local_rotation_;
}

Vec3 Entity::lossy_scale() const {
  return parent_ ? engine::scale(parent_->lossy_scale(), local_scale_) : local_scale_;
}

void Entity::set_position(Vec3 world) {
  local_position_ = parent_ ? parent_->inverse_transform_point(world) : world;
  note_change(kTransformChanged);
}

void Entity::set_rotation(Quat world) {
  set_local_rotation(parent_ ? parent_->rotation().conjugate() * world : world);
}

Vec3 Entity::transform_point(Vec3 local) const {
  Vec3 p = local_position_ + local_rotation_ * engine::scale(local, local_scale_);
  return parent_ ? parent_->transform_point(p) : p;
}

Vec3 Entity::inverse_transform_point(Vec3 world) const {
  Vec3 p = parent_ ? parent_->inverse_transform_point(world) : world;
  Vec3 v = local_rotation_.conjugate() * (p - local_position_);
  auto inv = [](float s) { return s != 0 ? 1.0f / s : 0.0f; };
  return {v.x * inv(local_scale_.x), v.y * inv(local_scale_.y), v.z * inv(local_scale_.z)};
}

void Entity::log_change(std::uint8_t what) {
  // Template entities never take part in a running frame, so nobody asks about them.
  if (!scene_->runs()) return;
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
