#include "engine/core/scene.h"

#include <algorithm>
#include <functional>
#include <typeinfo>

#include "engine/core/engine.h"

namespace engine {

namespace {

std::size_t subtree_size(const Entity& e) {
  std::size_t n = 1;
  for (const Entity* child : e.children()) n += subtree_size(*child);
  return n;
}

}  // namespace

Scene::Scene(Engine& engine, bool runs)
    : engine_(engine), runs_(runs), calls_(engine.time()), routines_(engine.time()) {}

Scene::~Scene() {
  // Routines and calls point into components, so they go first (and again after the goodbyes,
  // which may start more); systems (physics) go last, after every component has said goodbye.
  routines_.clear();
  calls_.clear();
  // By index: an on_destroy may copy a template, which adds to the list.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    c->destroyed_ = true;
    c->on_destroy();
  }
  routines_.clear();
  calls_.clear();
  components_.clear();
  ticking_.clear();
  lists_by_class_.clear();
  by_type_.clear();
  entities_.clear();
  systems_.clear();
}

Entity& Scene::create(std::string name, Entity* parent) {
  auto e = std::unique_ptr<Entity>(new Entity(*this, std::move(name)));
  e->scene_index_ = entities_.size();
  Entity& ref = *e;
  entities_.push_back(std::move(e));
  if (parent) ref.set_parent(parent);
  return ref;
}

Entity& Scene::instantiate(const Entity& templ, Vec3 position, Quat rotation) {
  const std::size_t first_load = to_load_.size();
  const std::size_t size = subtree_size(templ);
  // First the tree of entities, so that every handle into the template has somewhere to go...
  detail::RemapTable remap;
  remap.reserve(size);
  std::vector<std::pair<const Entity*, Entity*>> pairs;
  pairs.reserve(size);
  auto copy_tree = [&](auto& self, const Entity& src, Entity* parent) -> Entity& {
    Entity& dst = create(src.name, parent);
    dst.tag = src.tag;
    dst.layer_ = src.layer_;
    dst.active_ = src.active_;
    dst.local_position_ = src.local_position_;
    dst.local_rotation_ = src.local_rotation_;
    dst.local_scale_ = src.local_scale_;
    dst.forget_cached(Entity::kAllCached);
    dst.children_.reserve(src.children_.size());
    remap.add(src.id(), dst.id());
    pairs.emplace_back(&src, &dst);
    for (Entity* child : src.children_) self(self, *child, &dst);
    return dst;
  };
  Entity& root = copy_tree(copy_tree, templ, nullptr);
  root.local_position_ = position;
  root.local_rotation_ = rotation.normalized();
  root.forget_cached(Entity::kAllCached);

  // ...then the components, with handles remapped as they are copied.
  remap.seal();
  detail::active_remap() = &remap;
  for (auto [src, dst] : pairs) {
    dst->components_.reserve(src->components_.size());
    for (auto& c : src->components_) dst->attach(c->clone());
  }
  detail::active_remap() = nullptr;

  // Only the copy loads now: components a builder made before it may still await their fields.
  load_from(first_load);
  return root;
}

void Scene::destroy(Entity& e, float delay) {
  if (&e.scene() != this || !runs_) return;
  // NaN counts as 0, like a negative delay, rather than as never.
  double due = engine_.time().now + (delay > 0 ? delay : 0.0f);
  auto [it, fresh] = to_destroy_.try_emplace(e.id().index, e.id(), due);
  if (!fresh) {
    if (it->second.first == e.id())
      it->second.second = std::min(it->second.second, due);
    else
      it->second = {e.id(), due};  // a stale request for a dead entity in the same slot
  }
}

float Scene::fixed_step_fraction() const {
  // The step's tolerance can leave the remainder a hair below zero.
  return std::clamp(static_cast<float>(fixed_accumulator_ / kFixedStep), 0.0f, 1.0f);
}

bool Scene::destroy_pending(const Entity& e) const {
  auto it = to_destroy_.find(e.id().index);
  return it != to_destroy_.end() && it->second.first == e.id();
}

bool Scene::removal_due(const Entity& e) const {
  const Time& time = engine_.time();
  for (const Entity* x = &e; x; x = x->parent()) {
    auto it = to_destroy_.find(x->id().index);
    if (it != to_destroy_.end() && it->second.first == x->id() && time.reached(it->second.second))
      return true;
  }
  return false;
}

std::vector<Entity*> Scene::roots() const {
  std::vector<Entity*> out;
  for (auto& e : entities_)
    if (!e->parent()) out.push_back(e.get());
  return out;
}

Entity* Scene::find(std::string_view path) const {
  std::string_view head = path.substr(0, path.find('/'));
  for (auto& e : entities_) {
    if (e->parent() || e->name != head) continue;
    if (head.size() == path.size()) return e.get();
    if (Entity* found = e->find(path.substr(head.size() + 1))) return found;
  }
  return nullptr;
}

const Scene::TypeList& Scene::type_list(std::type_index type, Cast cast) const {
  auto [it, fresh] = by_type_.try_emplace(type, TypeIndex{cast, {}});
  if (fresh) {
    lists_by_class_.clear();  // every class may belong in the new list
    for (Component* c : components_)
      if (void* p = cast(c)) it->second.list.emplace_back(c, p);
  }
  return it->second.list;
}

void Scene::component_added(Component* c) {
  if (!runs_) return;
  components_.push_back(c);
  if (c->has_frame_tick()) ticking_.push_back(c);
  to_load_.push_back(c);
  const std::size_t number = c->class_number();
  if (number >= lists_by_class_.size()) lists_by_class_.resize(number + 1);
  ClassLists& lists = lists_by_class_[number];
  if (!lists.known) {
    lists.known = true;
    for (auto& [type, index] : by_type_)
      if (void* p = index.cast(c))
        lists.entries.push_back({&index, static_cast<char*>(p) - reinterpret_cast<char*>(c)});
  }
  for (const ListEntry& entry : lists.entries)
    entry.index->list.emplace_back(c, reinterpret_cast<char*>(c) + entry.offset);
}

void Scene::entity_changed(const Entity& e) {
  // Without a physics world nobody takes the changes; forget the dead now and then so that the
  // list stays as short as the scene.
  if (changed_.size() >= 2 * entities_.size() + 64)
    std::erase_if(changed_, [](EntityId id) { return EntityPool::find(id) == nullptr; });
  changed_.push_back(e.id());
}

void Scene::flush_loads() {
  load_from(0);
}

void Scene::load_from(std::size_t first) {
  // on_load may add components (or copy templates); those are loaded in the same flush. A copy
  // made meanwhile loads its own part of the list and takes it off again, so `first` holds.
  for (std::size_t i = first; i < to_load_.size(); ++i) {
    Component* c = to_load_[i];
    if (c->destroyed_ || c->loaded_) continue;
    c->loaded_ = true;
    to_start_.push_back(c);
    c->on_load();
  }
  // (An on_load that flushed the whole list itself has left less than `first`.)
  to_load_.erase(to_load_.begin() + static_cast<std::ptrdiff_t>(std::min(first, to_load_.size())),
                 to_load_.end());
}

void Scene::entity_deactivated() {
  routines_.abandon_inactive();
}

void Scene::start_pending() {
  flush_loads();
  // Components copied by an on_start are started in the same pass, before physics reaches them.
  // Those on inactive entities keep waiting, packed to the front of the list in place: a scene
  // holds many of them (hidden panels, spare parts), and this runs twice a frame.
  std::size_t waiting = woken_ ? 0 : waiting_known_;
  woken_ = false;
  for (std::size_t i = waiting; i < to_start_.size(); ++i) {
    Component* c = to_start_[i];
    if (c->destroyed_ || c->started_) continue;
    if (!c->entity().active_in_hierarchy()) {
      to_start_[waiting++] = c;
      continue;
    }
    c->started_ = true;
    c->on_start();
    flush_loads();
  }
  to_start_.resize(waiting);
  waiting_known_ = waiting;
}

void Scene::tick() {
  // Components added during the ticks have not started, so they are skipped this frame.
  const std::size_t n = ticking_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = ticking_[i];
    if (c->started_ && !c->destroyed_ && c->entity().active_in_hierarchy()) c->update();
  }
}

void Scene::run_frame(float dt) {
  start_pending();           // 2
  fixed_accumulator_ += dt;  // 3
  // A hair of tolerance so that frames of exactly 0.02 s give exactly one step each.
  while (fixed_accumulator_ >= kFixedStep - 1e-7) {
    fixed_accumulator_ -= kFixedStep;
    for (auto& s : systems_) s->fixed_step(kFixedStep);
    flush_loads();
  }
  start_pending();                          // 4
  for (auto& s : systems_) s->ui_events();  // 5
  flush_loads();
  for (auto& s : systems_) s->service_events();  // 5b
  flush_loads();
  tick();  // 6
  flush_loads();
  calls_.run_due();  // 7
  flush_loads();
  routines_.run_due();  // 8
  flush_loads();
  for (auto& s : systems_) s->animate(dt);  // 9
  flush_loads();
  destroy_due();                            // 10
  for (auto& s : systems_) s->frame_end();  // 10b
}

void Scene::run_paused_ui() {
  for (auto& s : systems_) s->paused_ui_events();
  flush_loads();
}

void Scene::destroy_due() {
  const Time& time = engine_.time();
  std::vector<EntityId> due;
  for (auto it = to_destroy_.begin(); it != to_destroy_.end();) {
    auto [id, when] = it->second;
    if (!EntityPool::find(id) || time.reached(when)) {
      if (EntityPool::find(id)) due.push_back(id);
      it = to_destroy_.erase(it);
    } else {
      ++it;
    }
  }
  // A child may be due together with its parent: by its turn it is already gone with it.
  for (EntityId id : due)
    if (Entity* e = EntityPool::find(id)) remove_now(*e);
}

void Scene::remove_now(Entity& e) {
  std::vector<Entity*> doomed;
  std::function<void(Entity&)> gather = [&](Entity& x) {
    doomed.push_back(&x);
    for (Entity* c : x.children_) gather(*c);
  };
  gather(e);
  for (Entity* x : doomed)
    for (auto& c : x->components_) c->destroyed_ = true;
  for (auto& s : systems_) s->entity_destroyed(e);
  for (Entity* x : doomed)
    for (auto& c : x->components_) c->on_destroy();
  std::erase_if(components_, [](Component* c) { return c->destroyed_; });
  std::erase_if(ticking_, [](Component* c) { return c->destroyed_; });
  for (auto& [type, index] : by_type_)
    std::erase_if(index.list, [](const auto& entry) { return entry.first->destroyed_; });
  std::erase_if(to_start_, [](Component* c) { return c->destroyed_; });
  entity_may_have_woken();  // the waiting list just shrank
  std::erase_if(to_load_, [](Component* c) { return c->destroyed_; });
  e.set_parent(nullptr);
  // Delete deepest first; swap-remove keeps the entity list dense.
  for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
    Entity* x = *it;
    to_destroy_.erase(x->id().index);
    std::size_t i = x->scene_index_;
    std::swap(entities_[i], entities_.back());
    entities_[i]->scene_index_ = i;
    entities_.pop_back();
  }
  routines_.abandon_inactive();
}

}  // namespace engine
