// zombierun: the game, in a window or headless (see docs/cli.md).
#include <iostream>

#include "app/application.h"
#include "content/content.h"
#include "game/tuning/tuning.h"
#include "menu/settings/settings.h"

int main(int argc, char** argv) {
  // Designated initializers have to follow the order in which app::Game declares its members, so a
  // new hook goes in its declared place. store_kinds is called right here; the other members are
  // handed over uncalled.
  const app::Game game{.register_scenes = content::register_scenes,
                       .dump_game = content::dump_game_state,
                       .store_kinds = content::store_kinds(),
                       .tune = game::tuning::apply,
                       .tuned = game::tuning::overridden,
                       .untune = game::tuning::reset,
                       .start = game::settings::start};
  return app::run_zombierun(argc, argv, game, std::cout, std::cerr);
}
