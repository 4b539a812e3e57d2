// zombierun: the game, in a window or headless (see docs/cli.md).
#include <iostream>

#include "app/application.h"
#include "content/content.h"
#include "menu/settings/settings.h"
#include "menu/shop/progress/progress_keys.h"

int main(int argc, char** argv) {
  const app::Game game{content::register_scenes, content::dump_game_state, game::keys::kKnownKinds,
                       game::settings::kSettingKinds, game::settings::start};
  return app::run_zombierun(argc, argv, game, std::cout, std::cerr);
}
