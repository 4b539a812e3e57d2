/*
 * Reads the stored total once at start; after that each credit changes the amount in memory and
 * writes it back, while a separate count tracks rewards still to be paid.
 */
#include "menu/shop/progress/toplanabilir_icerik.h"

#include "engine/math/saturating.h"
#include "engine/store/settings_store.h"
#include "engine/ui/label.h"
#include "engine/ui/number_text.h"
#include "menu/shop/progress/progress_keys.h"

namespace game {

void ToplanabilirIcerik::on_start() {
  beyinSivisi = store().get_int(keys::kTotalBeyinSivisi);
  beyinSivisitext->text = engine::int_text(beyinSivisi);
}

void ToplanabilirIcerik::owe(std::int32_t amount) {
  owed_ = engine::saturating_add(owed_, amount);
}

void ToplanabilirIcerik::credit(std::int32_t amount) {
  // Stops at 0: with 5 owed, crediting 8 leaves nothing owed and still adds all 8.
  owed_ = amount < owed_ ? owed_ - amount : 0;
  beyinSivisi = engine::saturating_add(beyinSivisi, amount);
  if (engine::Label* l = beyinSivisitext.get()) l->text = engine::int_text(beyinSivisi);
  store().set_int(keys::kTotalBeyinSivisi, beyinSivisi);
}

void ToplanabilirIcerik::on_destroy() {
  if (owed_ > 0) credit(owed_);
}

}  // namespace game
