#include "app/web_page_calls.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <string>
#include <utility>

#include "engine/core/engine.h"

namespace app {
namespace {

// A page's C library starts with a umask of 0777, under which the outputs the game makes (given
// the umask's mode) could be neither read nor written; a desktop's usual one instead.
[[maybe_unused]] const bool usual_umask = [] {
  ::umask(022);
  return true;
}();

engine::Engine* offered_engine = nullptr;
GameDumper offered_dumper;

}  // namespace

StateOfferedToPage::StateOfferedToPage(engine::Engine& engine, GameDumper dump_game) {
  offered_engine = &engine;
  offered_dumper = std::move(dump_game);
}

StateOfferedToPage::~StateOfferedToPage() {
  offered_engine = nullptr;
  offered_dumper = nullptr;
}

}  // namespace app

// The running game's state as JSON, the dump's shape with the store as it is now; "null" when no
// game runs. The text stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* zr_state() {
  static std::string text;
  if (!app::offered_engine) return "null";
  nlohmann::json state = app::dump_state(*app::offered_engine, app::offered_dumper);
  state["store"] = app::store_state(app::offered_engine->store());
  text = state.dump();
  return text.c_str();
}
