/*
 * Looks up scene builders by index and records load requests without running them. There is one
 * pending slot, so a later valid request replaces an earlier one, while an unknown index leaves it
 * unchanged.
 */
#include "engine/scenes/scene_loader.h"

#include <cstdio>

namespace engine {

std::vector<int> SceneLoader::indices() const {
  std::vector<int> out;
  for (auto& [i, b] : builders_) out.push_back(i);
  return out;
}

const SceneLoader::Builder* SceneLoader::builder(int index) const {
  auto it = builders_.find(index);
  return it == builders_.end() ? nullptr : &it->second;
}

void SceneLoader::load(int index) {
  if (!has(index)) {
    std::fprintf(stderr, "scene loader: no scene %d is registered; the load is ignored\n", index);
    return;
  }
  pending_ = index;
}

}  // namespace engine
