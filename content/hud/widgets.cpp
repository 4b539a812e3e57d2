/*
 * Builds the screen's widgets in layers: an entity is created under its parent, given its anchored
 * rectangle, then the image, label or button that draws in it. Labels, pieces and buttons all go
 * through the same creation step, so position is handled in one place. The references returned are
 * how callers later change or bind a widget.
 */
#include "content/hud/widgets.h"

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"

namespace content::hud {

engine::Entity& place(engine::Entity& e, const Box& at) {
  // With equal anchors the offsets alone set the size: -250 to -40 on both axes gives a 210 by 210
  // square. With anchors 0 and 1 the box stretches with its parent.
  auto& rect = e.add<engine::UiRect>();
  rect.anchor_min = at.anchor_min;
  rect.anchor_max = at.anchor_max;
  rect.offset_min = at.offset_min;
  rect.offset_max = at.offset_max;
  return e;
}

engine::Entity& element(engine::Scene& scene, engine::Entity& parent, std::string name,
                        const Box& at) {
  return place(scene.create(std::move(name), &parent), at);
}

engine::Label& label(engine::Scene& scene, engine::Entity& parent, std::string name, const Box& at,
                     std::string text, float size, engine::Color color) {
  auto& l = element(scene, parent, std::move(name), at).add<engine::Label>();
  l.text = std::move(text);
  l.font_size = size;
  l.color = color;
  return l;
}

engine::Entity& piece(engine::Scene& scene, engine::Entity& parent, const Box& at,
                      engine::Color color) {
  // Pieces share this name, so keep the returned reference to reach a particular one.
  engine::Entity& e = element(scene, parent, "parça", at);
  e.add<engine::Image>().color = color;
  return e;
}

engine::Button& button(engine::Scene& scene, engine::Entity& parent, std::string name,
                       const Box& at, std::string caption, float caption_size, engine::Color fill) {
  engine::Entity& e = element(scene, parent, std::move(name), at);
  e.add<engine::Image>().color = fill;
  auto& b = e.add<engine::Button>();
  // The world stays visible through the buttons; a press darkens and firms them up.
  b.normal_color = {1, 1, 1, 0.5f};
  b.pressed_color = {0.7f, 0.7f, 0.7f, 0.8f};
  // The caption sits on the button's own entity, so deactivating that entity hides fill and
  // caption together.
  auto& l = e.add<engine::Label>();
  l.text = std::move(caption);
  l.font_size = caption_size;
  l.color = kText;
  return b;
}

}  // namespace content::hud
