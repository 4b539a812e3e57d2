#pragma once
// The scene flow's part of the state dump: the ad manager's status and the ad service's state.
#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace content {

// In the run, adds "ads" to `out`: the ad manager (last status text, revive spent or used,
// rewards ignored, the revive button's state), the pause button and screen as they stand beside
// the advertisement, and the service (kind, unit, its advertisements, events queued and handed
// out).
void dump_flow(engine::Engine& engine, nlohmann::json& out);

}  // namespace content
