/*
 * Builds the settings panel as one full-screen veil holding a title, six setting rows and a close
 * button, all placed by a nested box layout. Each control is bound to an operation of the
 * SettingsPanel component on the veil, and the labels and sliders are stored in that component's
 * fields so that it can reach them. The panel starts inactive; a separate button, which needs the
 * finished panel, is bound to the operation for opening it.
 */
#include "content/settings/settings_panel_view.h"

#include "engine/core/binding.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_rect.h"
#include "menu/settings/settings_panel.h"

namespace content::settings {
namespace {

using engine::UiBox;
using game::settings::SettingsPanel;
using Operation = void (SettingsPanel::*)();

// Fully opaque, so the screen under the panel does not show through.
constexpr engine::Color kVeil{0.04f, 0.04f, 0.06f, 1};
constexpr engine::Color kControl{0.3f, 0.36f, 0.46f, 1};
constexpr engine::Color kFill{0.93f, 0.7f, 0.18f, 1};
constexpr engine::Color kClose{0.2f, 0.62f, 0.3f, 1};
constexpr engine::Color kTitle{0.95f, 0.9f, 0.8f, 1};
constexpr float kRow = 100;  // a fingertip's target, in reference pixels
constexpr float kControlWidth = 260;
constexpr float kValueWidth = 90;

engine::Button& firm(engine::Button& b) {
  b.normal_color = {1, 1, 1, 0.95f};
  return b;
}

// Makes the widgets as children of the veil and returns each row as a loose box; a row has no
// place until the caller adds it to a column. It holds references only, so it must not outlive the
// scene, veil or panel.
struct Builder {
  engine::Scene& scene;
  engine::Entity& veil;
  SettingsPanel& panel;

  // A row's caption, control and value, as a box of the layout.
  UiBox row(const char* caption, engine::Entity& control, engine::Entity* value) {
    UiBox r = UiBox::space({0, kRow}, 0);
    r.wide = r.tall = UiBox::Flow::Row;
    engine::Label& c =
        hud::label(scene, veil, "yazi", hud::kFullScreen, caption, 26, hud::kCaption);
    r.add(UiBox::of(c.entity()));
    r.add(UiBox::of(control, {kControlWidth, 0}, 0));
    // A row without a value still reserves the 90 units, so switches and sliders line up in one
    // column.
    r.add(value ? UiBox::of(*value, {kValueWidth, 0}, 0) : UiBox::space({kValueWidth, 0}, 0));
    return r;
  }

  engine::Label& value_label() {
    return hud::label(scene, veil, "deger", hud::kFullScreen, "", 26, hud::kText);
  }

  UiBox switch_row(const char* caption, const char* name, Operation op,
                   engine::Ref<engine::Label>& state) {
    engine::Button& b = firm(hud::button(scene, veil, name, hud::kFullScreen, "", 28, kControl));
    b.on_click = engine::Binding(panel, op);
    // The state is shown on the button's own label, which is why the button is made with an empty
    // caption.
    state = *b.entity().get<engine::Label>();
    return row(caption, b.entity(), nullptr);
  }

  UiBox slider_row(const char* caption, const char* name, Operation op,
                   engine::Ref<engine::Slider>& slider, engine::Ref<engine::Label>& value) {
    // The button serves as the slider's body and touch area. It gets no click binding; changes go
    // through the slider's on_change instead.
    engine::Button& b = firm(hud::button(scene, veil, name, hud::kFullScreen, "", 24, kControl));
    auto& s = b.entity().add<engine::Slider>();
    s.on_change = engine::Binding(panel, op);
    // The bar fills from the left up to the value; the knob stands on it.
    s.fill = *hud::piece(scene, b.entity(), {{0, 0}, {0, 1}, {0, 30}, {0, -30}}, kFill)
                  .get<engine::UiRect>();
    // Made after the fill so that it draws over it. In a row 100 high the bar is 40 tall and the
    // knob 72, reaching 10 to either side of its anchor.
    s.knob = *hud::piece(scene, b.entity(), {{0, 0}, {0, 1}, {-10, 14}, {10, -14}}, hud::kText)
                  .get<engine::UiRect>();
    slider = s;
    engine::Label& v = value_label();
    value = v;
    return row(caption, b.entity(), &v.entity());
  }
};

}  // namespace

SettingsPanel& add_settings_panel(engine::Scene& scene, engine::Entity& parent, int order) {
  engine::Entity& veil = hud::element(scene, parent, "ayarpaneli", hud::kFullScreen);
  auto& rect = *veil.get<engine::UiRect>();
  // Lifts the panel within its parent's drawing order; the caller picks a number that leaves the
  // pause screen above it.
  rect.order = order;
  rect.blocks_touches = true;  // nothing under the panel takes a touch meant for it
  veil.add<engine::Image>().color = kVeil;
  auto& panel = veil.add<SettingsPanel>();
  panel.panel = veil;
  Builder b{scene, veil, panel};

  UiBox& root = veil.add<engine::UiLayout>().root;
  root.wide = root.tall = UiBox::Flow::Column;
  root.padding = engine::Insets::all(24);
  root.spacing = 16;
  engine::Label& title =
      hud::label(scene, veil, "ayarbaslik", hud::kFullScreen, "AYARLAR", 48, kTitle);
  root.add(UiBox::of(title.entity(), {0, 64}, 0));

  // Held sideways two columns of three; upright one column of six.
  UiBox& body = root.add(UiBox::space());
  body.wide = UiBox::Flow::Row;
  body.tall = UiBox::Flow::Column;
  body.spacing = 32;
  body.align = 0;
  body.add(UiBox::space());
  body.add(UiBox::space());
  // Taken only once both columns are added, so that adding the second cannot invalidate a
  // reference to the first.
  UiBox& left = body.children[0];
  UiBox& right = body.children[1];
  for (UiBox* column : {&left, &right}) {
    column->wide = column->tall = UiBox::Flow::Column;
    // This gap also enters the stacked height below: three rows of 100 and two gaps of 16 make
    // 332. A fourth row in a column needs that sum changed too.
    column->spacing = 16;
    column->align = 0;
  }
  // Upright the columns stack: each takes only its rows' height.
  left.tall_size = right.tall_size = {0, 3 * kRow + 2 * 16};
  left.add(b.slider_row("SES", "sesduzeyi", &SettingsPanel::sesduzeyi, panel.volume,
                        panel.volume_value));
  left.add(b.switch_row("SESSİZ", "sessiz", &SettingsPanel::sessiz, panel.mute_state));
  left.add(b.slider_row("BAKIŞ HASSASİYETİ", "bakishassasiyeti", &SettingsPanel::bakishassasiyeti,
                        panel.look, panel.look_value));
  right.add(b.switch_row("SOLAK DÜZEN", "solak", &SettingsPanel::solak, panel.left_state));
  right.add(b.switch_row("DİL", "dil", &SettingsPanel::dil, panel.language_state));
  right.add(b.switch_row("KARE BİLGİSİ", "karebilgisi", &SettingsPanel::karebilgisi,
                         panel.figures_state));

  UiBox& bottom = root.add(UiBox::space({0, kRow}, 0));
  bottom.wide = bottom.tall = UiBox::Flow::Row;
  engine::Button& close =
      firm(hud::button(scene, veil, "ayarlarikapat", hud::kFullScreen, "KAPAT", 32, kClose));
  close.on_click = engine::Binding(panel, &SettingsPanel::ayarlarikapat);
  // The equal spaces on both sides keep the 300-wide close button centred.
  bottom.add(UiBox::space());
  bottom.add(UiBox::of(close.entity(), {300, 0}, 0));
  bottom.add(UiBox::space());
  // Hidden last, once every child and reference is in place.
  veil.set_active(false);
  return panel;
}

engine::Button& add_settings_button(engine::Scene& scene, engine::Entity& parent,
                                    const hud::Box& at, SettingsPanel& panel, engine::Color fill,
                                    float text_size) {
  // The main menu's layout finds this button by the name "ayarlar" and dereferences the result, so
  // renaming it here breaks that scene.
  engine::Button& b = firm(hud::button(scene, parent, "ayarlar", at, "AYARLAR", text_size, fill));
  b.on_click = engine::Binding(panel, &SettingsPanel::ayarlar);
  return b;
}

}  // namespace content::settings
