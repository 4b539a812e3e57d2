#pragma once
// The local service's stand-in for a video advertisement: a component on the full-screen UI
// entity it puts over the scene, whose close button calls close().
#include "engine/ads/ad_service.h"
#include "engine/core/component.h"

namespace engine {

class LocalAdService;

// Where the stand-in is drawn: a root above every canvas a scene has (UiRect::order). Only a
// pause screen goes above it.
inline constexpr int kAdStandInOrder = 1000;

class AdStandIn : public ComponentOf<AdStandIn> {
 public:
  LocalAdService* service = nullptr;  // process-wide, outlives every scene
  AdId ad = 0;

  // Bound to the close button: ends the video early, with no reward.
  void close();
};

}  // namespace engine
