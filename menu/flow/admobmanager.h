#pragma once
// The rewarded-ad revive: on start it prepares the advertising service and asks for one rewarded
// advertisement; the revive button shows it once it has loaded; the status label shows the text
// of the last event; and only the earned reward revives the player.
//
// Once the advertisement is used (opened) or has failed, the revive button turns into "no revive
// left": no longer pressable, with its own look, so a later death offers no button that does
// nothing.
#include <string>

#include "engine/ads/ad_service.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class Entity;
class Label;
}  // namespace engine

namespace game {

class admobmanager : public engine::ComponentOf<admobmanager> {
 public:
  static constexpr const char* kLoadedText = "baþarýlý";
  static constexpr const char* kFailedToLoadText = "Reklam yüklenirken bir hata oluþtu ";
  static constexpr const char* kOpeningText = "reklam açýk";
  static constexpr const char* kFailedToShowText = "Reklam gösterilirken bir hata oluþtu";
  static constexpr const char* kClosedText = "Reklamý kapattýðýnýz için ödül yüklenmedi";
  static constexpr const char* kEarnedRewardText = "reklam baþarýyla izlendi";
  // The revive button's caption once its advertisement is spent.
  static constexpr const char* kNoReviveCaption = "CANLANMA YOK";

  engine::Ref<engine::Label> kontrol;        // ad status label
  engine::Ref<engine::Button> reklambutonu;  // the revive button
  engine::Ref<engine::Entity> ödül;          // the player entity

  void on_start() override;
  // Bound to the revive button: shows the advertisement if it has loaded, else nothing.
  void UserChoseToWatchAd();

  void HandleRewardedAdLoaded(const engine::RewardedAd& sender, const engine::AdEventArgs& args);
  void HandleRewardedAdFailedToLoad(const engine::RewardedAd& sender,
                                    const engine::AdEventArgs& args);
  void HandleRewardedAdOpening(const engine::RewardedAd& sender, const engine::AdEventArgs& args);
  void HandleRewardedAdFailedToShow(const engine::RewardedAd& sender,
                                    const engine::AdEventArgs& args);
  void HandleRewardedAdClosed(const engine::RewardedAd& sender, const engine::AdEventArgs& args);
  void HandleUserEarnedReward(const engine::RewardedAd& sender, const engine::AdEventArgs& args);

  // The text of the last event received ("" before the first), for the state dump.
  const std::string& last_status() const { return last_status_; }
  // Whether the revive is spent: the advertisement was opened or has failed.
  bool revive_spent() const { return spent_; }
  const engine::RewardedAd& ad() const { return rewardedAd; }

 private:
  void status(const char* text);
  void spend_revive();

  engine::RewardedAd rewardedAd;
  std::string last_status_;
  bool spent_ = false;
};

}  // namespace game
