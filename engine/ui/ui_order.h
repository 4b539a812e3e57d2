#pragma once
// The order the UI canvas is drawn in, back to front: roots in creation order, each entity before
// its children, siblings by UiRect::order (creation order among equals). Hit testing walks the
// same list from the front, so what is drawn on top is what a finger touches.
#include <vector>

namespace engine {

class Scene;
class UiRect;

// Every UiRect on an active entity of `scene`, back to front. Inactive subtrees are left out, and
// so are those a UiAnimation hides.
std::vector<UiRect*> ui_draw_order(const Scene& scene);

}  // namespace engine
