#pragma once
// Entity templates: asset trees built once per process, kept across scene loads, copied into
// scenes with Scene::instantiate. Writing a template's fields changes every later copy.
#include <functional>
#include <map>
#include <string>

#include "engine/core/scene.h"

namespace engine {

class TemplateRegistry {
 public:
  explicit TemplateRegistry(Engine& engine) : assets_(engine, /*runs=*/false) {}

  // The template called `name`, built by `build` the first time it is asked for.
  Entity& get_or_build(const std::string& name, const std::function<void(Entity&)>& build);
  // The template called `name`, or nullptr if it has not been built.
  Entity* find(const std::string& name) const;
  // The scene that holds every template; it never runs.
  Scene& assets() { return assets_; }

 private:
  Scene assets_;
  std::map<std::string, Entity*> by_name_;
};

}  // namespace engine
