/*
 * Turns an audio source's calls into requests to the engine's audio device. Playing, restarting,
 * stopping and one-shots all go through send(), which reads the source's settings and position at
 * that moment. No playback state is kept here, so playing() asks the device, and without a device
 * it is false and requests are dropped.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/master_volume.h"
#include "engine/core/engine.h"

namespace engine {

AudioDevice* AudioSource::device() const {
  return engine().service<AudioDevice>();
}

void AudioSource::send(AudioDevice::Kind kind, const std::string& clip_name,
                       float volume_scale) const {
  AudioDevice* dev = device();
  if (!dev) return;
  // Stopping is fine on an inactive source; anything else would sound from a hidden entity.
  if (kind != AudioDevice::Kind::Stop && !entity().active_in_hierarchy()) return;
  AudioDevice::Request r;
  r.source = this;
  r.kind = kind;
  r.clip = clip_name;
  const MasterVolume* master = engine().service<MasterVolume>();
  // A source at 0.8, a one-shot scale of 0.5 and a master of 0.5 give 0.2; without a MasterVolume
  // the master counts as 1.
  r.volume = volume * volume_scale * (master ? master->value : 1.0f);
  // A one-shot must not inherit the loop flag, because Stop ends only the own clip and would leave
  // it sounding.
  r.loop = loop && kind != AudioDevice::Kind::OneShot;
  r.spatial = spatial;
  r.position = entity().position();
  dev->submit(r);
}

void AudioSource::play() {
  send(AudioDevice::Kind::Play, clip, 1);
}
void AudioSource::play_restart() {
  send(AudioDevice::Kind::Restart, clip, 1);
}
void AudioSource::stop() {
  send(AudioDevice::Kind::Stop, "", 1);
}

bool AudioSource::playing() const {
  AudioDevice* dev = device();
  return dev && dev->playing(*this);
}

void AudioSource::play_one_shot(const std::string& clip_name, float volume_scale) {
  send(AudioDevice::Kind::OneShot, clip_name, volume_scale);
}

// The device knows a voice by this object's address, so it has to forget it before the object
// goes.
void AudioSource::on_destroy() {
  if (AudioDevice* dev = device()) dev->release(*this);
}

}  // namespace engine
