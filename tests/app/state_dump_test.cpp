// The engine's part of the dump: every store key with its type and value, and every button by
// path with whether it is shown, whether it can be pressed and its colour.
#include <gtest/gtest.h>

#include "app/state_dump.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/store/memory_store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace app {
namespace {

struct Dumped : ::testing::Test {
  engine::CaptureLog log;
  engine::MemoryStore store;
  engine::SeededRandom random{1};
  engine::Engine engine{log, store, random};

  engine::Button& button(engine::Entity* parent, const char* name) {
    engine::Entity& e = engine.scene().create(name, parent);
    e.add<engine::UiRect>();
    return e.add<engine::Button>();
  }
};

TEST_F(Dumped, StoreKeysWithTheirTypes) {
  store.set_int("range", 80);
  store.set_float("Scritical", 55);
  const nlohmann::json d = dump_state(engine, {});
  EXPECT_EQ(d["store"]["range"], (nlohmann::json{{"type", "int"}, {"value", 80}}));
  EXPECT_EQ(d["store"]["Scritical"], (nlohmann::json{{"type", "float"}, {"value", 55.0}}));
  EXPECT_EQ(d["store"].size(), 2u);
}

TEST_F(Dumped, ButtonsByPathWithTheirState) {
  engine::Entity& panel = engine.scene().create("pompali");
  engine::Button& reload = button(&panel, "reload");
  reload.interactable = false;
  reload.entity().add<engine::Image>().color = {0.5f, 0.25f, 1, 1};
  button(nullptr, "reload");  // a namesake elsewhere, by its own path
  panel.set_active(false);
  const nlohmann::json d = dump_state(engine, {});
  EXPECT_EQ(d["buttons"]["pompali/reload"],
            (nlohmann::json{{"active", false},
                            {"interactable", false},
                            {"color", {0.5, 0.25, 1.0, 1.0}},
                            // 100 reference pixels square in the middle of the 1280x720 screen
                            {"rect", {590.0, 310.0, 100.0, 100.0}}}));
  EXPECT_EQ(d["buttons"]["reload"]["active"], true);
}

}  // namespace
}  // namespace app
