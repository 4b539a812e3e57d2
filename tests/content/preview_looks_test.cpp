// The main menu's previews as the player sees them: the button of the model on the turntable is
// framed, the models that are no weapon of the run say so, and the long rifles stay inside the
// room the layout keeps for the preview on a 16:9 screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/scene.h"
#include "engine/look/camera_view.h"
#include "engine/look/model.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "menu/shop/anamenugelistirmebutonu.h"
#include "tests/content/run_world.h"

namespace {

using testing_support::RunWorld;

constexpr const char* kSelects[] = {"selecthandgun", "selectshotgun", "selecetuzi",
                                    "selectgatling", "selectm4",      "selectak"};

TEST(PreviewLooks, TheChosenButtonIsFramedAndPreviewOnlyModelsSaySo) {
  RunWorld w;
  ASSERT_TRUE(w.engine.load_scene(1));
  w.step();
  auto& ui = *w.scene().system<engine::UiSystem>();
  engine::Entity* note = w.scene().find("Canvas/yalnizcaonizleme");
  ASSERT_NE(note, nullptr);
  for (int chosen = 0; chosen < 6; ++chosen) {
    SCOPED_TRACE(kSelects[chosen]);
    ASSERT_TRUE(ui.click(kSelects[chosen]));
    w.step(2);
    for (int i = 0; i < 6; ++i) {
      engine::Entity* frame = ui.resolve(kSelects[i], nullptr)->entity().find("secili");
      ASSERT_NE(frame, nullptr);
      EXPECT_EQ(frame->active_in_hierarchy(), i == chosen) << kSelects[i];
    }
    EXPECT_EQ(note->active_in_hierarchy(), chosen >= 3) << "GATLING, M4 and AK-47 only";
  }
}

TEST(PreviewLooks, TheRiflesFitInsideThePreviewsRoom) {
  RunWorld w;
  ASSERT_TRUE(w.engine.load_scene(1));
  w.step();
  auto& shop = *w.scene().all<game::anamenugelistirmebutonu>().front();
  engine::Entity& table = *w.scene().find("onizleme");
  const engine::Quat upright = table.rotation();
  const engine::Vec2 screen = w.engine.screen_size();
  const engine::CameraView view =
      engine::make_camera_view(*engine::Camera::main(w.scene()), screen);
  // The room the menu's layout keeps for the preview, beside the shop whatever the shape.
  engine::Entity& canvas = *w.scene().find("Canvas");
  engine::UiRect::Pixels room;
  ASSERT_TRUE(canvas.get<engine::UiLayout>()->place_box(
      "onizleme", canvas.get<engine::UiRect>()->pixels(screen), screen, &room));
  const float inner_left = room.min.x;
  const float inner_right = room.max.x;
  for (engine::Ref<engine::Entity> game::anamenugelistirmebutonu::*rifle :
       {&game::anamenugelistirmebutonu::m4, &game::anamenugelistirmebutonu::ak47,
        &game::anamenugelistirmebutonu::gatling}) {
    engine::Entity& model = *(shop.*rifle);
    std::vector<engine::PosedPart> parts;
    model.get<engine::Model>()->pose(0, 0, parts);
    // However the finger turns it round.
    for (float turn = -180; turn < 180; turn += 15) {
      table.set_rotation(engine::Quat::euler({0, turn, 0}) * upright);
      for (const engine::PosedPart& p : parts)
        for (float x : {-0.5f, 0.5f})
          for (float z : {-0.5f, 0.5f}) {
            const auto px = engine::world_to_screen(
                view, model.transform_point(p.transform.transform_point({x, 0, z})), screen);
            ASSERT_TRUE(px);
            EXPECT_GT(px->x, inner_left) << model.name << " turned " << turn;
            EXPECT_LT(px->x, inner_right) << model.name << " turned " << turn;
          }
    }
  }
}

}  // namespace
