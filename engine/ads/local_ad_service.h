#pragma once
// The advertising service the game runs with when no real one is there: every load succeeds a
// moment later in game time, and a show puts a full-screen stand-in for the video over the
// current scene: a countdown with a close button. Watched to the end, it sends EarnedReward and
// then Closed; closed early, only Closed. Game time runs on while it plays (docs/ads.md).
// A shown advertisement is used up: it never answers loaded again.
#include <map>
#include <vector>

#include "engine/ads/ad_service.h"
#include "engine/core/ref.h"

namespace engine {

class Engine;
class Entity;
class Label;

class LocalAdService : public AdService {
 public:
  struct Timing {
    float load_seconds = 1.5f;   // from load to Loaded
    float video_seconds = 5.0f;  // from show to the reward
  };
  explicit LocalAdService(Engine& engine) : LocalAdService(engine, Timing{}) {}
  LocalAdService(Engine& engine, Timing timing) : engine_(engine), timing_(timing) {}

  void initialize(InitDone done) override;
  void load(AdId ad, const AdRequest& request) override;
  void show(AdId ad) override;
  void advance(const Time& time) override;
  std::string_view kind() const override { return "local"; }

  // The stand-in's close button: ends the show of `ad` now, without the reward.
  void close(AdId ad);
  // The advertisement on the screen (0 if none), and the seconds its video has left.
  AdId showing() const { return showing_; }
  float seconds_left() const;
  // The stand-in's root entity while one is shown, else nullptr.
  Entity* stand_in() const { return stand_in_.get(); }
  const Timing& timing() const { return timing_; }

 private:
  void put_up_stand_in(AdId ad);
  void end_show(bool rewarded);

  Engine& engine_;
  Timing timing_;
  std::vector<InitDone> init_done_;
  std::map<AdId, double> load_due_;  // loading advertisements, by the game time they load at
  AdId showing_ = 0;
  double show_ends_ = 0;
  Ref<Entity> stand_in_;
  Ref<Label> countdown_;
};

}  // namespace engine
