#pragma once
// The main menu's shotgun shop: the shotgun's range, magazine and critical chance and the chance
// that a map chunk places a shotgun pick-up, in levels, on four rows shown through the handgun
// shop's row operations.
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

class anamenushotgunupdate : public engine::ComponentOf<anamenushotgunupdate> {
 public:
  using Row = shop::Row;

  engine::Ref<engine::Label> beyinSivisitxt;           // this shop's wallet label
  Row rbuttons;                                        // "Srange", 4 buttons
  Row mbuttons;                                        // "Smagazine", 4 buttons
  Row cbuttons;                                        // "Scritical", 4 buttons
  Row lbuttons;                                        // "shotgunluck", 5 buttons
  engine::Ref<ToplanabilirIcerik> tope;                // found on start
  engine::Ref<engine::Entity> shotgun;                 // carries the pompaliates written into
  engine::Ref<engine::Entity> luck;                    // carries the SpawnerBaBa written into
  engine::Ref<anamenugelistirmebutonu> buttoncontrol;  // found on start: the row operations

  void on_start() override;
  void update() override;

  void Srangeupdatelvl1();
  void Srangeupdatelvl2();
  void Srangeupdatelvl3();
  void Srangeupdatelvl4();
  void Smagazineupdatelvl1();
  void Smagazineupdatelvl2();
  void Smagazineupdatelvl3();
  void Smagazineupdatelvl4();
  void Scriticalupdatelvl1();
  void Scriticalupdatelvl2();
  void Scriticalupdatelvl3();
  void Scriticalupdatelvl4();
  void shotgunlucklvl1();
  void shotgunlucklvl2();
  void shotgunlucklvl3();
  void shotgunlucklvl4();
  void shotgunlucklvl5();

 private:
  void satinal(std::size_t stat, int level);
  void write(std::size_t stat, float value);
};

}  // namespace game
