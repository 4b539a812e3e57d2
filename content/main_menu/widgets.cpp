/*
 * Builds the menu's shop panels and buttons out of HUD pieces. A panel carries a column layout
 * under its header, and each level row appends itself to that column, so the panel has to exist
 * with its layout before rows are added, and rows stack in the order of the calls. The buttons
 * come back to the caller, which can enable the later levels; action buttons stand apart from the
 * rows and take their place from the caller.
 */
#include "content/main_menu/widgets.h"

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/number_text.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_rect.h"
#include "menu/shop/level_button_look.h"

namespace content::main_menu {

engine::Entity& shop_panel(engine::Scene& scene, engine::Entity& parent, const std::string& name,
                           const std::string& title, const std::string& wallet_text,
                           engine::Label** wallet) {
  engine::Entity& panel = hud::element(scene, parent, name, hud::kFullScreen);
  panel.add<engine::Image>().color = kPanel;
  // The rows from the top, under the header.
  engine::UiBox& rows = panel.add<engine::UiLayout>().root;
  rows.wide = rows.tall = engine::UiBox::Flow::Column;
  rows.spacing = kGap;
  rows.align = 0;
  // The first row starts 52 down: the header's 44 plus 8 of padding. panel_height counts the same
  // parts, so five rows give 44 + 8 + 5 * 116 - 16 + 8 = 624; change both together.
  rows.padding = {kPanelPadding, kHeaderHeight + kPanelPadding, kPanelPadding, kPanelPadding};
  hud::label(scene, panel, name + "baslik", {{0, 0}, {0, 0}, {12, 0}, {260, kHeaderHeight}}, title,
             26, kTitle);
  // Both wallet labels hang from the right edge, the caption from -230 to -110 and the number from
  // -110 to -12, so they meet without overlapping at any panel width.
  hud::label(scene, panel, name + "beyinbaslik", {{1, 0}, {1, 0}, {-230, 0}, {-110, kHeaderHeight}},
             "BEYİN", 20, hud::kJuice);
  *wallet =
      &hud::label(scene, panel, name + "beyin", {{1, 0}, {1, 0}, {-110, 0}, {-12, kHeaderHeight}},
                  wallet_text, 26, hud::kJuice);
  return panel;
}

namespace {

// A level button: its level above its price, on the authored colour, untinted in every state so
// that the bought colours show as the shops set them.
engine::Button& level_button(engine::Scene& scene, engine::Entity& panel,
                             const LevelButtonSpec& spec, const hud::Box& at) {
  engine::Entity& e = hud::element(scene, panel, spec.operation, at);
  e.add<engine::Image>().color = kLevel;
  auto& b = e.add<engine::Button>();
  b.pressed_color = {0.7f, 0.7f, 0.7f, 0.8f};
  b.normal_color = {1, 1, 1, 1};
  b.disabled_color = {1, 1, 1, 1};
  b.on_click = spec.call;
  hud::label(scene, e, "seviye", {{0, 0}, {1, 0.5f}, {0, 12}, {0, 0}},
             "SV " + std::to_string(spec.level), 22);
  engine::Label& price = hud::label(scene, e, "fiyat", {{0, 0.5f}, {1, 1}, {0, 0}, {0, -12}},
                                    engine::int_text(spec.price), 24);
  // Drawn over both lines, so it is made after them.
  engine::Entity& dim = hud::piece(scene, e, hud::kFullScreen, kDim);
  dim.name = "kapali";
  auto& look = e.add<game::LevelButtonLook>();
  look.authored = kLevel;
  // level_row reaches the veil through this reference, so it must be set before the button is
  // returned.
  look.dim = dim;
  look.price = spec.price;
  look.price_label = price;
  look.price_color = hud::kText;
  look.short_color = kShort;
  return b;
}

}  // namespace

// The panel must already have a UiLayout, as shop_panel gives it; it is dereferenced unchecked.
// Five levels fill kPanelWidth exactly: 100 + 5 * 116 + 2 * 8 = 696, so a sixth would not fit.
std::vector<engine::Ref<engine::Button>> level_row(engine::Scene& scene, engine::Entity& panel,
                                                   const std::string& caption,
                                                   const std::vector<LevelButtonSpec>& levels) {
  // Left to right at every shape: the caption, then the levels from 1 up.
  engine::UiBox& line =
      panel.get<engine::UiLayout>()->root.add(engine::UiBox::space({0, kButtonHeight}, 0));
  line.wide = line.tall = engine::UiBox::Flow::Row;
  line.spacing = kGap;
  line.align = 0;
  const engine::Label& name =
      hud::label(scene, panel, "satir", hud::kFullScreen, caption, 20, kTitle);
  line.add(engine::UiBox::of(name.entity(), {kCaptionWidth, kButtonHeight}, 0));
  std::vector<engine::Ref<engine::Button>> row;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    engine::Button& b = level_button(scene, panel, levels[i], hud::kFullScreen);
    line.add(engine::UiBox::of(b.entity(), {kLevelWidth, kButtonHeight}, 0));
    // Only level 1 starts enabled, and the veil covers exactly the buttons that are not. Whoever
    // changes one later must change the other.
    b.interactable = i == 0;
    b.get<game::LevelButtonLook>()->dim->set_active(!b.interactable);
    row.emplace_back(b);
  }
  return row;
}

engine::Button& action_button(engine::Scene& scene, engine::Entity& parent,
                              const std::string& operation, const hud::Box& at,
                              const std::string& caption, engine::Color fill, engine::Binding call,
                              float caption_size) {
  engine::Button& b = hud::button(scene, parent, operation, at, caption, caption_size, fill);
  b.normal_color = {1, 1, 1, 0.92f};
  b.on_click = std::move(call);
  return b;
}

}  // namespace content::main_menu
