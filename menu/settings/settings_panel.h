#pragma once
// The settings panel's buttons: it opens over the screen it was opened from (the start menu, the
// main menu, the run's pause screen), shows each setting and changes it at once, and on closing
// makes sure every change is on disk. Each operation is the button named after it. A slider's
// value runs 0 to 1 along it: the volume straight, the look sensitivity over its range in steps
// of 0.1.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace game::settings {

struct Values;

class SettingsPanel : public engine::ComponentOf<SettingsPanel> {
 public:
  engine::Ref<engine::Entity> panel;  // hidden until opened
  engine::Ref<engine::Slider> volume;
  engine::Ref<engine::Label> volume_value;
  engine::Ref<engine::Label> mute_state;
  engine::Ref<engine::Slider> look;
  engine::Ref<engine::Label> look_value;
  engine::Ref<engine::Label> left_state;
  engine::Ref<engine::Label> language_state;
  engine::Ref<engine::Label> figures_state;

  void on_start() override;

  void ayarlar();        // open
  void ayarlarikapat();  // close
  void sesduzeyi();      // the volume slider moved
  void sessiz();
  void bakishassasiyeti();  // the look slider moved
  void solak();
  void dil();
  void karebilgisi();

  // Shows `v` on the controls.
  void show(const Values& v);
  bool open() const;

  // The look sensitivity a slider value stands for, and back.
  static float look_for(float slider);
  static float slider_for_look(float look);
};

}  // namespace game::settings
