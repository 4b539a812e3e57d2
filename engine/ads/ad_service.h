#pragma once
// A rewarded-video advertising service as the game sees it, and the handle of one rewarded
// advertisement. The game calls, in the order of first use: initialize, create_rewarded_ad,
// subscribe (RewardedAd::on), AdRequest::Builder, load, is_loaded and show.
//
// Events are queued (from any thread: a phone SDK reports on its own) and handed out on the main
// thread once a frame, after the UI phase and before the frame ticks (docs/frame-order.md). A
// handler is held with a checked handle to its component: once the component is gone, its scene
// discarded, the handler is never called again.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads/ad_types.h"
#include "engine/core/ref.h"

namespace engine {

class AdService;
class Component;
struct Time;

using AdId = std::uint32_t;

// One rewarded advertisement of a service. An empty handle (never created) is not loaded and
// ignores everything asked of it.
class RewardedAd {
 public:
  RewardedAd() = default;
  AdId id() const { return id_; }
  explicit operator bool() const { return service_ != nullptr; }

  // Calls `method` of `owner` for every `event` of this advertisement, until `owner` is gone.
  template <class T>
  void on(AdEvent event, T& owner, void (T::*method)(const RewardedAd&, const AdEventArgs&));
  void load(const AdRequest& request) const;
  bool is_loaded() const;
  void show() const;

  friend bool operator==(const RewardedAd& a, const RewardedAd& b) {
    return a.service_ == b.service_ && a.id_ == b.id_;
  }

 private:
  friend class AdService;
  RewardedAd(AdService* service, AdId id) : service_(service), id_(id) {}
  AdService* service_ = nullptr;
  AdId id_ = 0;
};

// Where one advertisement stands, as the service last told the game.
enum class AdStatus : std::uint8_t {
  Created,
  Loading,
  Loaded,
  LoadFailed,
  Showing,
  ShowFailed,
  Closed,
};
// "created", "loading", "loaded", "load-failed", "showing", "show-failed", "closed".
std::string_view ad_status_word(AdStatus status);

class AdService {
 public:
  using InitDone = std::function<void(const AdInitStatus&)>;
  using Handler = std::function<void(Component&, const RewardedAd&, const AdEventArgs&)>;

  struct AdRecord {
    std::string unit;
    AdStatus status = AdStatus::Created;
    bool rewarded = false;  // an EarnedReward was sent
  };

  virtual ~AdService() = default;

  // The rewarded ad unit the game asks for: a setting of the application.
  const std::string& rewarded_unit() const { return rewarded_unit_; }
  void set_rewarded_unit(std::string unit) { rewarded_unit_ = std::move(unit); }

  // 1. Prepares the service. `done` runs on the main thread once it is ready; nothing waits.
  virtual void initialize(InitDone done) = 0;
  // 2. A new rewarded advertisement of `unit`, not loaded yet.
  RewardedAd create_rewarded_ad(const std::string& unit);
  // 3. Calls `handler` with `owner` for every `event` of `ad` while `owner` lives.
  void subscribe(const RewardedAd& ad, AdEvent event, Component& owner, Handler handler);
  // 5. Starts loading; Loaded or FailedToLoad follows.
  virtual void load(AdId ad, const AdRequest& request) = 0;
  // 6. True only while `ad` can be shown.
  bool is_loaded(AdId ad) const;
  // True while one of its advertisements is on the screen: shown and not closed yet.
  bool showing_any() const;
  // 7. Shows a loaded advertisement (Opening, then EarnedReward if watched, then Closed);
  // anything else gets FailedToShow.
  virtual void show(AdId ad) = 0;

  // The main thread's share of a frame: the service's own time-driven work, then the events
  // queued so far go to their handlers. Events posted meanwhile wait for the next frame.
  virtual void advance(const Time& /*time*/) {}
  void dispatch();

  // Hears every event as dispatch() hands it out (a recording of the run); none: nullptr.
  using Listener = std::function<void(AdId, const AdEventArgs&)>;
  void listen(Listener listener) { listener_ = std::move(listener); }

  // Which service this is ("local", "scripted", an SDK's name), for dumps.
  virtual std::string_view kind() const = 0;
  const std::map<AdId, AdRecord>& ads() const { return ads_; }
  // Events waiting for the next dispatch, and events handed out so far.
  std::size_t queued() const;
  std::size_t delivered() const { return delivered_; }
  // Live subscriptions (those of components that are gone are dropped at each dispatch).
  std::size_t subscriptions() const { return subscriptions_.size(); }

 protected:
  // Queues `args` for `ad`; safe from any thread.
  void post(AdId ad, AdEventArgs args);
  AdRecord* record(AdId ad);
  const AdRecord* record(AdId ad) const;
  // The newest advertisement created, or 0 if none was.
  AdId newest() const { return ads_.empty() ? 0 : ads_.rbegin()->first; }

 private:
  struct Queued {
    AdId ad;
    AdEventArgs args;
  };
  struct Subscription {
    AdId ad;
    AdEvent event;
    Ref<Component> owner;
    Handler handler;
  };

  // What an event handed out says about its advertisement's status.
  static void note(AdRecord& r, AdEvent event);

  std::string rewarded_unit_;
  Listener listener_;
  std::map<AdId, AdRecord> ads_;
  AdId next_id_ = 1;
  std::vector<Subscription> subscriptions_;
  mutable std::mutex queue_mutex_;
  std::vector<Queued> queue_;
  std::size_t delivered_ = 0;
};

template <class T>
void RewardedAd::on(AdEvent event, T& owner,
                    void (T::*method)(const RewardedAd&, const AdEventArgs&)) {
  if (!service_) return;
  service_->subscribe(*this, event, owner,
                      [method](Component& c, const RewardedAd& sender, const AdEventArgs& args) {
                        (static_cast<T&>(c).*method)(sender, args);
                      });
}

}  // namespace engine
