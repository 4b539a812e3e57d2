#pragma once
// Weapon switching: which of the three weapons is in hand, shown by which weapon entity,
// crosshair, ammunition display and buttons are active. The shotgun wins over the uzi.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class karakterözellikleri;

class silahlar : public engine::ComponentOf<silahlar> {
 public:
  engine::Ref<engine::Entity> shotgun;
  engine::Ref<engine::Entity> handgun;
  engine::Ref<engine::Entity> uzi;
  engine::Ref<engine::Entity> shotgunses;  // the racking sound after a switch to the shotgun
  engine::Ref<engine::Entity> sgcrosshair;
  engine::Ref<engine::Entity> hgcrosshair;
  engine::Ref<engine::Entity> uzicrosshair;
  engine::Ref<engine::Entity> sgammo;
  engine::Ref<engine::Entity> hgammo;
  engine::Ref<engine::Entity> uziammo;
  engine::Ref<karakterözellikleri> krakter;
  engine::Ref<engine::Entity> shotgunbutton;
  engine::Ref<engine::Entity> handgunbutton;
  engine::Ref<engine::Entity> uzibutton;  // never shown
  engine::Ref<engine::Entity> shotgunshotbutton;
  engine::Ref<engine::Entity> handgunshotbutton;
  engine::Ref<engine::Entity> uzishotbutton;
  engine::Ref<engine::Entity> handgunreload;
  engine::Ref<engine::Entity> shotgunreload;
  engine::Ref<engine::Entity> uzireload;

  void on_start() override;

  // Puts the handgun in hand.
  void silahdegistirme();
  // Puts the shotgun in hand if owned, else the uzi if owned, else does nothing.
  void shotgundegistirme();
  void sgsstart();
  void sgs();
  void sgscls();

 private:
  enum class Column { Handgun, Shotgun, Uzi };
  void apply(Column c);
};

}  // namespace game
