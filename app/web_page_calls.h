#pragma once
// What the page (web/index.html) may ask of a game running in it.
#include "app/state_dump.h"

namespace engine {
class Engine;
}

namespace app {

// While it lives, the page's zr_state() returns the game's state as --dump would write it. A
// window's game never ends in a page, so it stays offered for as long as the page is open.
class StateOfferedToPage {
 public:
  StateOfferedToPage(engine::Engine& engine, GameDumper dump_game);
  ~StateOfferedToPage();
  StateOfferedToPage(const StateOfferedToPage&) = delete;
  StateOfferedToPage& operator=(const StateOfferedToPage&) = delete;
};

}  // namespace app
