#pragma once
// Every text the game shows, in English, by its Türkçe text: whole texts, and texts with a
// number in them (a # where the number goes). Names that read the same in both (ZOMBIE RUN,
// AK-47, the numbers) are left out.
#include "engine/ui/text_table.h"

namespace game::settings {

const engine::TextMap& english_texts();
const engine::TextMap& english_patterns();

}  // namespace game::settings
