#pragma once
// The resets of saved progress ask first: one button opens a small dialog, whose confirming
// button carries out the handgun shop's reset and loads the main menu again, so that every row
// and label shows what is left. The confirming buttons are named after the resets they call.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class anamenugelistirmebutonu;

class ResetConfirm : public engine::ComponentOf<ResetConfirm> {
 public:
  engine::Ref<anamenugelistirmebutonu> shop;
  engine::Ref<engine::Entity> kayitsilpencere;  // asks before the upgrades are removed
  engine::Ref<engine::Entity> parasilpencere;   // asks before the brain juice is removed

  // Open one dialog (and close the other).
  void kayitsilsor();
  void parasilsor();
  // Closes both dialogs; nothing is removed.
  void vazgec();
  // The confirmations: the reset, then the main menu again.
  void kayýtsil();
  void parasil();
};

}  // namespace game
