/*
 * Builds the draw list depth first: siblings are sorted, then each entity's rectangle is added,
 * followed at once by its whole subtree, so a later entry covers an earlier one.
 */
#include "engine/ui/ui_order.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/scene.h"
#include "engine/ui/ui_animation.h"
#include "engine/ui/ui_rect.h"

namespace engine {

namespace {

int order_of(const Entity* e) {
  const UiRect* r = e->get<UiRect>();
  return r ? r->order : 0;
}

void visit(std::vector<Entity*> level, std::vector<UiRect*>& out) {
  // Stable, so equal orders keep their incoming sequence: siblings A, B, C with orders 1, 0, 0
  // come out as B, C, A.
  std::stable_sort(level.begin(), level.end(),
                   [](const Entity* a, const Entity* b) { return order_of(a) < order_of(b); });
  for (Entity* e : level) {
    if (!e->active_self()) continue;
    if (const UiAnimation* a = e->get<UiAnimation>(); a && !a->visible()) continue;
    // An entity without a UiRect adds nothing itself, but its children are still walked.
    if (UiRect* r = e->get<UiRect>()) out.push_back(r);
    visit(e->children(), out);
  }
}

}  // namespace

std::vector<UiRect*> ui_draw_order(const Scene& scene) {
  // Only the trees that hold UI are walked, so a world full of other entities costs nothing here.
  std::unordered_set<const Entity*> ui_roots;
  for (const UiRect* r : scene.all<UiRect>()) ui_roots.insert(&r->entity().root());
  std::vector<Entity*> roots = scene.roots();
  std::erase_if(roots, [&](const Entity* e) { return !ui_roots.count(e); });
  std::vector<UiRect*> out;
  visit(std::move(roots), out);
  return out;
}

}  // namespace engine
