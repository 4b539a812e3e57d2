// The player's running, steering, looking, jumping, running sound, ground flag and map-chunk
// streaming. Its touches, damage and death are in karakterozellikleri_temas.cpp.
#include "game/player/karakterozellikleri.h"

#include "engine/anim/anim_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/store/settings_store.h"
#include "engine/ui/label.h"
#include "engine/ui/number_text.h"
#include "engine/ui/touch_ownership.h"
#include "game/enemies/enemycontroller.h"
#include "game/enemies/kapi.h"
#include "game/player/jump_arc.h"
#include "game/weapons/pompaliates.h"
#include "game/weapons/tabancamk.h"
#include "menu/settings/settings.h"
#include "menu/shop/progress/progress_keys.h"

namespace game {
namespace {

// Every new chunk lies at this X and Y; only its Z moves down the road.
constexpr float kChunkX = 3.301073f;
constexpr float kChunkY = 19.98528f;

// Below `lo` gives `lo`, otherwise above `hi` gives `hi`: well defined even when the bounds
// cross, as they do for a negative touchSensivity.
float clamp(float v, float lo, float hi) {
  if (v < lo) return lo;
  if (v > hi) return hi;
  return v;
}

}  // namespace

void karakterözellikleri::on_start() {
  damagescreen->set_active(false);
  rgb = get<engine::RigidBody>();
  currenthp = maxhp;
  enemy = get<enemycontroller>();
  shotgun = get<pompaliates>();
  anim = get<engine::AnimController>();
  kapi = get<game::kapi>();
  sgs = get<engine::AudioSource>();
  tabanca = get<tabancamk>();
  öldümü = false;
  store().remove(keys::kIlkziplamaa);
  aralik = harita2 - harita1;
  toplamalan = harita2;
}

void karakterözellikleri::update() {
  sgs->play();
  mouseharaket();
  ziplama();
  karakterharaket();
  cantext->text = engine::float_text(currenthp);
  log(öldümü ? "öldün" : "hayattasın");
  if (!(currenthp < maxhp)) currenthp = maxhp;
}

void karakterözellikleri::mouseharaket() {
  movementspeed = input().key(engine::Key::LeftShift) ? runspeed : walkspeed;
  // The pointer moved with nothing held (a mouse, a script) looks as "Mouse Y" says; a held
  // drag is the steering finger's, whose mostly sideways strokes leave the view alone. A finger
  // that went down on a button belongs to the UI and is never the steering one.
  const float steer_pixels =
      steer_tilt.tilt(engine::first_free_touch(scene()), engine().screen_size());
  // The player's look sensitivity scales the finger's share alone; `sens` stays as authored.
  const float a = input().axis("Mouse Y", engine::PointerFrom::Free) -
                  steer_pixels * engine::Input::kMouseYPerPixel * settings::look_factor(engine());
  fpsCamera->rotate_local(engine::Vec3::right(), -a * sens);
  // Euler angles come back in [0, 360): a view tilted up reads just under 360.
  float p = fpsCamera->local_rotation().to_euler().x;
  if (p > 180) p = p - 360;
  p = clamp(p, 0, 30);
  fpsCamera->set_local_rotation(engine::Quat::euler({p, 0, 0}));
}

void karakterözellikleri::ziplama() {
  if (input().key_went_down(engine::Key::Space) && onGtound) {
    rgb->add_impulse(engine::Vec3::up() * 10.0f);
    // The body's height is frozen on the road: the view makes the jump.
    if (JumpArc* arc = fpsCamera->get<JumpArc>()) arc->start();
  }
}

void karakterözellikleri::karakterharaket() {
  float s = 0;
  // The finger on a button belongs to the UI: one thumb steers while the other fires, so the
  // steering takes the first finger that went down off the buttons.
  if (const engine::Touch* t = engine::first_free_touch(scene())) {
    const float dx = t->delta.x;
    s = clamp(dx * touchSensivity, -250 * touchSensivity, 250 * touchSensivity);
  }
  // Sideways velocity is left to the steering force; falling and forward speed are not.
  const engine::Vec3 v = rgb->velocity();
  rgb->set_velocity({v.x, 0, -runspeed / 5});
  rgb->add_force(entity().right() * (runspeed * s));
  anim->set_float("YatayHareket", s);
}

void karakterözellikleri::kosmasesi() {
  sgs->play();
}

// The chunk trigger of a chunk: copy the next chunk one chunk length further down the road,
// once per trigger.
void karakterözellikleri::mapamk(engine::Entity& chunk_trigger) {
  log("SpawnOldu");
  toplamalan = toplamalan + aralik;
  spawnlocation = {kChunkX, kChunkY, toplamalan};
  instantiate(*spawnobject, spawnlocation, engine::Quat::identity());
  chunk_trigger.get<engine::Collider>()->set_enabled(false);
  destroy(chunk_trigger);
}

void karakterözellikleri::on_trigger_exit(engine::Collider& other) {
  if (other.entity().tag == "Plane") onGtound = false;
}

}  // namespace game
