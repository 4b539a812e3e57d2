/*
 * Passes the close button's call on to the local service, if set.
 */
#include "engine/ads/ad_stand_in.h"

#include "engine/ads/local_ad_service.h"

namespace engine {

void AdStandIn::close() {
  if (service) service->close(ad);
}

}  // namespace engine
