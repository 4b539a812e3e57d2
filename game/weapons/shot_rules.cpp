/*
 * Holds the steps of a shot that weapons share. The weapon draws a roll, checks that its holder
 * lives, and casts a ray from near the screen centre; the struck entity's tag gives the zone, and
 * a lookup gives the zombie. A head hit is then judged against the roll and counted in the run's
 * tally. Blood is spawned at once, while a reward is owed to the wallet first and credited by a
 * delayed routine.
 */
#include "game/weapons/shot_rules.h"

#include "engine/anim/anim_controller.h"
#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/math/quat.h"
#include "engine/random/random.h"
#include "engine/store/settings_store.h"
#include "engine/ui/label.h"
#include "engine/ui/number_text.h"
#include "game/enemies/enemycontroller.h"
#include "game/enemies/zombie_lookup.h"
#include "game/player/karakterozellikleri.h"
#include "game/player/run_tally.h"
#include "menu/shop/progress/progress_keys.h"
#include "menu/shop/progress/toplanabilir_icerik.h"

namespace game::shot {

namespace {

constexpr float kRewardDelay = 1.4f;

// The credit waits on the wallet, which lives as long as the run, so a weapon switched away or
// hidden by a death in the meantime still pays; the wallet owes the amount until then, and pays
// it itself if the run is left first.
engine::Routine credit(engine::Ref<ToplanabilirIcerik> wallet, engine::Ref<engine::Label> label,
                       std::int32_t amount) {
  // The parameters are taken by value, so the routine still has its own copies after reward() has
  // returned; both refs are tested only after the wait, since either target may have gone
  // meanwhile.
  co_await engine::wait_seconds(kRewardDelay);
  if (!wallet) co_return;
  wallet->credit(amount);
  if (label) label->text = engine::int_text(amount);
}

}  // namespace

Zone zone_of(const engine::Entity& struck) {
  const std::string& tag = struck.tag;
  if (tag == "enemybody") return Zone::Body;
  if (tag == "kafa") return Zone::Head;
  if (tag == "diz") return Zone::Knee;
  if (tag == "soldiz") return Zone::LeftKnee;
  // An entity with any other tag still stops the ray, but counts as no zone.
  return Zone::None;
}

enemycontroller* struck_zombie(const engine::RayHit& hit) {
  return zombie_of(*hit.entity);
}

bool holder_alive(const engine::Component& weapon) {
  const auto* player = weapon.entity().get_in_parent<karakterözellikleri>();
  // A weapon with no player above it counts as held by a living one.
  return !player || !player->öldümü;
}

float roll(const engine::Component& weapon) {
  return weapon.random().range(0, 100);
}

// Call it once for each head hit: besides judging the roll it counts the head shot, so a second
// call would count the same hit twice.
bool critical_head(const engine::Component& weapon, float roll, float critic) {
  const bool crit = critical(roll, critic);
  if (RunTally* t = tally_of(weapon)) {
    ++t->head_shots;
    if (crit) ++t->critical_hits;
  }
  return crit;
}

std::optional<engine::RayHit> cast(const engine::Component& weapon, const engine::Camera& cam,
                                   std::int32_t range, engine::Vec2 offset) {
  const engine::Vec2 screen = weapon.engine().screen_size();
  // Halves are whole pixels, so a width of 1281 gives 640. On a 1280 by 720 screen an offset of
  // (20, -20) aims at pixel (660, 340).
  const int half_w = static_cast<int>(screen.x) / 2;
  const int half_h = static_cast<int>(screen.y) / 2;
  const engine::Vec2 pixel{offset.x + static_cast<float>(half_w),
                           offset.y + static_cast<float>(half_h)};
  const engine::Ray ray = cam.screen_point_to_ray(pixel, screen);
  engine::PhysicsWorld& world = engine::physics(weapon);
  // The shooter's own layer (the player's body) never stops its shot.
  const engine::LayerMask mask =
      world.layers().default_ray_mask & ~engine::layer_bit(cam.entity().layer());
  return world.raycast(ray, static_cast<float>(range), mask);
}

void blood(const engine::Component& weapon, const engine::Entity& templ, const engine::RayHit& hit,
           bool log_line) {
  engine::Entity& copy = weapon.instantiate(templ, hit.point, engine::Quat::identity());
  const engine::Vec3 forward = templ.local_rotation() * engine::Vec3::forward();
  copy.set_rotation(engine::Quat::from_to(forward, hit.normal));
  if (log_line) weapon.log("efekolustu");
}

// `top` must be the entity that carries the wallet. The animation and the tally react at once; the
// wallet's credit and the label's new text come after the delay.
void reward(engine::Entity& top, engine::Ref<engine::Label> reward_label, std::int32_t amount) {
  auto* wallet = top.get<ToplanabilirIcerik>();
  if (engine::Entity* display = wallet->beyinsivisi1kazanildi.get())
    if (auto* anim = display->get_in_parent<engine::AnimController>())
      anim->set_trigger("headshot");
  // The debt is entered before the routine starts, so the wallet knows of the amount for the whole
  // wait.
  wallet->owe(amount);
  if (RunTally* t = tally_of(*wallet)) t->brain_juice += amount;
  wallet->start_routine(credit(*wallet, reward_label, amount));
}

}  // namespace game::shot
