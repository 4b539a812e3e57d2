#pragma once
// The settings panel on the screen: a veil over everything under it, taking every touch, with
// the volume and the look sensitivity as sliders, the mute, the left-handed layout, the
// language and the frame figures as switches, and a close button, laid out by rule in two
// columns held sideways and one upright. And the button that opens it.
#include "content/hud/widgets.h"

namespace engine {
class Button;
class Entity;
class Scene;
}  // namespace engine

namespace game::settings {
class SettingsPanel;
}

namespace content::settings {

// Adds the panel, hidden, under `parent`, drawn at `order` among its siblings.
game::settings::SettingsPanel& add_settings_panel(engine::Scene& scene, engine::Entity& parent,
                                                  int order);
// The button that opens `panel`, named "ayarlar", at `at` under `parent`.
engine::Button& add_settings_button(engine::Scene& scene, engine::Entity& parent,
                                    const hud::Box& at, game::settings::SettingsPanel& panel,
                                    engine::Color fill, float text_size = 26);

}  // namespace content::settings
