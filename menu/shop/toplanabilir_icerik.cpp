/*
 * Loads the stored amount into memory on start and shows it; with nothing stored, both are 0.
 */
#include "menu/shop/toplanabilir_icerik.h"

#include "engine/store/settings_store.h"
#include "engine/ui/label.h"
#include "engine/ui/number_text.h"
#include "menu/shop/progress_keys.h"

namespace game {

void ToplanabilirIcerik::on_start() {
  beyinSivisi = store().get_int(keys::kTotalBeyinSivisi);
  beyinSivisitext->text = engine::int_text(beyinSivisi);
}

}  // namespace game
