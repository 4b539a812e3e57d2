/*
 * Turns an event into its fixed word with a switch that has no default.
 */
#include "engine/ads/ad_types.h"

namespace engine {

std::string_view ad_event_word(AdEvent event) {
  switch (event) {
    case AdEvent::Loaded:
      return "loaded";
    case AdEvent::FailedToLoad:
      return "load-failed";
    case AdEvent::Opening:
      return "opening";
    case AdEvent::FailedToShow:
      return "show-failed";
    case AdEvent::EarnedReward:
      return "reward";
    case AdEvent::Closed:
      return "closed";
  }
  // Reached only by a value outside the enumeration, such as one cast from a bad integer.
  return "?";
}

}  // namespace engine
