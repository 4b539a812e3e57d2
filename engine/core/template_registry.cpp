/*
 * Keeps one root entity per name, building it on first request.
 */
#include "engine/core/template_registry.h"

namespace engine {

Entity& TemplateRegistry::get_or_build(const std::string& name,
                                       const std::function<void(Entity&)>& build) {
  if (Entity* e = find(name)) return *e;
  Entity& root = assets_.create(name);
  // Registered before build runs, so a lookup of this name inside it finds the unfinished root.
  by_name_[name] = &root;
  build(root);
  return root;
}

Entity* TemplateRegistry::find(const std::string& name) const {
  auto it = by_name_.find(name);
  return it == by_name_.end() ? nullptr : it->second;
}

}  // namespace engine
