/*
 * Chooses the death screen's record line by comparing the final score with the record read at the
 * start of the run.
 */
#include "menu/flow/death_record.h"

#include "engine/core/scene.h"
#include "engine/store/settings_store.h"
#include "engine/ui/label.h"
#include "engine/ui/number_text.h"
#include "game/player/karakterozellikleri.h"
#include "game/player/timer.h"
#include "menu/shop/progress/progress_keys.h"

namespace game {

void DeathRecord::on_start() {
  // Read at the start because the stored record may be replaced during the run. With 120 here, a
  // score of 150 gives "YENİ REKOR", while an equal 120 gives "REKOR 120".
  best_before_ = store().get_int(keys::kHighscore);
  if (auto all = scene().all<timer>(); !all.empty()) timer_ = *all.front();
  if (auto all = scene().all<karakterözellikleri>(); !all.empty()) player_ = *all.front();
}

void DeathRecord::update() {
  if (!label || !timer_ || !player_ || !player_->öldümü) return;
  label->text = timer_->score > best_before_
                    ? "YENİ REKOR"
                    : "REKOR " + engine::int_text(store().get_int(keys::kHighscore));
}

}  // namespace game
