#pragma once
// What a rewarded-video advertising service and the game say to each other: the six events of a
// rewarded advertisement, their arguments, the load request and the initialisation status.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The events of one rewarded advertisement, in the order a good show sends them.
enum class AdEvent : std::uint8_t {
  Loaded,        // it can be shown now
  FailedToLoad,  // it will not load; AdEventArgs::error says why
  Opening,       // it is taking the screen
  FailedToShow,  // it could not be shown; AdEventArgs::error says why
  EarnedReward,  // the user watched enough to earn AdEventArgs::reward
  Closed,        // it left the screen (after the reward, if one was earned)
};
inline constexpr int kAdEventCount = 6;

// The event's word in scripts and dumps: "loaded", "load-failed", "opening", "show-failed",
// "reward", "closed".
std::string_view ad_event_word(AdEvent event);

struct AdError {
  int code = 0;
  std::string message;
};

struct AdReward {
  std::string type;
  double amount = 0;
};

// An event's arguments: `error` is set for the two failures, `reward` for the reward.
struct AdEventArgs {
  AdEvent event = AdEvent::Loaded;
  AdError error;
  AdReward reward;
};

// A load request. The game asks with no options (targeting, keywords); a service that knows
// options would add them to the builder.
struct AdRequest {
  class Builder {
   public:
    AdRequest build() const { return AdRequest{}; }
  };
};

struct AdInitStatus {
  bool ready = true;
  std::string service;  // which service answered ("local", "scripted", an SDK's name)
};

}  // namespace engine
