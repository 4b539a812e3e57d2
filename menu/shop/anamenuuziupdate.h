#pragma once
// The main menu's uzi shop: the uzi unlock, and the uzi's range, magazine, damage and critical
// chance and the chance that a map chunk places an uzi pick-up, in levels, on five rows shown
// through the handgun shop's row operations. Once the uzi is unlocked it hides the lock.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "menu/shop/level_row.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class ToplanabilirIcerik;
class anamenugelistirmebutonu;

class anamenuuziupdate : public engine::ComponentOf<anamenuuziupdate> {
 public:
  using Row = shop::Row;

  engine::Ref<engine::Entity> uzi;            // carries the uzicontroller written into
  engine::Ref<engine::Entity> luck;           // carries the SpawnerBaBa written into
  engine::Ref<engine::Entity> kilit;          // the lock, hidden once the uzi is unlocked
  engine::Ref<engine::Label> beyinSivisitxt;  // set only by this shop's purchases and unlock
  Row rbuttons;                               // "Urange", 4 buttons
  Row mbuttons;                               // "Umagazine", 4 buttons
  Row dbuttons;                               // "udamage", 4 buttons
  Row cbuttons;                               // "Ucritical", 4 buttons
  Row lbuttons;                               // "Uluck", 5 buttons
  engine::Ref<ToplanabilirIcerik> top;        // found on start
  engine::Ref<anamenugelistirmebutonu> buttoncontroller;  // found on start: the row operations

  void on_start() override;
  // The lock, then the level display.
  void update() override;

  void Urangeupdatelvl1();
  void Urangeupdatelvl2();
  void Urangeupdatelvl3();
  void Urangeupdatelvl4();
  void Umagazineupdatelvl1();
  void Umagazineupdatelvl2();
  void Umagazineupdatelvl3();
  void Umagazineupdatelvl4();
  void Udamagelvl1();
  void Udamagelvl2();
  void Udamagelvl3();
  void Udamagelvl4();
  void Ucriticalupdatelvl1();
  void Ucriticalupdatelvl2();
  void Ucriticalupdatelvl3();
  void Ucriticalupdatelvl4();
  void Ulucklvl1();
  void Ulucklvl2();
  void Ulucklvl3();
  void Ulucklvl4();
  void Ulucklvl5();
  // The unlock: needs more than 600 stored, charges 600.
  void unluckuzibutton();

 private:
  void satinal(std::size_t stat, int level);
  void write(std::size_t stat, float value);
};

}  // namespace game
