/*
 * Each tick turns the player's health into a clamped share, which sets both the fill's right
 * anchor and its colour. The player reference is filled lazily and then kept, so the scene is
 * searched only while it is empty.
 */
#include "game/player/canbari.h"

#include <algorithm>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/number_text.h"
#include "engine/ui/ui_rect.h"
#include "game/player/karakterozellikleri.h"

namespace game {
namespace {

constexpr engine::Color kFull{0.3f, 0.85f, 0.35f, 1};
constexpr engine::Color kHalf{0.95f, 0.8f, 0.2f, 1};
constexpr engine::Color kEmpty{0.9f, 0.12f, 0.08f, 1};

engine::Color mix(engine::Color a, engine::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

}  // namespace

float canbari::oran(float currenthp, float maxhp) {
  // Written as a negated test so that a NaN maximum, like zero or a negative one, gives an empty
  // bar.
  if (!(maxhp > 0)) return 0;
  const float share = currenthp / maxhp;
  // NaN health reads as empty rather than poisoning the layout.
  return share > 0 ? std::min(share, 1.0f) : 0;
}

engine::Color canbari::renk(float oran) {
  // Both halves give kHalf at 0.5, so the colour never jumps there; 0.75 lies midway between kHalf
  // and kFull.
  return oran >= 0.5f ? mix(kHalf, kFull, (oran - 0.5f) * 2) : mix(kEmpty, kHalf, oran * 2);
}

void canbari::update() {
  if (!oyuncu) {
    const std::vector<karakterözellikleri*> players = scene().all<karakterözellikleri>();
    if (players.empty()) return;
    oyuncu = *players.front();
  }
  if (enfazla) enfazla->text = "/ " + engine::float_text(oyuncu->maxhp);
  auto* rect = dolgu ? dolgu->get<engine::UiRect>() : nullptr;
  if (!rect) return;
  const float share = oran(oyuncu->currenthp, oyuncu->maxhp);
  rect->anchor_max.x = share;
  if (auto* image = dolgu->get<engine::Image>()) image->color = renk(share);
}

}  // namespace game
