/*
 * Copies a template to a set of markers, using each list entry once. on_load() must run before
 * on_start(), because it fixes the count the loop runs to while the list shrinks.
 */
#include "game/world/spawner31.h"

#include <algorithm>
#include <string>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/random/random.h"

namespace game {

void spawner31::on_load() {
  spnIn = static_cast<float>(spnPosns.size());
}

void spawner31::on_start() {
  while (spwnOut < spnIn) {
    const int index = random().range_int(0, static_cast<int>(spnPosns.size()));
    // Held by value, because the erase below shifts the list's elements.
    const engine::Ref<engine::Entity> point = spnPosns[index];
    spwnIng(*spawnEnmy, *point);
    // The first occurrence, which for a marker listed twice may lie before `index`.
    spnPosns.erase(std::find(spnPosns.begin(), spnPosns.end(), point));
    spwnOut = spwnOut + 1;
    log(std::to_string(spnPosns.size()));
  }
}

void spawner31::spwnIng(const engine::Entity& spwnObj, const engine::Entity& spwnPos) {
  spwnPos.scene().instantiate(spwnObj, spwnPos.position());
}

}  // namespace game
