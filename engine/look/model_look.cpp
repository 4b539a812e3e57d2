/*
 * Turns the part names used by parents and rules into list indices once, so later calls return the
 * cached result until the look is edited.
 */
#include "engine/look/model_look.h"

#include <algorithm>
#include <string>

namespace engine {

const ModelLook::Resolved& ModelLook::resolve() const {
  if (resolved.done) return resolved;
  auto index_of = [this](const std::string& name, std::size_t before) {
    for (std::size_t i = 0; i < before; ++i)
      if (parts[i].name == name) return static_cast<int>(i);
    return kUnknownPart;
  };
  resolved.part_parent.assign(parts.size(), -1);
  // Only earlier parts are searched, so parent links cannot form a cycle; std::max turns
  // kUnknownPart (-2) into -1, no parent.
  for (std::size_t i = 0; i < parts.size(); ++i)
    if (!parts[i].parent.empty())
      resolved.part_parent[i] = std::max(index_of(parts[i].parent, i), -1);
  resolved.rule_part.assign(rules.size(), kWholeModel);
  for (std::size_t i = 0; i < rules.size(); ++i)
    if (!rules[i].part.empty()) resolved.rule_part[i] = index_of(rules[i].part, parts.size());
  resolved.done = true;
  return resolved;
}

}  // namespace engine
