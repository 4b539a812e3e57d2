#pragma once
// A component that subscribes to every event of one advertisement and writes down what came,
// in order, with the frame it came in and whether it was the main thread.
#include <string>
#include <thread>
#include <vector>

#include "engine/ads/ad_service.h"
#include "engine/core/component.h"
#include "engine/time/time.h"

namespace ads_testing {

class AdRecorder : public engine::ComponentOf<AdRecorder> {
 public:
  struct Heard {
    engine::AdEvent event;
    long long frame;
    bool main_thread;
  };
  void listen(engine::RewardedAd ad) {
    using engine::AdEvent;
    for (AdEvent e : {AdEvent::Loaded, AdEvent::FailedToLoad, AdEvent::Opening,
                      AdEvent::FailedToShow, AdEvent::EarnedReward, AdEvent::Closed})
      ad.on(e, *this, &AdRecorder::heard);
  }
  void heard(const engine::RewardedAd&, const engine::AdEventArgs& args) {
    got.push_back({args.event, time().frame, std::this_thread::get_id() == main});
  }
  std::vector<engine::AdEvent> events() const {
    std::vector<engine::AdEvent> out;
    for (const Heard& h : got) out.push_back(h.event);
    return out;
  }
  std::vector<Heard> got;
  std::thread::id main = std::this_thread::get_id();
};

}  // namespace ads_testing
