#pragma once
// The authored half of a Model: its parts and pose rules, and the part look-ups derived from
// them alone. Every copy of a template shares one (a chunk's houses are thousands of parts); a
// Model takes its own copy before its first edit, so an edit never reaches another model.
#include <cstddef>
#include <vector>

#include "engine/look/model_part.h"
#include "engine/look/pose_rule.h"

namespace engine {

struct ModelLook {
  std::vector<ModelPart> parts;
  std::vector<PoseRule> rules;

  static constexpr int kWholeModel = -1;
  static constexpr int kUnknownPart = -2;
  // Filled on first use; an edit clears it. Never changes while the look is shared, since a
  // shared look is never edited.
  struct Resolved {
    bool done = false;
    std::vector<int> rule_part;    // rule -> part index, kWholeModel, or kUnknownPart
    std::vector<int> part_parent;  // part -> earlier part index or -1
  };
  mutable Resolved resolved;

  const Resolved& resolve() const;
};

}  // namespace engine
