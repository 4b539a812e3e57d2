#pragma once
// The main menu's handgun shop. It sells the handgun's range, magazine, damage and critical
// chance in levels, keeps their keys at least at the base values and shows the bought levels on
// four rows of level buttons; its row operations show the rows of the other two shops too. It
// also picks the weapon preview, starts the run and offers the two resets of saved progress.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "menu/shop/level_row.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class ToplanabilirIcerik;

class anamenugelistirmebutonu : public engine::ComponentOf<anamenugelistirmebutonu> {
 public:
  using Row = shop::Row;

  // The six preview entities; selecting one shows it alone.
  engine::Ref<engine::Entity> tabancaa;
  engine::Ref<engine::Entity> shotgun;
  engine::Ref<engine::Entity> uzi;
  engine::Ref<engine::Entity> gatling;
  engine::Ref<engine::Entity> m4;
  engine::Ref<engine::Entity> ak47;
  engine::Ref<ToplanabilirIcerik> tope;    // the wallet on this entity, found on start
  Row rbuttons;                            // "range", 4 buttons, level 1 first
  Row mbuttons;                            // "magazine", 5 buttons
  Row dbuttons;                            // "damage", 4 buttons
  Row cbuttons;                            // "tabancacritical", 5 buttons
  engine::Ref<engine::Label> beyinSivisi;  // this shop's wallet label
  engine::Ref<engine::Entity> tabanca;     // carries the tabancamk the shop writes into

  void on_start() override;
  // The level display.
  void update() override;

  void tabancarangelvl1();
  void tabancarangelvl2();
  void tabancarangelvl3();
  void tabancarangelvl4();
  void tabancamagazinelvl1();
  void tabancamagazinelvl2();
  void tabancamagazinelvl3();
  void tabancamagazinelvl4();
  void tabancamagazinelvl5();
  void tabancadamagelvl1();
  void tabancadamagelvl2();
  void tabancadamagelvl3();
  void tabancadamagelvl4();
  void criticallvl1();
  void criticallvl2();
  void criticallvl3();
  void criticallvl4();
  void criticallvl5();

  void selecthandgun();
  void selectshotgun();
  void selecetuzi();
  void selectgatling();
  void selectm4();
  void selectak();

  // Loads the run.
  void playgame();
  // Removes every upgrade key and the unlock key; the wallet and the high score stay.
  void kayýtsil();
  // Removes the brain juice owned.
  void parasil();

  // Row operations: the first K buttons of a row shown bought (disabled, their image coloured
  // R, G, B, A as given), then the next one enabled. An empty handle is skipped.
  using ButtonRef = engine::Ref<engine::Button>;
  void buttonlvl1(ButtonRef button, ButtonRef tbutton, float R, float G, float B, float A);
  void buttonlvl2(ButtonRef button, ButtonRef tbutton, ButtonRef ttbutton, float R, float G,
                  float B, float A);
  void buttonlvl3(ButtonRef button, ButtonRef tbutton, ButtonRef ttbutton, ButtonRef tttbutton,
                  float R, float G, float B, float A);
  void buttonlvl4(ButtonRef button, ButtonRef tbutton, ButtonRef ttbutton, ButtonRef tttbutton,
                  ButtonRef tttybutton, float R, float G, float B, float A);
  void buttonlvl5(ButtonRef button, ButtonRef tbutton, ButtonRef ttbutton, ButtonRef tttbutton,
                  ButtonRef ttttbutton, float R, float G, float B, float A);
  // Calls the row operation for `level` (1 to 5) on `row`. Level 4 passes the fifth button only
  // when the row has one.
  void show_bought(const Row& row, int level, float R, float G, float B, float A);

 private:
  // Buys `level` of kUpgradeKeys[`stat`].
  void satinal(std::size_t stat, int level);
  // Writes a value of kUpgradeKeys[`stat`] into the handgun.
  void write(std::size_t stat, float value);
  // Shows `keep` among the six previews, hides the rest.
  void select(const engine::Ref<engine::Entity>& keep);
};

}  // namespace game
