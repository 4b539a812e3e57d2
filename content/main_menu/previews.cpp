// The previews stand in the middle of the screen, between the shop columns, so they stay centred
// at every aspect ratio. The turntable's back axis points up: a drag turns the model round.
#include "content/main_menu/previews.h"

#include <string>
#include <vector>

#include "content/hud/widgets.h"
#include "content/looks/looks.h"
#include "content/main_menu/models.h"
#include "content/main_menu/widgets.h"
#include "engine/core/camera.h"
#include "engine/core/scene.h"
#include "engine/look/environment.h"
#include "engine/look/point_light.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "menu/shop/anamenugelistirmebutonu.h"
#include "menu/shop/anamenutabanca.h"

namespace content::main_menu {
namespace {

using engine::Quat;
using engine::Vec3;
using H = game::anamenugelistirmebutonu;

constexpr Vec3 kCameraAt{0, 0, -1.6f};
// A little above the screen's middle, clear of the select buttons.
constexpr Vec3 kTurntableAt{0, 0.12f, 0};
constexpr float kTurnSpeed = 120;  // degrees per second while the finger moves

struct Preview {
  const char* name;
  const char* operation;
  const char* caption;
  engine::Ref<engine::Entity> H::*field;
  void (H::*select)();
  void (*build)(engine::Entity&);
  float scale;
  float middle;     // model-local Z of the middle of the gun, put on the turntable's axis
  bool in_the_run;  // false: a model to look at only, no weapon of the run
};

// Shows `mark` while `model` is the preview on the turntable.
class ShownWhile : public engine::ComponentOf<ShownWhile> {
 public:
  std::vector<engine::Ref<engine::Entity>> models;
  engine::Ref<engine::Entity> mark;
  void update() override {
    bool on = false;
    for (const auto& m : models) on = on || (m && m->active_self());
    if (mark && mark->active_self() != on) mark->set_active(on);
  }
};

void handgun_look(engine::Entity& e) {
  looks::handgun(e, {});
}
void shotgun_look(engine::Entity& e) {
  looks::shotgun(e, {});
}
void uzi_look(engine::Entity& e) {
  looks::uzi(e, {});
}

// The long guns are scaled to fit between the shop columns of a 16:9 screen.
constexpr Preview kPreviews[] = {
    {"tabancaa", "selecthandgun", "TABANCA", &H::tabancaa, &H::selecthandgun, handgun_look, 2.3f,
     0.1f, true},
    {"shotgun", "selectshotgun", "POMPALI", &H::shotgun, &H::selectshotgun, shotgun_look, 0.62f,
     0.2f, true},
    {"uzi", "selecetuzi", "UZİ", &H::uzi, &H::selecetuzi, uzi_look, 1.65f, 0.14f, true},
    {"gatling", "selectgatling", "GATLING", &H::gatling, &H::selectgatling, gatling_model, 0.68f,
     0.36f, false},
    {"m4", "selectm4", "M4", &H::m4, &H::selectm4, m4_model, 0.6f, 0.235f, false},
    {"ak47", "selectak", "AK-47", &H::ak47, &H::selectak, ak47_model, 0.6f, 0.22f, false},
};

constexpr engine::Color kChosen{1.0f, 0.78f, 0.2f, 1};

// A bright frame round a select button, shown while its preview is on the turntable.
void add_chosen_frame(engine::Scene& scene, engine::Entity& button, engine::Entity& model) {
  engine::Entity& frame = hud::element(scene, button, "secili", hud::kFullScreen);
  constexpr float kLine = 4;
  hud::piece(scene, frame, {{0, 0}, {1, 0}, {0, 0}, {0, kLine}}, kChosen);
  hud::piece(scene, frame, {{0, 1}, {1, 1}, {0, -kLine}, {0, 0}}, kChosen);
  hud::piece(scene, frame, {{0, 0}, {0, 1}, {0, kLine}, {kLine, -kLine}}, kChosen);
  hud::piece(scene, frame, {{1, 0}, {1, 1}, {-kLine, kLine}, {0, -kLine}}, kChosen);
  auto& shown = button.add<ShownWhile>();
  shown.models = {model};
  shown.mark = frame;
}

void add_view(engine::Scene& scene) {
  auto& env = scene.create("ortam").add<engine::Environment>();
  env.sky_top = {0.05f, 0.06f, 0.09f, 1};
  env.sky_horizon = {0.16f, 0.12f, 0.13f, 1};
  env.ground = {0.08f, 0.07f, 0.07f, 1};
  env.fog = env.sky_horizon;
  env.fog_start = 20;
  env.fog_end = 60;
  // From behind the camera's left shoulder, onto the side the camera sees.
  env.sun_direction = {0.4f, -0.5f, 0.75f};
  env.sun = {1.0f, 0.92f, 0.8f, 1};
  env.ambient_sky = {0.42f, 0.42f, 0.5f, 1};
  env.ambient_ground = {0.2f, 0.18f, 0.18f, 1};
  engine::Entity& camera = scene.create("onizlemekamera");
  camera.set_local_position(kCameraAt);
  camera.add<engine::Camera>().fov_y_degrees = 60;
  engine::Entity& rim = scene.create("arkaisik");
  rim.set_local_position({-0.8f, 0.9f, 0.6f});
  auto& light = rim.add<engine::PointLight>();
  light.color = {1.0f, 0.5f, 0.35f, 1};
  light.intensity = 1.2f;
  light.range = 3;
}

}  // namespace

void add_previews(engine::Scene& scene, engine::Entity& canvas, H& shop) {
  add_view(scene);
  engine::Entity& table = scene.create("onizleme");
  table.set_local_position(kTurntableAt);
  // The back axis (local -Z) points down, so turning about it turns the model round upright.
  table.set_local_rotation(Quat::from_to({0, 0, 1}, {0, 1, 0}));
  table.add<game::anamenutabanca>().rotationspeed = kTurnSpeed;
  // Muzzle to the right of the screen, the side of the gun to the camera.
  const Quat side = Quat::from_to({0, 0, 1}, {1, 0, 0});
  std::vector<engine::Entity*> models;
  for (const Preview& p : kPreviews) {
    engine::Entity& model = scene.create(p.name, &table);
    p.build(model);
    model.set_local_scale({p.scale, p.scale, p.scale});
    model.set_rotation(side);
    model.set_position(table.position() - side * Vec3{0, 0, p.middle * p.scale});
    model.set_active(p.field == &H::tabancaa);
    shop.*p.field = model;
    models.push_back(&model);
  }

  // Two rows of three select buttons at the bottom of the middle.
  constexpr float kWidth = 110, kRowGap = 6;
  for (int i = 0; i < 6; ++i) {
    const Preview& p = kPreviews[i];
    const float x = (static_cast<float>(i % 3) - 1.5f) * (kWidth + kGap) + kGap / 2;
    const float y = -kMargin - (i < 3 ? 2 : 1) * kButtonHeight - (i < 3 ? kRowGap : 0);
    engine::Button& b = action_button(scene, canvas, p.operation,
                                      hud::from({0.5f, 1}, {x, y}, {x + kWidth, y + kButtonHeight}),
                                      p.caption, kSelect, engine::Binding(shop, p.select), 20);
    add_chosen_frame(scene, b.entity(), *models[i]);
  }

  // Above the buttons, while a model that is no weapon of the run is on the turntable.
  constexpr float kNoteTop = -kMargin - 2 * kButtonHeight - kRowGap - 40;
  engine::Entity& note = hud::element(scene, canvas, "yalnizcaonizleme",
                                      hud::from({0.5f, 1}, {-170, kNoteTop}, {170, kNoteTop + 32}));
  hud::label(scene, note, "onizlemeyazisi", hud::kFullScreen, "YALNIZCA ÖNİZLEME: KOŞUDA YOK", 20,
             kChosen);
  auto& shown = canvas.add<ShownWhile>();
  for (int i = 0; i < 6; ++i)
    if (!kPreviews[i].in_the_run) shown.models.push_back(*models[i]);
  shown.mark = note;
  note.set_active(false);
}

}  // namespace content::main_menu
