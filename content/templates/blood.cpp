// The blood the weapons leave where a shot struck: a spurt along the struck surface's normal
// (the copy's +Z) that throws its drops out, is gone half a second later, and removes itself.
#include "content/looks/looks.h"
#include "content/templates/parts.h"
#include "content/templates/templates.h"
#include "engine/anim/anim_controller.h"
#include "engine/core/engine.h"
#include "engine/look/model.h"

namespace content {

namespace {

constexpr float kSize = 0.45f;
constexpr float kShown = 0.5f;

// Hides the model of its entity `seconds` after it starts: the spurt is over long before the
// copy removes itself.
class SplashFade : public engine::ComponentOf<SplashFade> {
 public:
  float seconds = kShown;
  void on_start() override { invoke(&SplashFade::hide, seconds); }
  void hide() { get<engine::Model>()->visible = false; }
};

}  // namespace

engine::Entity& blood_template(engine::Engine& engine) {
  return engine.templates().get_or_build("kanefekti", [](engine::Entity& root) {
    using Cond = engine::AnimController::Condition;
    auto& anim = root.add<engine::AnimController>();
    // A frame gathered, then the drops fly.
    anim.edit_states() = {{"fiskir", 0.02f, false}, {"yayil", 1, false}};
    anim.edit_transitions() = {{"fiskir", "yayil", std::vector<Cond>{}, true}};
    looks::blood(root, kSize, "yayil");
    root.add<SplashFade>();
    parts::self_removing(root);
  });
}

}  // namespace content
