// The kinds the store is told are the kinds the game writes: a key told wrong would be converted,
// or dropped, at every start.
#include <gtest/gtest.h>

#include <algorithm>

#include "menu/shop/progress/progress_keys.h"

namespace {

bool told_as(std::string_view key, bool is_float) {
  return std::ranges::any_of(game::keys::kKnownKinds, [&](const engine::KeyKind& kind) {
    return kind.key == key && kind.is_float == is_float;
  });
}

TEST(KnownKinds, EveryUpgradeKeyAndTheWholeNumberKeysAreToldTheirKind) {
  for (const auto& upgrade : game::keys::kUpgradeKeys)
    EXPECT_TRUE(told_as(upgrade.key, upgrade.is_float)) << upgrade.key;
  for (std::string_view key :
       {game::keys::kTotalBeyinSivisi, game::keys::kUzikilit, game::keys::kHighscore})
    EXPECT_TRUE(told_as(key, false)) << key;
}

}  // namespace
