/*
 * Runs the single rewarded advertisement of a run and turns its events into label text, button
 * state and at most one revive. Starting the component connects the handlers and requests the
 * load; the button then shows the advertisement, and from there on the service's events drive
 * everything. Three flags' worth of state decides the outcome: spent_ closes the button for good,
 * revived_ bars a second revive, and the player's own öldümü must be set when the reward arrives.
 */
#include "menu/flow/admobmanager.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/player/karakterozellikleri.h"

namespace game {

void admobmanager::on_start() {
  engine::AdService* ads = engine().service<engine::AdService>();
  if (!ads) {
    spend_revive();  // a world without an advertising service offers no revive
    return;
  }
  caption(kLoadingCaption, false);
  ads->initialize([](const engine::AdInitStatus&) {});
  rewardedAd = ads->create_rewarded_ad(ads->rewarded_unit());
  using engine::AdEvent;
  // Handlers are connected before load() so that no event of the request can come while nobody
  // listens.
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
  status(kLoadedText, kLoadedLabel);
  // spent_ is never cleared, so a Loaded event that comes after the revive was spent cannot make
  // the button pressable again.
  if (!spent_) caption(kReadyCaption, true);
}

void admobmanager::HandleRewardedAdFailedToLoad(const engine::RewardedAd&,
                                                const engine::AdEventArgs&) {
  status(kFailedToLoadText, kFailedToLoadLabel);
  spend_revive();
}

void admobmanager::HandleRewardedAdOpening(const engine::RewardedAd&, const engine::AdEventArgs&) {
  status(kOpeningText, kOpeningLabel);
  spend_revive();
}

void admobmanager::HandleRewardedAdFailedToShow(const engine::RewardedAd&,
                                                const engine::AdEventArgs&) {
  status(kFailedToShowText, kFailedToShowLabel);
  spend_revive();
}

void admobmanager::HandleRewardedAdClosed(const engine::RewardedAd&, const engine::AdEventArgs&) {
  status(kClosedText, kClosedLabel);
  spend_revive();
}

void admobmanager::HandleUserEarnedReward(const engine::RewardedAd&, const engine::AdEventArgs&) {
  engine::Entity* player = ödül.get();
  auto* k = player ? player->get<karakterözellikleri>() : nullptr;
  // A refused reward only raises the counter: the label, the last status and the button stay as
  // they were.
  if (!k || !k->öldümü || revived_) {
    ++rewards_ignored_;
    return;
  }
  // status() must run before revived_ is set, since afterwards it replaces every label with
  // kReviveUsedLabel and the player would not read that the reward was earned. A Closed event that
  // follows still records kClosedText, but the label shows kReviveUsedLabel.
  status(kEarnedRewardText, kEarnedRewardLabel);
  spend_revive();
  revived_ = true;
  k->videoizlendi();
}

void admobmanager::status(const char* text, const char* label) {
  last_status_ = text;
  if (engine::Label* l = kontrol.get()) l->text = revived_ ? kReviveUsedLabel : label;
}

void admobmanager::caption(const char* text, bool pressable) {
  engine::Button* b = reklambutonu.get();
  if (!b) return;
  b->interactable = pressable;
  if (auto* c = b->entity().get<engine::Label>()) c->text = text;
}

void admobmanager::spend_revive() {
  spent_ = true;
  caption(kNoReviveCaption, false);
}

}  // namespace game
