#pragma once
// Point spawner: on start, one copy of a template at each listed marker, the markers visited
// in random order, each copy a free root of the scene.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class spawner31 : public engine::ComponentOf<spawner31> {
 public:
  engine::Ref<engine::Entity> spawnEnmy;
  // The points; each gives its world position. Emptied by on start.
  std::vector<engine::Ref<engine::Entity>> spnPosns;

  void on_load() override;
  void on_start() override;

  // Copies `spwnObj` at the world position of `spwnPos` with the identity rotation.
  static void spwnIng(const engine::Entity& spwnObj, const engine::Entity& spwnPos);

 private:
  float spnIn = 0;
  float spwnOut = 0;
};

}  // namespace game
