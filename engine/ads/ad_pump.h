#pragma once
// Puts a rewarded-ad service into an engine: it becomes the engine's AdService, and every scene
// gets a system that, in frame phase 5b, lets the service do its time-driven work and hands its
// queued events to their handlers.
namespace engine {

class AdService;
class Engine;

// `service` must outlive `engine`. Installing again only replaces the service.
void install_ads(Engine& engine, AdService& service);

}  // namespace engine
