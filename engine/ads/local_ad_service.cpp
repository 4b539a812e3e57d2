#include "engine/ads/local_ad_service.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ads/ad_stand_in.h"
#include "engine/core/binding.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

// Game time sums 32-bit frame times: fifty frames of 0.02 s end a hair short of 1 s.
constexpr double kTimeSlack = 1e-6;

AdEventArgs failure(AdEvent event, int code, std::string message) {
  AdEventArgs args;
  args.event = event;
  args.error = {code, std::move(message)};
  return args;
}

AdEventArgs plain(AdEvent event) {
  AdEventArgs args;
  args.event = event;
  return args;
}

Entity& ui_box(Scene& scene, Entity* parent, std::string name, Vec2 anchor_min, Vec2 anchor_max,
               Vec2 offset_min, Vec2 offset_max) {
  Entity& e = scene.create(std::move(name), parent);
  auto& r = e.add<UiRect>();
  r.anchor_min = anchor_min;
  r.anchor_max = anchor_max;
  r.offset_min = offset_min;
  r.offset_max = offset_max;
  return e;
}

Label& text(Entity& e, std::string s, float size) {
  auto& l = e.add<Label>();
  l.text = std::move(s);
  l.font_size = size;
  return l;
}

std::string countdown_text(float seconds) {
  return "Ödül " + std::to_string(static_cast<int>(std::ceil(std::max(seconds, 0.0f)))) +
         " sn sonra";
}

}  // namespace

void LocalAdService::initialize(InitDone done) {
  if (done) init_done_.push_back(std::move(done));
}

// Only a Created advertisement gets a due time: loaded at 10 s with the default timing, it is due
// at 11.5 s. Asking again while it is Loading or Loaded does nothing, so the wait is not
// restarted; an unknown id gets no event.
void LocalAdService::load(AdId ad, const AdRequest&) {
  AdRecord* r = record(ad);
  if (!r) return;
  if (r->status == AdStatus::Created) {
    r->status = AdStatus::Loading;
    load_due_[ad] = engine_.time().now + timing_.load_seconds;
  } else if (r->status != AdStatus::Loading && r->status != AdStatus::Loaded) {
    post(ad, failure(AdEvent::FailedToLoad, 2, "this advertisement was used already"));
  }
}

void LocalAdService::show(AdId ad) {
  AdRecord* r = record(ad);
  if (!r) return;
  if (!is_loaded(ad)) {
    post(ad, failure(AdEvent::FailedToShow, 1, "the advertisement is not loaded"));
    return;
  }
  if (showing_ != 0) {
    post(ad, failure(AdEvent::FailedToShow, 4, "another advertisement is on the screen"));
    return;
  }
  // Leaving Loaded is what uses the advertisement up: from here on load() answers it with error 2.
  r->status = AdStatus::Showing;
  showing_ = ad;
  show_ends_ = engine_.time().now + timing_.video_seconds;
  post(ad, plain(AdEvent::Opening));
  put_up_stand_in(ad);
}

void LocalAdService::put_up_stand_in(AdId ad) {
  Scene& scene = engine_.scene();
  Entity& root = ui_box(scene, nullptr, "ad_stand_in", {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto& rect = *root.get<UiRect>();
  rect.order = kAdStandInOrder;
  rect.blocks_touches = true;
  root.add<Image>().color = {0.02f, 0.02f, 0.05f, 0.97f};
  auto& stand_in = root.add<AdStandIn>();
  stand_in.service = this;
  stand_in.ad = ad;

  text(ui_box(scene, &root, "ad_title", {0.5f, 0.4f}, {0.5f, 0.4f}, {-400, -50}, {400, 50}),
       "TEST REKLAMI", 64);
  countdown_ = text(
      ui_box(scene, &root, "ad_countdown", {0.5f, 0.55f}, {0.5f, 0.55f}, {-300, -30}, {300, 30}),
      countdown_text(timing_.video_seconds), 36);
  Entity& close = ui_box(scene, &root, "close_ad", {1, 0}, {1, 0}, {-184, 24}, {-24, 120});
  close.add<Image>().color = {0.3f, 0.3f, 0.35f, 1};
  close.add<Button>().on_click = Binding(stand_in, &AdStandIn::close);
  text(close, "KAPAT", 30);
  stand_in_ = root;
}

// The test for 0 matters because showing_ is 0 between shows: without it close(0) would match and
// send a Closed for no advertisement. An id that is no longer showing is ignored.
void LocalAdService::close(AdId ad) {
  if (ad != 0 && ad == showing_) end_show(/*rewarded=*/false);
}

float LocalAdService::seconds_left() const {
  if (showing_ == 0) return 0;
  return static_cast<float>(std::max(show_ends_ - engine_.time().now, 0.0));
}

// Takes the id before clearing showing_, since both events still need it. When the scene has
// already gone, the reference is empty and there is nothing to destroy.
void LocalAdService::end_show(bool rewarded) {
  const AdId ad = showing_;
  showing_ = 0;
  if (rewarded) {
    AdEventArgs args = plain(AdEvent::EarnedReward);
    args.reward = {"revive", 1};
    post(ad, std::move(args));
  }
  post(ad, plain(AdEvent::Closed));
  if (Entity* e = stand_in_.get()) engine_.scene().destroy(*e);
  stand_in_.reset();
  countdown_.reset();
}

void LocalAdService::advance(const Time& time) {
  // Swapped out first, so a callback that calls initialize() adds to the emptied list and is
  // answered at the next advance, not while this loop walks the vector.
  std::vector<InitDone> done;
  done.swap(init_done_);
  for (InitDone& d : done) d({true, "local"});

  for (auto it = load_due_.begin(); it != load_due_.end();) {
    if (time.now + kTimeSlack < it->second) {
      ++it;
      continue;
    }
    post(it->first, plain(AdEvent::Loaded));
    it = load_due_.erase(it);
  }

  if (showing_ == 0) return;
  if (!stand_in_) {
    // The scene went while the video played: the show ends with nobody watching.
    end_show(false);
    return;
  }
  const float left = seconds_left();
  if (Label* l = countdown_.get()) l->text = countdown_text(left);
  if (left <= kTimeSlack) end_show(true);
}

}  // namespace engine
