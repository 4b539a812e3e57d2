/*
 * Posts events on command instead of by time. tell() queues them and advance() sends the whole
 * queue to the newest advertisement, after answering pending initialisations. Only show() posts by
 * itself, choosing Opening or FailedToShow by whether the advertisement is loaded.
 */
#include "engine/ads/scripted_ad_service.h"

namespace engine {
namespace {

AdEventArgs args_for(AdEvent event) {
  AdEventArgs args;
  args.event = event;
  if (event == AdEvent::FailedToLoad) args.error = {3, "scripted: no fill"};
  if (event == AdEvent::FailedToShow) args.error = {1, "scripted: show failed"};
  if (event == AdEvent::EarnedReward) args.reward = {"revive", 1};
  return args;
}

}  // namespace

void ScriptedAdService::tell(AdEvent event) {
  told_.push_back(event);
}

void ScriptedAdService::initialize(InitDone done) {
  initialized_ = true;
  if (done) init_done_.push_back(std::move(done));
}

void ScriptedAdService::load(AdId ad, const AdRequest&) {
  // Posts nothing, and a repeated load leaves the status as it is.
  if (AdRecord* r = record(ad); r && r->status == AdStatus::Created) r->status = AdStatus::Loading;
}

void ScriptedAdService::show(AdId ad) {
  AdRecord* r = record(ad);
  if (!r) return;
  if (!is_loaded(ad)) {
    post(ad, args_for(AdEvent::FailedToShow));
    return;
  }
  r->status = AdStatus::Showing;
  post(ad, args_for(AdEvent::Opening));
}

void ScriptedAdService::advance(const Time&) {
  std::vector<InitDone> done;
  done.swap(init_done_);
  for (InitDone& d : done) d({true, "scripted"});
  const AdId ad = newest();
  // Returning before the loop keeps the queue, so events told too early are not lost.
  if (ad == 0) return;
  for (AdEvent event : told_) post(ad, args_for(event));
  told_.clear();
}

}  // namespace engine
