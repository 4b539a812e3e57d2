#pragma once
// A slider: a button whose finger sets a value by where it is along the button's width, from
// where it goes down and for as long as it is held and moves. 0 is the left end, 1 the right
// (the value's meaning is its owner's). Needs a Button and a UiRect on the same entity; a
// press by name (a script's) takes no position and moves nothing.
#include "engine/core/binding.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vec.h"

namespace engine {

class UiRect;

class Slider : public ComponentOf<Slider> {
 public:
  float value = 0;
  // Called each time a finger changes the value.
  Binding on_change;
  // What shows the value: a bar filled from the left up to it, and a knob centred on it (their
  // anchors follow the value).
  Ref<UiRect> fill;
  Ref<UiRect> knob;

  // Sets the value (clamped to 0..1) and shows it, without calling on_change.
  void set_value(float v);
  // Sets the value from a finger at `p` pixels on a screen of `screen`.
  void slide_to(Vec2 p, Vec2 screen);
};

}  // namespace engine
