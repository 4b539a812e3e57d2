#include "game/player/timer.h"

#include <cmath>

#include "engine/anim/anim_controller.h"
#include "engine/core/entity.h"
#include "engine/math/saturating.h"
#include "engine/store/settings_store.h"
#include "engine/time/time.h"
#include "engine/ui/label.h"
#include "engine/ui/number_text.h"
#include "game/player/karakterozellikleri.h"
#include "game/player/run_tally.h"
#include "game/tuning/tuning.h"
#include "menu/shop/progress/progress_keys.h"

namespace game {

void timer::on_start() {
  karakter = get<karakterözellikleri>();
  highscoree->text = engine::int_text(store().get_int(keys::kHighscore));
  highscore = store().get_int(keys::kHighscore);
}

void timer::update() {
  süre = süre + time().dt;
  if (karakter->öldümü) {
    score = fsüre;
    // The store is read again, not only the best seen at start: whatever else raised it since
    // (another game on the same store) is never lowered.
    if (fsüre > highscore && fsüre > store().get_int(keys::kHighscore)) {
      log("HÝGHSCORE!!");
      highscore = score;
      scorew->text = engine::int_text(score);
      store().set_int(keys::kHighscore, highscore);
      highscoree->text = engine::int_text(highscore);
    } else {
      log("SCORE");
      highscoree->text = engine::int_text(store().get_int(keys::kHighscore));
      scorew->text = engine::int_text(score);
    }
  } else {
    fsüre = engine::saturating_floor(süre * tuning::get("timer.score_per_second"));
    süretext->text = engine::int_text(fsüre);
    if (RunTally* t = get<RunTally>()) {
      t->seconds_alive = süre;
      t->score = fsüre;
    }
  }
  runspeed();
}

// Exactly the end of the first or the second band falls between bands and changes nothing, as
// does the end of the third and above.
void timer::runspeed() {
  const std::int32_t end_1 = tuning::get_int("timer.band_1_end");
  const std::int32_t end_2 = tuning::get_int("timer.band_2_end");
  const std::int32_t end_3 = tuning::get_int("timer.band_3_end");
  if (fsüre < end_1) {
    karakter->runspeed = tuning::get("timer.speed_1");
    karakter->anim->speed = tuning::get("timer.anim_speed_1");
  } else if (fsüre > end_1 && fsüre < end_2) {
    karakter->runspeed = tuning::get("timer.speed_2");
    karakter->anim->speed = tuning::get("timer.anim_speed_2");
  } else if (fsüre > end_2 && fsüre < end_3) {
    karakter->runspeed = tuning::get("timer.speed_3");
    karakter->anim->speed = tuning::get("timer.anim_speed_3");
  }
}

}  // namespace game
