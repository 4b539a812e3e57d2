#pragma once
// An advertising service for tests and scripted runs: nothing happens by itself. A load waits,
// and each event comes when the script (or the test) says so, for the newest advertisement.
// Showing a loaded advertisement sends Opening at once; the rest of the show (reward, closed) is
// the script's. The service sends what it is told, in the order told, without judging whether
// it makes sense (a reward with no show is sent too), so tests can try the game on any order.
#include <vector>

#include "engine/ads/ad_service.h"

namespace engine {

class ScriptedAdService : public AdService {
 public:
  // Sends `event` for the newest advertisement in the next phase 5b. Events told before any
  // advertisement exists wait for the first one created.
  void tell(AdEvent event);
  // Events told and not sent yet.
  std::size_t waiting() const { return told_.size(); }
  bool initialized() const { return initialized_; }

  void initialize(InitDone done) override;
  void load(AdId ad, const AdRequest& request) override;
  void show(AdId ad) override;
  void advance(const Time& time) override;
  std::string_view kind() const override { return "scripted"; }

 private:
  std::vector<AdEvent> told_;
  std::vector<InitDone> init_done_;
  bool initialized_ = false;
};

}  // namespace engine
