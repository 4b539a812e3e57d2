/*
 * Compares each source's entity activity with that of the previous pass and acts only on a change.
 */
#include "engine/audio/audio_system.h"

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

namespace engine {

void AudioSystem::install(Engine& engine) {
  engine.add_system_factory([](Scene& s) { return std::make_unique<AudioSystem>(s); });
}

void AudioSystem::animate(float) {
  for (AudioSource* s : scene_.all<AudioSource>()) {
    const bool active = s->entity().active_in_hierarchy();
    if (active == s->seen_.active) continue;
    s->seen_.active = active;
    if (active && s->play_on_activate) {
      s->play_restart();
    } else if (!active) {
      // The device's release() ends one-shots too, which stop() would let play out.
      if (AudioDevice* dev = s->device()) dev->release(*s);
    }
  }
}

}  // namespace engine
