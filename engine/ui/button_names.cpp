#include "engine/ui/button_names.h"

#include "engine/core/scene.h"
#include "engine/ui/button.h"

namespace engine {

namespace {

// True if `e` and its ancestors, read upwards, carry the parts of `path` read backwards.
bool path_matches(const Entity& e, std::string_view path) {
  const Entity* at = &e;
  while (true) {
    if (!at) return false;
    std::size_t slash = path.rfind('/');
    std::string_view part = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (at->name != part) return false;
    if (slash == std::string_view::npos) return true;
    path = path.substr(0, slash);
    at = at->parent();
  }
}

}  // namespace

std::vector<Button*> buttons_named(const Scene& scene, std::string_view path) {
  std::vector<Button*> out;
  for (Button* b : scene.all<Button>())
    if (path_matches(b->entity(), path)) out.push_back(b);
  return out;
}

std::string entity_path(const Entity& e) {
  return e.parent() ? entity_path(*e.parent()) + "/" + e.name : e.name;
}

}  // namespace engine
