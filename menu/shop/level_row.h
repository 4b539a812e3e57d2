#pragma once
// A shop's row of level buttons, level 1 first.
#include <vector>

#include "engine/core/ref.h"

namespace engine {
class Button;
}

namespace game::shop {

using Row = std::vector<engine::Ref<engine::Button>>;

}  // namespace game::shop
