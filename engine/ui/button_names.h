#pragma once
// Buttons by the names scripts and tests use. A button entity is named after the operation it
// calls, so names repeat (one "fire" on each of two panels); a path "parent/name" (or longer, up to
// the root) tells them apart.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Button;
class Entity;
class Scene;

// Every button of `scene` whose entity is called by the last part of `path` and whose nearest
// ancestors are called by the parts before it, active or not, in creation order.
std::vector<Button*> buttons_named(const Scene& scene, std::string_view path);
// "root/child/entity": the names from the root down to `e`.
std::string entity_path(const Entity& e);

}  // namespace engine
