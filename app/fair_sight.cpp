/*
 * Each look turns the scene into a short list of visible things in two passes. The first walks the
 * entities and keeps those with a known tag, within range and ahead of the camera; the second
 * drops what is off the screen or hidden behind something else and records the rest in `memory_`,
 * one entry per root. Stale entries are then erased and `list_` is rebuilt from what remains.
 * `find` answers from the same memory, so it reflects the last look.
 */
#include "app/fair_sight.h"

#include <algorithm>
#include <cmath>

#include "app/fair_screen.h"
#include "content/layers.h"
#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/look/camera_view.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace app::fair {
namespace {

using engine::Vec3;

// The generation fills the upper 32 bits and the index the lower: generation 2, index 5 gives
// 0x200000005. Two ids that share an index but not a generation therefore never share a memory
// entry.
std::uint64_t key_of(const engine::Entity& e) {
  const engine::EntityId id = e.id();
  return (static_cast<std::uint64_t>(id.generation) << 32) | id.index;
}

const engine::Collider* live_collider(const engine::Entity& e) {
  const engine::Collider* c = e.get<engine::Collider>();
  return c && c->enabled() ? c : nullptr;
}

bool pickup_tag(const std::string& tag) {
  return tag == "shotgun" || tag == "uzi" || tag == "handgunammopack" || tag == "shotgunammopack" ||
         tag == "armorpack";
}

// A zombie's hand among its root's descendants, if it still has a live one.
const engine::Entity* hand_of(const engine::Entity& root) {
  // Depth first, in child order; the root's own tag is not tested. The hand's collider is not
  // examined here: look() does that to set `alive`.
  for (const engine::Entity* c : root.children()) {
    if (c->tag == "sagel") return c;
    if (const engine::Entity* h = hand_of(*c)) return h;
  }
  return nullptr;
}

struct Candidate {
  Kind kind;
  const engine::Entity* part;  // the entity whose centre is looked at
  Vec3 centre;
};

}  // namespace

bool Seen::known(double now) const {
  // The small slack absorbs rounding: in doubles 1.2 - 1.0 comes out just under 0.2, and would
  // otherwise cost one more frame.
  return now - first_seen + 1e-9 >= kReactionSeconds;
}

const Seen* Sight::find(const engine::Entity& e) const {
  // Any part of a thing finds it, since the key is its root's. The pointer leads into `memory_`
  // and dies when look() or forget() erases the entry.
  const auto it = memory_.find(key_of(e.root()));
  return it == memory_.end() ? nullptr : &it->second;
}

void Sight::look(engine::Engine& engine, const engine::Camera& camera) {
  const double now = engine.time().now;
  const engine::Vec2 screen = engine.screen_size();
  const engine::CameraView view = engine::make_camera_view(camera, screen);
  engine::PhysicsWorld* world = engine::PhysicsWorld::of(engine.scene());
  // Sight is stopped by what stops a shot, the looker's own body aside.
  const engine::LayerMask mask =
      content::layers::kRayMask & ~engine::layer_bit(camera.entity().layer());

  std::vector<Candidate> candidates;
  engine.scene().for_each_entity([&](engine::Entity& e) {
    if (e.tag.empty() || !e.active_in_hierarchy()) return;
    const engine::Collider* c = e.get<engine::Collider>();
    if (!c) return;
    const Vec3 centre = c->world_bounds().center;
    // Only ahead, and not too far: a cheap cut before the view and the ray.
    const Vec3 to = centre - view.position;
    if (engine::length(to) > kRange || engine::dot(to, view.forward) <= 0) return;
    // A zombie's body counts even while its collider is disabled; the other kinds need theirs
    // enabled.
    if (e.tag == "enemybody") {
      candidates.push_back({Kind::Zombie, &e, centre});
    } else if (e.tag == "kapi" && c->enabled()) {
      candidates.push_back({Kind::Door, &e, centre});
    } else if (e.tag == "engel" && c->enabled() && c->is_trigger()) {
      candidates.push_back({Kind::Obstacle, &e, centre});
    } else if (pickup_tag(e.tag) && c->enabled()) {
      candidates.push_back({Kind::Pickup, &e, centre});
    }
  });

  for (const Candidate& c : candidates) {
    const std::optional<engine::Vec2> px = engine::world_to_screen(view, c.centre, screen);
    if (!px || px->x < 0 || px->y < 0 || px->x > screen.x || px->y > screen.y) continue;
    const engine::Entity& root = c.part->root();
    const Vec3 to = c.centre - view.position;
    const float distance = engine::length(to);
    if (world && distance > 1e-3f) {
      // The ray stops 0.05 short of the centre, so for one 20 units away it runs 19.95. A hit on
      // the thing's own root does not hide it, as its own surface usually lies before its centre.
      const auto hit = world->raycast({view.position, to * (1 / distance)}, distance - 0.05f, mask);
      if (hit && &hit->entity->root() != &root) continue;
    }
    // A new entry has `last_seen` 0 and so starts its clock here; one seen again within kForget
    // keeps its `first_seen`. Parts under one root share the entry, and the last one visible sets
    // it.
    Seen& s = memory_[key_of(root)];
    if (s.last_seen == 0 || now - s.last_seen > kForget) {
      s = Seen{};
      s.first_seen = now;
    }
    s.kind = c.kind;
    s.tag = c.part->tag;
    s.centre = c.centre;
    s.last_seen = now;
    s.root = const_cast<engine::Entity&>(root);
    s.lo = s.hi = c.centre.x;
    if (c.kind == Kind::Zombie) {
      const engine::Entity* hand = hand_of(root);
      // A zombie without a hand, or whose hand's collider is disabled, counts as falling.
      s.alive = hand && live_collider(*hand);
      if (hand) {
        s.lo = std::min(s.lo, hand->position().x);
        s.hi = std::max(s.hi, hand->position().x);
      }
    }
  }
  std::erase_if(memory_, [now](const auto& kv) { return now - kv.second.last_seen > kForget; });
  list_.clear();
  for (const auto& [key, s] : memory_) list_.push_back(s);
  // In the order they came into view, so that the same run makes the same choices.
  std::sort(list_.begin(), list_.end(), [](const Seen& a, const Seen& b) {
    // The map's own order is unspecified, hence the sort. Things first seen in the same look go by
    // larger z first.
    return a.first_seen != b.first_seen ? a.first_seen < b.first_seen : a.centre.z > b.centre.z;
  });
}

}  // namespace app::fair
