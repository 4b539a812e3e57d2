#include "app/fair_run.h"

#include <algorithm>
#include <cmath>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "game/weapons/pompaliates.h"
#include "game/weapons/shot_rules.h"
#include "game/weapons/tabancamk.h"
#include "game/weapons/uzicontroller.h"

namespace app::fair {
namespace {

using engine::Vec3;

// The eyes take in the road every third frame at 60 fps, a twentieth of a second.
constexpr int kLookEvery = 3;
// Zombies nearer than this are dodged; farther ones, up to the weapon's reach, are shot at.
constexpr float kDodgeAhead = 22;
// How strongly the steering leans towards a zombie it shoots at, and towards a wanted pick-up.
constexpr float kAimPull = 0.6f;
constexpr float kPickupPull = 3;
constexpr float kPickupAhead = 70;
constexpr float kPickupWidth = 1.2f;
// A thumb taps a button at most this often.
constexpr double kTapGap = 0.12;
// The axe's swing takes 0.4 s.
constexpr double kSwingGap = 0.42;
// An obstacle this far ahead in the player's lane is jumped.
constexpr float kJumpNear = 3, kJumpFar = 9;
constexpr float kJumpHalfWidth = 3;
// The view is levelled again this often, in case a drag tipped it.
constexpr double kLevelEvery = 1;
constexpr float kLevelPixels = 4;
// Fingers: 0 steers, 1 is the right thumb on the fire button, 2 taps everything else.
constexpr int kFireFinger = 1;
constexpr int kTapFinger = 2;
// A pick-up that vanishes this close to the player was taken by it.
constexpr float kTakenAhead = 4, kTakenSide = 2.5f;

int label_number(engine::Engine& engine, std::string_view path, int otherwise) {
  const std::optional<std::string> t = shown_label(engine, path);
  const std::optional<int> n = t ? number_in(*t) : std::nullopt;
  return n.value_or(otherwise);
}

}  // namespace

void RunPlay::reset() {
  *this = RunPlay{};
}

RunPlay::Hud RunPlay::read_hud(engine::Engine& engine) const {
  Hud h;
  const char* ammo = nullptr;
  if ((h.fire = shown_button(engine, "tabanca/sıkma"))) {
    h.in_hand = Weapon::Handgun;
    h.reload = shown_button(engine, "tabanca/reload");
    ammo = "hgammo";
  } else if ((h.fire = shown_button(engine, "pompali/atesetme"))) {
    h.in_hand = Weapon::Shotgun;
    h.reload = shown_button(engine, "pompali/reload");
    ammo = "sgammo";
  } else if ((h.fire = shown_button(engine, "uzi/onpointerdown"))) {
    h.in_hand = Weapon::Uzi;
    h.reload = shown_button(engine, "uzi/reload");
    ammo = "uziammo";
  }
  if (ammo) {
    h.magazine = label_number(engine, std::string(ammo) + "/mermi", 0);
    h.pocket = label_number(engine, std::string(ammo) + "/cep", 0);
  }
  h.to_other = shown_button(engine, "shotgundegistirme");
  h.to_handgun = shown_button(engine, "silahdegistirme");
  h.health = label_number(engine, "cantext", 100);
  return h;
}

steering::Road RunPlay::known_road(double now) const {
  steering::Road road;
  road.zombie_look_ahead = kDodgeAhead;
  for (const Seen& s : sight_.things()) {
    if (!s.known(now)) continue;
    if (s.kind == Kind::Door) road.doors.push_back({s.centre.x, s.centre.z});
    if (s.kind == Kind::Zombie && s.alive) road.zombies.push_back({s.lo, s.hi, s.centre.z});
  }
  return road;
}

// The zombie to shoot: the nearest known live one beyond dodging distance and within reach of
// a weapon with rounds left.
std::optional<float> RunPlay::aim_x(const Hud& hud, const Vec3& p, double now) const {
  if (hud.in_hand == Weapon::None || hud.magazine + hud.pocket < 1) return std::nullopt;
  const float reach = hud.in_hand == Weapon::Shotgun ? 35.0f : 75.0f;
  const Seen* best = nullptr;
  for (const Seen& s : sight_.things()) {
    if (s.kind != Kind::Zombie || !s.alive || !s.known(now)) continue;
    const float ahead = steering::ahead_of(p, s.centre.z);
    if (ahead < kDodgeAhead || ahead > reach) continue;
    if (!best || ahead < steering::ahead_of(p, best->centre.z)) best = &s;
  }
  return best ? std::optional<float>(best->centre.x) : std::nullopt;
}

// The cost the player puts on running at `x` beyond the danger: a pull towards the zombie it
// shoots at and towards the pick-ups it wants.
float RunPlay::wanted(const Hud& hud, const Vec3& p, double now, float x) const {
  float cost = 0;
  if (const std::optional<float> aim = aim_x(hud, p, now)) cost += kAimPull * std::abs(x - *aim);
  for (const Seen& s : sight_.things()) {
    if (s.kind != Kind::Pickup || !s.known(now)) continue;
    const float ahead = steering::ahead_of(p, s.centre.z);
    if (ahead < 0 || ahead > kPickupAhead || std::abs(x - s.centre.x) > kPickupWidth) continue;
    const bool want = s.tag == "shotgun" || s.tag == "uzi" ||
                      (s.tag == "armorpack" && hud.health < 100) ||
                      (s.tag == "handgunammopack" && hud.pocket < 60);
    if (want) cost -= kPickupPull;
  }
  return cost;
}

// What a crosshair over a zombie shows: the weapon's shot through the screen's centre would
// strike a zombie the player has known for a reaction's time.
bool RunPlay::known_zombie_on_crosshair(engine::Engine& engine, const Hud& hud) const {
  const engine::Component* weapon = nullptr;
  const engine::Camera* cam = nullptr;
  std::int32_t range = 0;
  engine::Scene& scene = engine.scene();
  if (hud.in_hand == Weapon::Handgun) {
    for (auto* w : scene.all<game::tabancamk>())
      if (w->entity().active_in_hierarchy()) weapon = w, cam = w->cam.get(), range = w->range;
  } else if (hud.in_hand == Weapon::Shotgun) {
    for (auto* w : scene.all<game::pompaliates>())
      if (w->entity().active_in_hierarchy()) weapon = w, cam = w->cam.get(), range = w->range;
  } else if (hud.in_hand == Weapon::Uzi) {
    for (auto* w : scene.all<game::uzicontroller>())
      if (w->entity().active_in_hierarchy()) weapon = w, cam = w->cam.get(), range = w->range;
  }
  if (!weapon || !cam) return false;
  const auto hit = game::shot::cast(*weapon, *cam, range);
  if (!hit || game::shot::zone_of(*hit->entity) == game::shot::Zone::None) return false;
  const Seen* s = sight_.find(*hit->entity);
  return s && s->kind == Kind::Zombie && s->alive && s->known(engine.time().now);
}

void RunPlay::use_weapons(engine::Engine& engine, const Hud& hud) {
  const double now = engine.time().now;
  if (hud.in_hand != last_in_hand_) full_magazine_ = 0;
  last_in_hand_ = hud.in_hand;
  full_magazine_ = std::max(full_magazine_, hud.magazine);
  const bool on_target = hud.fire && hud.magazine >= 1 && known_zombie_on_crosshair(engine, hud);

  // The uzi fires while its button is held.
  if (hud.in_hand == Weapon::Uzi && hud.fire) {
    if (on_target && !uzi_held_) engine.input().touch_down(kFireFinger, hud.fire->centre);
    if (!on_target && uzi_held_) engine.input().touch_up(kFireFinger, hud.fire->centre);
    uzi_held_ = on_target;
  } else if (uzi_held_) {
    engine.input().touch_cancel(kFireFinger);
    uzi_held_ = false;
  }
  if (hud.in_hand != Weapon::Uzi && on_target && now >= next_tap_ && hud.fire->interactable) {
    tap(engine, hud.fire->centre, kFireFinger);
    next_tap_ = now + kTapGap;
    return;
  }
  if (now < next_tap_) return;
  // Reload with a quarter of the magazine left, or none, while nothing is on the crosshair.
  const bool low = hud.magazine * 4 <= full_magazine_ || hud.magazine < 1;
  if (hud.reload && hud.reload->interactable && hud.pocket >= 1 && low && !on_target &&
      hud.magazine < full_magazine_) {
    tap(engine, hud.reload->centre, kTapFinger);
    next_tap_ = now + kTapGap;
    return;
  }
  // A shotgun or uzi taken goes into the hand; one spent gives the handgun back.
  if (hud.in_hand == Weapon::Handgun && better_weapon_ && hud.to_other) {
    if (switch_tried_ >= 0 && now - switch_tried_ > 0.5) better_weapon_ = false;  // it was not
    if (better_weapon_ && switch_tried_ < 0) {
      tap(engine, hud.to_other->centre, kTapFinger);
      switch_tried_ = now;
      next_tap_ = now + kTapGap;
    }
    return;
  }
  if (hud.in_hand != Weapon::Handgun) switch_tried_ = -1;
  if ((hud.in_hand == Weapon::Shotgun || hud.in_hand == Weapon::Uzi) &&
      hud.magazine + hud.pocket < 1 && hud.to_handgun) {
    tap(engine, hud.to_handgun->centre, kTapFinger);
    next_tap_ = now + kTapGap;
  }
}

// A wanted weapon that vanishes just ahead of the player, at its side, has been picked up.
void RunPlay::watch_pickups(const Vec3& p, double now) {
  for (const Seen& s : sight_.things()) {
    if (s.kind != Kind::Pickup || (s.tag != "shotgun" && s.tag != "uzi") || !s.known(now)) continue;
    const float ahead = steering::ahead_of(p, s.centre.z);
    if (s.last_seen < now - 1e-6 && ahead < kTakenAhead && ahead > -kTakenAhead &&
        std::abs(s.centre.x - p.x) < kTakenSide) {
      better_weapon_ = true;
      switch_tried_ = -1;
    }
  }
}

void RunPlay::feed(engine::Engine& engine, engine::Entity& player, float dt) {
  const double now = engine.time().now;
  const engine::Camera* camera = player.get_in_children<engine::Camera>();
  if (camera && frame_++ % kLookEvery == 0) sight_.look(engine, *camera);
  const Vec3 p = player.position();
  watch_pickups(p, now);
  const Hud hud = read_hud(engine);
  const steering::Road road = known_road(now);
  target_ =
      steering::choose_target(road, p, target_, [&](float x) { return wanted(hud, p, now, x); });
  finger_.steer(engine, player, *target_, dt);

  // The first look comes after a reaction's time too.
  if (now >= next_level_ && now >= kReactionSeconds) {
    engine.input().pointer_move({0, -kLevelPixels});
    next_level_ = now + kLevelEvery;
  }
  if (now >= next_swing_ && steering::zombie_in_reach(road, p)) {
    engine.input().mouse_button_down();
    engine.input().mouse_button_up();
    next_swing_ = now + kSwingGap;
  }
  if (now >= next_jump_) {
    for (const Seen& s : sight_.things()) {
      if (s.kind != Kind::Obstacle || !s.known(now)) continue;
      const float ahead = steering::ahead_of(p, s.centre.z);
      if (ahead >= kJumpNear && ahead <= kJumpFar && std::abs(s.centre.x - p.x) < kJumpHalfWidth) {
        engine.input().key_down(engine::Key::Space);
        engine.input().key_up(engine::Key::Space);
        next_jump_ = now + 1;
        break;
      }
    }
  }
  use_weapons(engine, hud);
}

}  // namespace app::fair
