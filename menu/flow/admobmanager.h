#pragma once
// The rewarded-ad revive: on start it prepares the advertising service and asks for one rewarded
// advertisement; the revive button shows it once it has loaded; the status label says what the
// last event means for the player; and only the earned reward revives the player.
//
// The revive button is pressable only while its advertisement is loaded and unused: until then
// it reads that the advertisement is loading, and once the advertisement is used (opened) or has
// failed it turns into "no revive left", so no death offers a button that does nothing.
//
// The service is not trusted further than it must be: a reward revives only a dead player, and
// only once per run; one that comes while the player is alive is ignored and spends nothing.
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
  // Each event's own text, as the game records it (the state dump's "last_status").
  static constexpr const char* kLoadedText = "baþarýlý";
  static constexpr const char* kFailedToLoadText = "Reklam yüklenirken bir hata oluþtu ";
  static constexpr const char* kOpeningText = "reklam açýk";
  static constexpr const char* kFailedToShowText = "Reklam gösterilirken bir hata oluþtu";
  static constexpr const char* kClosedText = "Reklamý kapattýðýnýz için ödül yüklenmedi";
  static constexpr const char* kEarnedRewardText = "reklam baþarýyla izlendi";
  // What the status label shows for each, in plain Turkish.
  static constexpr const char* kLoadedLabel = "başarılı";
  static constexpr const char* kFailedToLoadLabel = "Reklam yüklenirken bir hata oluştu";
  static constexpr const char* kOpeningLabel = "reklam açık";
  static constexpr const char* kFailedToShowLabel = "Reklam gösterilirken bir hata oluştu";
  static constexpr const char* kClosedLabel = "Reklamı kapattığınız için ödül yüklenmedi";
  static constexpr const char* kEarnedRewardLabel = "reklam başarıyla izlendi";
  // The label after the revive, whatever the service sends later: what a second death reads.
  static constexpr const char* kReviveUsedLabel = "Canlanma hakkını bu koşuda kullandın";
  // The revive button's captions: loading, ready to show, spent.
  static constexpr const char* kLoadingCaption = "REKLAM YÜKLENİYOR";
  static constexpr const char* kReadyCaption = "REKLAMLA CANLAN";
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

  // The text of the last event taken ("" before the first), for the state dump.
  const std::string& last_status() const { return last_status_; }
  // Whether the revive button is spent: the advertisement was opened or has failed.
  bool revive_spent() const { return spent_; }
  // Whether this run's one revive has happened.
  bool revived() const { return revived_; }
  // Rewards that came when they could revive nobody (the player alive, or revived already).
  int rewards_ignored() const { return rewards_ignored_; }
  const engine::RewardedAd& ad() const { return rewardedAd; }

 private:
  void status(const char* text, const char* label);
  void caption(const char* text, bool pressable);
  void spend_revive();

  engine::RewardedAd rewardedAd;
  std::string last_status_;
  bool spent_ = false;
  bool revived_ = false;
  int rewards_ignored_ = 0;
};

}  // namespace game
