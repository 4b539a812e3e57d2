/*
 * Advances and dispatches the engine's current ad service, looked up at every call so that a
 * replacement takes effect without a new system.
 */
#include "engine/ads/ad_pump.h"

#include <memory>

#include "engine/ads/ad_service.h"
#include "engine/core/engine.h"

namespace engine {
namespace {

class AdPump : public System {
 public:
  explicit AdPump(Engine& engine) : engine_(engine) {}
  void service_events() override {
    AdService* ads = engine_.service<AdService>();
    if (!ads) return;
    ads->advance(engine_.time());
    ads->dispatch();
  }

 private:
  Engine& engine_;
};

}  // namespace

void install_ads(Engine& engine, AdService& service) {
  // Read before provide(), after which the lookup would no longer be null and no pump would be
  // added.
  const bool first = engine.service<AdService>() == nullptr;
  engine.provide<AdService>(&service);
  if (first)
    engine.add_system_factory([&engine](Scene&) { return std::make_unique<AdPump>(engine); });
}

}  // namespace engine
