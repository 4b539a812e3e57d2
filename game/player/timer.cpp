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
    fsüre = engine::saturating_floor(süre * 20.0f);
    süretext->text = engine::int_text(fsüre);
    if (RunTally* t = get<RunTally>()) {
      t->seconds_alive = süre;
      t->score = fsüre;
    }
  }
  runspeed();
}

// Exactly 2000 and exactly 5000 fall between bands and change nothing, as does 8000 and above.
void timer::runspeed() {
  // At 20 points a second the bands end at 100, 250 and 400 seconds on the clock.
  if (fsüre < 2000) {
    karakter->runspeed = 150;
    karakter->anim->speed = 0.9f;
  } else if (fsüre > 2000 && fsüre < 5000) {
    karakter->runspeed = 175;
    karakter->anim->speed = 0.9f;
  } else if (fsüre > 5000 && fsüre < 8000) {
    karakter->runspeed = 200;
    karakter->anim->speed = 1;
  }
}

}  // namespace game
