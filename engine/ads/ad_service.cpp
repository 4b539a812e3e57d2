/*
 * Keeps a record of each rewarded advertisement and carries its events from whichever thread posts
 * them to the components that subscribed. post() only queues under the mutex; dispatch() takes the
 * queue, updates the advertisement's status, then calls the listener and the matching handlers. A
 * status set by an event therefore changes at dispatch, not when the event is posted.
 */
#include "engine/ads/ad_service.h"

#include <algorithm>

#include "engine/core/component.h"

namespace engine {

std::string_view ad_status_word(AdStatus status) {
  switch (status) {
    case AdStatus::Created:
      return "created";
    case AdStatus::Loading:
      return "loading";
    case AdStatus::Loaded:
      return "loaded";
    case AdStatus::LoadFailed:
      return "load-failed";
    case AdStatus::Showing:
      return "showing";
    case AdStatus::ShowFailed:
      return "show-failed";
    case AdStatus::Closed:
      return "closed";
  }
  return "?";
}

void RewardedAd::load(const AdRequest& request) const {
  if (service_) service_->load(id_, request);
}

bool RewardedAd::is_loaded() const {
  return service_ && service_->is_loaded(id_);
}

void RewardedAd::show() const {
  if (service_) service_->show(id_);
}

RewardedAd AdService::create_rewarded_ad(const std::string& unit) {
  const AdId id = next_id_++;
  // Indexing creates the record, in status Created. Ids count up from 1, which leaves 0 for the
  // empty handle.
  ads_[id].unit = unit;
  return RewardedAd(this, id);
}

void AdService::subscribe(const RewardedAd& ad, AdEvent event, Component& owner, Handler handler) {
  // A handle of another service, an unknown id or an empty handler is dropped silently.
  if (ad.service_ != this || !record(ad.id_) || !handler) return;
  subscriptions_.push_back({ad.id_, event, Ref<Component>(owner), std::move(handler)});
}

bool AdService::is_loaded(AdId ad) const {
  const AdRecord* r = record(ad);
  return r && r->status == AdStatus::Loaded;
}

bool AdService::showing_any() const {
  return std::any_of(ads_.begin(), ads_.end(),
                     [](const auto& entry) { return entry.second.status == AdStatus::Showing; });
}

std::size_t AdService::queued() const {
  std::lock_guard<std::mutex> lock(queue_mutex_);
  return queue_.size();
}

void AdService::post(AdId ad, AdEventArgs args) {
  std::lock_guard<std::mutex> lock(queue_mutex_);
  queue_.push_back({ad, std::move(args)});
}

AdService::AdRecord* AdService::record(AdId ad) {
  auto it = ads_.find(ad);
  return it == ads_.end() ? nullptr : &it->second;
}

const AdService::AdRecord* AdService::record(AdId ad) const {
  auto it = ads_.find(ad);
  return it == ads_.end() ? nullptr : &it->second;
}

void AdService::note(AdRecord& r, AdEvent event) {
  switch (event) {
    case AdEvent::Loaded:
      r.status = AdStatus::Loaded;
      break;
    case AdEvent::FailedToLoad:
      r.status = AdStatus::LoadFailed;
      break;
    case AdEvent::Opening:
      r.status = AdStatus::Showing;
      break;
    case AdEvent::FailedToShow:
      r.status = AdStatus::ShowFailed;
      break;
    case AdEvent::EarnedReward:
      // The status stays Showing, so showing_any() holds until Closed arrives.
      r.rewarded = true;
      break;
    case AdEvent::Closed:
      r.status = AdStatus::Closed;
      break;
  }
}

void AdService::dispatch() {
  std::vector<Queued> batch;
  {
    std::lock_guard<std::mutex> lock(queue_mutex_);
    // Swapping keeps the lock short: handlers run without it and may post, and what they post
    // waits for the next dispatch.
    batch.swap(queue_);
  }
  for (const Queued& q : batch) {
    // Noted before any handler runs, so a Loaded handler already sees is_loaded() return true.
    if (AdRecord* r = record(q.ad)) note(*r, q.args.event);
    ++delivered_;
    if (listener_) listener_(q.ad, q.args);
    // By index, and the handler copied: a handler may subscribe more as it runs.
    for (std::size_t i = 0; i < subscriptions_.size(); ++i) {
      if (subscriptions_[i].ad != q.ad || subscriptions_[i].event != q.args.event) continue;
      Component* owner = subscriptions_[i].owner.get();
      if (!owner) continue;
      // A subscription added by the call can move the vector's storage, and with it the handler
      // being run.
      const Handler handler = subscriptions_[i].handler;
      handler(*owner, RewardedAd(this, q.ad), q.args);
    }
  }
  // Removed only after the loops, since erasing inside them would shift the indices.
  std::erase_if(subscriptions_, [](const Subscription& s) { return !s.owner; });
}

}  // namespace engine
