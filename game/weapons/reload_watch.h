#pragma once
// A weapon's reload routine, watched for the cut that abandons it mid-wait: a routine dies with
// its entity, so putting the weapon away, or the death that hides it, ends it before it has
// moved the bullets or lifted the reload block.
#include "engine/core/component.h"

namespace game {

class ReloadWatch {
 public:
  void started(engine::RoutineId id) { id_ = id; }
  // Called by the routine's own last step.
  void finished() { id_ = 0; }
  // True once for a reload of `weapon` that was abandoned before it finished.
  bool cut(const engine::Component& weapon) {
    if (id_ == 0 || weapon.routine_running(id_)) return false;
    id_ = 0;
    return true;
  }

 private:
  engine::RoutineId id_ = 0;
};

}  // namespace game
