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
    std::fprintf(stderr, "zombierun: no scene %d to load\n", index);
    return;
  }
  pending_ = index;
}

}  // namespace engine
