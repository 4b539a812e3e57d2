#pragma once
// Marks a map chunk's root; it has no fields and its frame tick does nothing.
#include "engine/core/component.h"

namespace game {

class haritspawn : public engine::ComponentOf<haritspawn> {};

}  // namespace game
