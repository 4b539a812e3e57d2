#pragma once
// The main menu's screen pieces: its colours and sizes, panels with a title and a wallet label,
// and rows of level buttons laid out by rule. Sizes are reference pixels (720 on the screen's
// shorter side); every touch target is at least 100 across (about 9 mm on a phone) and 16 apart.
#include <string>
#include <vector>

#include "content/hud/widgets.h"
#include "engine/core/binding.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace content::main_menu {

inline constexpr engine::Color kPanel{0.05f, 0.06f, 0.08f, 0.82f};
inline constexpr engine::Color kTitle{0.95f, 0.9f, 0.8f, 1};
inline constexpr engine::Color kLevel{0.93f, 0.7f, 0.18f, 1};     // a level button, as authored
inline constexpr engine::Color kDim{0.04f, 0.04f, 0.06f, 0.72f};  // over a level not yet buyable
// The price of a buyable level that the brain juice stored does not cover.
inline constexpr engine::Color kShort{0.42f, 0.4f, 0.38f, 1};
inline constexpr engine::Color kAction{0.2f, 0.62f, 0.3f, 1};
inline constexpr engine::Color kSelect{0.3f, 0.36f, 0.46f, 1};
inline constexpr engine::Color kDanger{0.62f, 0.2f, 0.16f, 1};

inline constexpr float kButtonHeight = 100;
inline constexpr float kLevelWidth = 100;
inline constexpr float kGap = 16;  // between touch targets
inline constexpr float kRowPitch = kButtonHeight + kGap;
inline constexpr float kCaptionWidth = 100;
inline constexpr float kPanelPadding = 8;
inline constexpr float kPanelWidth =
    kPanelPadding + kCaptionWidth + 5 * (kGap + kLevelWidth) + kPanelPadding;
inline constexpr float kHeaderHeight = 44;
inline constexpr float kMargin = 12;  // kept clear at the screen's edges (rounded corners)

// One purchasable level: the operation its button calls (and is named after) and its price.
struct LevelButtonSpec {
  std::string operation;
  engine::Binding call;
  int level;
  int price;
};

// A panel for level rows under a header, placed by the parent's layout; the header shows
// `title` and the shop's wallet label, returned in `wallet` with `wallet_text`.
engine::Entity& shop_panel(engine::Scene& scene, engine::Entity& parent, const std::string& name,
                           const std::string& title, const std::string& wallet_text,
                           engine::Label** wallet);
// The next row of a panel: its caption and one button per level, the first one enabled. Returns
// the buttons, level 1 first.
std::vector<engine::Ref<engine::Button>> level_row(engine::Scene& scene, engine::Entity& panel,
                                                   const std::string& caption,
                                                   const std::vector<LevelButtonSpec>& levels);
// A plain action button, bound to `call`.
engine::Button& action_button(engine::Scene& scene, engine::Entity& parent,
                              const std::string& operation, const hud::Box& at,
                              const std::string& caption, engine::Color fill, engine::Binding call,
                              float caption_size = 28);
// The height of a panel of `rows` level rows.
constexpr float panel_height(int rows) {
  return kHeaderHeight + kPanelPadding + rows * kRowPitch - kGap + kPanelPadding;
}

}  // namespace content::main_menu
