/*
 * Plays the mixer's sound through SDL, which calls callback() from its audio thread whenever it
 * needs samples. The game's calls reach the same mixer under the device lock. If opening fails,
 * device_ stays 0 and those calls return early, leaving the run silent.
 */
#include "engine/platform/sdl_audio_device.h"

#include <cstring>
#include <iostream>

#include "engine/audio/clip.h"
#include "engine/platform/alsa_reports.h"

namespace engine {
namespace {

// Holds SDL's audio lock for a scope: the mixer runs on SDL's audio thread.
class AudioLock {
 public:
  explicit AudioLock(SDL_AudioDeviceID d) : d_(d) { SDL_LockAudioDevice(d_); }
  ~AudioLock() { SDL_UnlockAudioDevice(d_); }
  AudioLock(const AudioLock&) = delete;
  AudioLock& operator=(const AudioLock&) = delete;

 private:
  SDL_AudioDeviceID d_;
};

}  // namespace

SdlAudioDevice::SdlAudioDevice(const ClipLibrary& clips) : mixer_(clips) {
  // Comes before SDL's audio starts, since that is when devices are probed.
  quiet_alsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error_ = SDL_GetError();
    return;
  }
  SDL_AudioSpec want{};
  want.freq = Clip::kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 512;  // about 12 ms: shots sound when the button is pressed
  want.callback = &SdlAudioDevice::callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // The last 0 allows no format changes: SDL converts if the hardware differs, so callback() can
  // count on stereo floats.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!device_) {
    error_ = SDL_GetError();
    // The destructor does nothing without a device, so the subsystem is given back here.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  // SDL opens devices paused; callback() starts running only after this.
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudioDevice::~SdlAudioDevice() {
  if (!device_) return;
  // Closing stops the callback before mixer_ is destroyed.
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::callback(void* self, Uint8* stream, int bytes) {
  std::memset(stream, 0, static_cast<std::size_t>(bytes));
  auto* device = static_cast<SdlAudioDevice*>(self);
  // A stereo frame is two floats, 8 bytes: 4096 bytes make 512 frames.
  device->mixer_.mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

void SdlAudioDevice::submit(const Request& request) {
  if (!device_) return;
  float gain = request.spatial ? distance_gain(length(request.position - listener_)) : 1.0f;
  bool known;
  {
    // The scope ends before the warning is printed, so slow output to stderr cannot hold up the
    // audio thread.
    AudioLock lock(device_);
    known = mixer_.submit(request, gain);
  }
  if (!known && unknown_clips_.insert(request.clip).second)
    std::cerr << "audio: no clip named \"" << request.clip << "\"\n";
}

bool SdlAudioDevice::playing(const AudioSource& source) const {
  if (!device_) return false;
  AudioLock lock(device_);
  return mixer_.playing(&source);
}

void SdlAudioDevice::release(const AudioSource& source) {
  if (!device_) return;
  AudioLock lock(device_);
  mixer_.release(&source);
}

void SdlAudioDevice::set_paused(bool paused) {
  if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void SdlAudioDevice::toggle_mute() {
  if (!device_) return;
  AudioLock lock(device_);
  mixer_.muted = !mixer_.muted;
}

bool SdlAudioDevice::muted() const {
  if (!device_) return false;
  AudioLock lock(device_);
  return mixer_.muted;
}

}  // namespace engine
