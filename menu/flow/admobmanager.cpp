/*
 * Runs one rewarded advertisement from request to reward. Starting creates the ad, binds its
 * events and requests the load; the button press later shows it if it is ready. From then on the
 * event handlers drive everything: they record a status text, spend the revive where the ad was
 * used or failed, and revive the player on the reward.
 */
#include "menu/flow/admobmanager.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/player/karakterozellikleri.h"

namespace game {

void admobmanager::on_start() {
  engine::AdService* ads = engine().service<engine::AdService>();
  if (!ads) return;  // a world without an advertising service offers no revive
  ads->initialize([](const engine::AdInitStatus&) {});
  rewardedAd = ads->create_rewarded_ad(ads->rewarded_unit());
  using engine::AdEvent;
  // The handlers are bound before load() is called, so no event of that load can arrive unheard.
  rewardedAd.on(AdEvent::Loaded, *this, &admobmanager::HandleRewardedAdLoaded);
  rewardedAd.on(AdEvent::FailedToLoad, *this, &admobmanager::HandleRewardedAdFailedToLoad);
  rewardedAd.on(AdEvent::Opening, *this, &admobmanager::HandleRewardedAdOpening);
  rewardedAd.on(AdEvent::FailedToShow, *this, &admobmanager::HandleRewardedAdFailedToShow);
  rewardedAd.on(AdEvent::EarnedReward, *this, &admobmanager::HandleUserEarnedReward);
  rewardedAd.on(AdEvent::Closed, *this, &admobmanager::HandleRewardedAdClosed);
  const engine::AdRequest request = engine::AdRequest::Builder().build();
  rewardedAd.load(request);
}

void admobmanager::UserChoseToWatchAd() {
  if (rewardedAd.is_loaded()) rewardedAd.show();
}

void admobmanager::HandleRewardedAdLoaded(const engine::RewardedAd&, const engine::AdEventArgs&) {
  status(kLoadedText);
}

void admobmanager::HandleRewardedAdFailedToLoad(const engine::RewardedAd&,
                                                const engine::AdEventArgs&) {
  status(kFailedToLoadText);
  spend_revive();
}

void admobmanager::HandleRewardedAdOpening(const engine::RewardedAd&, const engine::AdEventArgs&) {
  status(kOpeningText);
  // Spending begins at opening; the later closed and reward events repeat it harmlessly, since it
  // sets the same values again.
  spend_revive();
}

void admobmanager::HandleRewardedAdFailedToShow(const engine::RewardedAd&,
                                                const engine::AdEventArgs&) {
  status(kFailedToShowText);
  spend_revive();
}

void admobmanager::HandleRewardedAdClosed(const engine::RewardedAd&, const engine::AdEventArgs&) {
  status(kClosedText);
  spend_revive();
}

void admobmanager::HandleUserEarnedReward(const engine::RewardedAd&, const engine::AdEventArgs&) {
  status(kEarnedRewardText);
  spend_revive();
  // The reward needs both a living player handle and the component on it; otherwise only the
  // status and button change.
  if (engine::Entity* player = ödül.get())
    if (auto* k = player->get<karakterözellikleri>()) k->videoizlendi();
}

void admobmanager::status(const char* text) {
  // The text is kept even when there is no label to show it.
  last_status_ = text;
  if (engine::Label* l = kontrol.get()) l->text = text;
}

void admobmanager::spend_revive() {
  // Set before the button lookup, so revive_spent() holds even without a button.
  spent_ = true;
  engine::Button* b = reklambutonu.get();
  if (!b) return;
  b->interactable = false;
  if (auto* caption = b->entity().get<engine::Label>()) caption->text = kNoReviveCaption;
}

}  // namespace game
