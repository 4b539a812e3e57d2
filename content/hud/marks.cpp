#include "content/hud/marks.h"

#include <cmath>
#include <numbers>
#include <unordered_map>

#include "content/hud/widgets.h"
#include "content/looks/glimpse.h"
#include "engine/anim/anim_controller.h"
#include "engine/core/camera.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_animation.h"
#include "game/enemies/enemycontroller.h"
#include "game/weapons/shot_rules.h"

namespace content::hud {
namespace {

using engine::Vec2;
using Cond = engine::AnimController::Condition;
using Clip = engine::UiAnimation::Clip;

constexpr engine::Color kReticle{1, 1, 1, 0.95f};
constexpr engine::Color kOutline{0, 0, 0, 0.45f};
constexpr engine::Color kHit{1, 0.25f, 0.2f, 1};
constexpr float kRim = 1.5f;

// A white bar with a dark rim, so the crosshair reads over sky and asphalt alike.
void bar(engine::Scene& scene, engine::Entity& parent, Vec2 min, Vec2 max) {
  piece(scene, parent, from(kCentre, {min.x - kRim, min.y - kRim}, {max.x + kRim, max.y + kRim}),
        kOutline);
  piece(scene, parent, from(kCentre, min, max), kReticle);
}

// Four bars from `gap` to `gap + length` out of the centre, `width` thick.
void cross(engine::Scene& scene, engine::Entity& parent, float gap, float length, float width) {
  const float w = width / 2, far = gap + length;
  bar(scene, parent, {-far, -w}, {-gap, w});
  bar(scene, parent, {gap, -w}, {far, w});
  bar(scene, parent, {-w, -far}, {w, -gap});
  bar(scene, parent, {-w, gap}, {w, far});
}

void dot(engine::Scene& scene, engine::Entity& parent, Vec2 at, float size) {
  bar(scene, parent, {at.x - size / 2, at.y - size / 2}, {at.x + size / 2, at.y + size / 2});
}

void draw(engine::Scene& scene, engine::Entity& e, Reticle look) {
  switch (look) {
    case Reticle::Cross:
      cross(scene, e, 7, 16, 3);
      return;
    case Reticle::Ring: {
      constexpr int kDots = 12;
      constexpr float kRadius = 40;
      for (int i = 0; i < kDots; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kDots;
        dot(scene, e, {kRadius * std::cos(a), kRadius * std::sin(a)}, 5);
      }
      dot(scene, e, {0, 0}, 3);
      return;
    }
    case Reticle::DotCross:
      cross(scene, e, 5, 8, 2.5f);
      dot(scene, e, {0, 0}, 3.5f);
      return;
  }
}

// An X around the centre: each arm a staircase of squares `size` across, from `near` to `far`
// out along its diagonal.
void diagonal_x(engine::Scene& scene, engine::Entity& parent, float near, float far, float size,
                engine::Color color) {
  const float step = size * 0.6f, h = size / 2;
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f})
      for (float t = near; t <= far + 0.01f; t += step) {
        const Vec2 c{sx * t, sy * t};
        piece(scene, parent, from(kCentre, {c.x - h, c.y - h}, {c.x + h, c.y + h}), color);
      }
}

// Idle, and a one-shot state `to` entered on `trigger` (again from the start if it comes
// while playing), back to idle when its clip ends.
engine::AnimController& one_shot(engine::Entity& e, const std::string& to, float seconds,
                                 const std::string& trigger) {
  auto& anim = e.add<engine::AnimController>();
  anim.edit_states() = {{kIdle, 1, true}, {to, seconds, false}};
  anim.edit_transitions() = {{"*", to, {{Cond::Trigger, trigger}}}, {to, kIdle, {}, true}};
  return anim;
}

}  // namespace

Crosshair add_crosshair(engine::Scene& scene, engine::Entity& canvas, std::string name,
                        Reticle look) {
  engine::Entity& e = element(scene, canvas, std::move(name), from(kCentre, {-48, -48}, {48, 48}));
  draw(scene, e, look);
  engine::AnimController& anim = one_shot(e, kPulse, kPulseSeconds, "VURAMK");
  // A shot kicks the crosshair open and warm; it settles back within the pulse.
  e.add<engine::UiAnimation>().clips = {
      Clip{.state = kIdle},
      Clip{.state = kPulse,
           .scale_from = 1.5f,
           .scale_to = 1,
           .tint_from = {1, 0.8f, 0.35f, 1},
           .tint_to = {1, 1, 1, 1}},
  };
  return {&e, &anim};
}

engine::Entity& add_hitmarker(engine::Scene& scene, engine::Entity& canvas) {
  engine::Entity& e = element(scene, canvas, "hitmarker", from(kCentre, {-32, -32}, {32, 32}));
  diagonal_x(scene, e, 11, 26, 5, kHit);
  e.set_active(false);
  return e;
}

namespace {

constexpr engine::Color kBodyHit{1, 1, 1, 1};
constexpr engine::Color kHeadHit{1, 0.85f, 0.15f, 1};
constexpr engine::Color kKill{0.95f, 0.1f, 0.05f, 1};

// One mark: hidden but while its trigger plays, popping out a little larger and fading.
engine::AnimController& mark(engine::Scene& scene, engine::Entity& canvas, HitMark which,
                             float seconds, float pop) {
  const char* name = kHitMarkNames[static_cast<int>(which)];
  engine::Entity& e = element(scene, canvas, name, from(kCentre, {-56, -56}, {56, 56}));
  engine::AnimController& anim = one_shot(e, name, seconds, name);
  e.add<engine::UiAnimation>().clips = {
      Clip{.state = kIdle, .visible = false},
      Clip{.state = name,
           .scale_from = pop,
           .scale_to = 1,
           .tint_from = {1, 1, 1, 1},
           .tint_to = {1, 1, 1, 0}},
  };
  switch (which) {
    case HitMark::Body:
      diagonal_x(scene, e, 9, 17, 3.5f, kBodyHit);
      break;
    case HitMark::Head:
      diagonal_x(scene, e, 9, 23, 5, kOutline);
      diagonal_x(scene, e, 10, 22, 4, kHeadHit);
      break;
    case HitMark::Critical: {
      // A ring of brain-juice dots bursting out round the head mark.
      constexpr int kDots = 10;
      for (int i = 0; i < kDots; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * (static_cast<float>(i) + 0.5f) / kDots;
        const Vec2 c{34 * std::cos(a), 34 * std::sin(a)};
        piece(scene, e, from(kCentre, {c.x - 4, c.y - 4}, {c.x + 4, c.y + 4}), kJuice);
      }
      break;
    }
    case HitMark::Kill:
      diagonal_x(scene, e, 11, 34, 8, kOutline);
      diagonal_x(scene, e, 12, 33, 6, kKill);
      break;
  }
  return anim;
}

}  // namespace

HitWatch& add_hit_marks(engine::Scene& scene, engine::Entity& canvas,
                        engine::AnimController& reward) {
  engine::Entity& e = element(scene, canvas, "vurusisaretleri", kFullScreen);
  auto& watch = e.add<HitWatch>();
  watch.marks[static_cast<int>(HitMark::Body)] = mark(scene, e, HitMark::Body, 0.22f, 1.3f);
  watch.marks[static_cast<int>(HitMark::Head)] = mark(scene, e, HitMark::Head, 0.35f, 1.4f);
  watch.marks[static_cast<int>(HitMark::Critical)] = mark(scene, e, HitMark::Critical, 0.7f, 0.6f);
  watch.marks[static_cast<int>(HitMark::Kill)] = mark(scene, e, HitMark::Kill, 0.6f, 1.6f);
  watch.reward = reward;
  return watch;
}

void HitWatch::show(HitMark which) {
  if (auto& m = marks[static_cast<int>(which)])
    m->set_trigger(kHitMarkNames[static_cast<int>(which)]);
}

bool HitWatch::under_the_crosshair(const game::enemycontroller& zombie, bool head) const {
  const engine::Camera* cam = engine::Camera::main(scene());
  if (!cam) return false;
  const auto hit = game::shot::cast(*this, *cam, 10000);
  if (!hit || game::shot::struck_zombie(*hit) != &zombie) return false;
  return !head || game::shot::zone_of(*hit->entity) == game::shot::Zone::Head;
}

void HitWatch::update() {
  // A critical starts the reward flash: pending until the flash's controller takes it.
  bool critical = false;
  if (reward) {
    const bool pending = reward->trigger_set("headshot");
    const bool playing = reward->state() == "headshot";
    const bool begun = playing && (!reward_on_ || reward->state_time() < reward_time_);
    critical = pending || (begun && !reward_pending_);
    reward_pending_ = pending;
    reward_on_ = playing;
    reward_time_ = reward->state_time();
  }
  bool kill = false, head = false, body = false;
  const std::vector<game::enemycontroller*> zombies = scene().all<game::enemycontroller>();
  for (game::enemycontroller* z : zombies) {
    const bool headless = z->head && z->head->local_scale().x == 0;
    auto it = seen_.find(z);
    // A zombie met for the first time (another one where a removed one was, too) has lost
    // nothing yet; only then is its handle made, so a frame costs a look-up per zombie.
    if (it == seen_.end() || it->second.zombie.get() != z) {
      seen_.insert_or_assign(z, Seen{z, z->enemycurrenthp, headless});
      continue;
    }
    Seen& was = it->second;
    if (z->enemycurrenthp < was.hp) {
      if (z->enemycurrenthp <= 0 && was.hp > 0)
        kill = true;
      else if (under_the_crosshair(*z, true))
        head = true;
      else
        body = true;
    }
    if (headless && !was.headless) kill = true;
    was.hp = z->enemycurrenthp;
    was.headless = headless;
  }
  if (seen_.size() > zombies.size())
    std::erase_if(seen_, [](const auto& entry) { return !entry.second.zombie; });

  if (kill) show(HitMark::Kill);
  if (critical) show(HitMark::Critical);
  if (critical || head)
    show(HitMark::Head);
  else if (body && !kill)
    show(HitMark::Body);
}

engine::Entity& add_reward_flash(engine::Scene& scene, engine::Entity& canvas) {
  engine::Entity& e =
      element(scene, canvas, "beyinsivisi1kazanildi", from(kTopRight, {-280, 100}, {-24, 140}));
  // Centred in its box (not hugging the edge), so it swells in place and stays on the screen.
  label(scene, e, "kazanilanbeyin", kFullScreen, "+ BEYİN SIVISI", 28, kJuice);
  one_shot(e, "headshot", kRewardSeconds, "headshot");
  // Shown only while the reward is on its way to the wallet: it swells and fades out.
  e.add<engine::UiAnimation>().clips = {
      Clip{.state = kIdle, .visible = false},
      Clip{.state = "headshot",
           .scale_from = 0.9f,
           .scale_to = 1.4f,
           .tint_from = {1, 1, 1, 1},
           .tint_to = {1, 1, 1, 0}},
  };
  return e;
}

engine::Entity& add_edge_wash(engine::Scene& scene, engine::Entity& canvas, std::string name,
                              engine::Color color) {
  engine::Entity& e = element(scene, canvas, std::move(name), kFullScreen);
  // A fifth of the screen deep at most, in fractions of the screen, so that the middle stays
  // clear on every shape of screen.
  constexpr int kBands = 8;
  constexpr float kBand = kWashDepth / kBands;
  // Nested bands from the edge in: where they overlap they add up, so the glow is deepest at
  // the rim and thins out towards the middle.
  const engine::Color c{color.r, color.g, color.b, color.a / 4};
  for (int i = 1; i <= kBands; ++i) {
    const float in = kBand * static_cast<float>(i);
    piece(scene, e, {{0, 0}, {1, in}, {0, 0}, {0, 0}}, c);
    piece(scene, e, {{0, 1 - in}, {1, 1}, {0, 0}, {0, 0}}, c);
    piece(scene, e, {{0, 0}, {in, 1}, {0, 0}, {0, 0}}, c);
    piece(scene, e, {{1 - in, 0}, {1, 1}, {0, 0}, {0, 0}}, c);
  }
  // The effect stays on as long as the pick-up wants; the glow is gone well before.
  e.add<looks::Glimpse>().fade_seconds = kWashSeconds;
  e.set_active(false);
  return e;
}

}  // namespace content::hud
