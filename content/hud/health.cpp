#include "content/hud/health.h"

#include "content/hud/hud.h"
#include "content/hud/widgets.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/player/canbari.h"

namespace content::hud {
namespace {

constexpr engine::Color kBloodRed{0.8f, 0.03f, 0.03f, 1};
constexpr engine::Color kBarBack{0, 0, 0, 0.45f};

}  // namespace

void add_health(engine::Scene& scene, engine::Entity& canvas, RunHud& hud) {
  // "CAN" with the bar beside it, the number under them with the maximum after it.
  label(scene, canvas, "canbaslik", from(kTopLeft, {24, 12}, {84, 40}), "CAN", 24, kCaption);
  engine::Entity& bar = element(scene, canvas, "canbari", from(kTopLeft, {90, 18}, {214, 36}));
  bar.add<engine::Image>().color = kBarBack;
  // The fill stretches from the bar's left edge to its share of the bar, inset by a rim.
  engine::Entity& fill = element(scene, bar, "candolgu", {{0, 0}, {1, 1}, {2, 2}, {-2, -2}});
  fill.add<engine::Image>().color = game::canbari::renk(1);
  hud.health = &label(scene, canvas, "cantext", from(kTopLeft, {24, 42}, {134, 88}), "100", 40);
  hud.max_health = &label(scene, canvas, "enfazlacan", from(kTopLeft, {138, 54}, {214, 84}),
                          "/ 100", 24, kCaption);
  hud.health_bar = &bar.add<game::canbari>();
  hud.health_bar->dolgu = fill;
  hud.health_bar->enfazla = *hud.max_health;
}

engine::Entity& add_damage_vignette(engine::Scene& scene, engine::Entity& canvas) {
  engine::Entity& overlay = element(scene, canvas, "damagescreen", kFullScreen);
  for (int i = 0; i < kVignetteBands; ++i) {
    const float in = kVignetteBand * static_cast<float>(i), out = in + kVignetteBand;
    const engine::Color c{kBloodRed.r, kBloodRed.g, kBloodRed.b, kVignetteAlpha[i]};
    // Top and bottom span the width; left and right the height, so the corners burn deepest.
    piece(scene, overlay, {{0, 0}, {1, 0}, {0, in}, {0, out}}, c);
    piece(scene, overlay, {{0, 1}, {1, 1}, {0, -out}, {0, -in}}, c);
    piece(scene, overlay, {{0, 0}, {0, 1}, {in, 0}, {out, 0}}, c);
    piece(scene, overlay, {{1, 0}, {1, 1}, {-out, 0}, {-in, 0}}, c);
  }
  overlay.set_active(false);
  return overlay;
}

}  // namespace content::hud
