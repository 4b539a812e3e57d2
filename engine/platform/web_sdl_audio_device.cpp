// The audio device in a page: the same Mixer, played through Web Audio by buffers queued a
// little ahead on the AudioContext's clock. SDL2 2.26's own web audio runs on a
// ScriptProcessorNode, which browsers have deprecated; an AudioWorklet would need shared memory
// (special server headers) to be fed from the game's thread. A timer of the page mixes the next
// buffers instead, on the page's thread, as the ScriptProcessorNode's callback did.
#include <emscripten.h>

#include <algorithm>
#include <iostream>
#include <vector>

#include "engine/audio/clip.h"
#include "engine/platform/sdl_audio_device.h"

namespace engine {
namespace {

// One buffer's frames (about 23 ms) and how far ahead of the context's clock the queue is kept:
// enough to ride over a slow frame of the page, short enough that a shot sounds with its press.
constexpr int kBufferFrames = 1024;
constexpr double kLeadSeconds = 0.1;

using MixInto = void (*)(void*, Uint8*, int);
MixInto mix_into = nullptr;
void* mixing_device = nullptr;
std::vector<float> mixed(static_cast<std::size_t>(2 * kBufferFrames));

// The page's side, in JavaScript (kept as written: a C++ formatter would break its operators).
// clang-format off
// Made inside the tap that starts the game, so the browser lets it play; 0 without Web Audio.
EM_JS(int, open_web_sound, (), {
  const Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return 0;
  // The buffers carry the mixer's rate; the browser converts them to its own.
  const ctx = new Context({latencyHint : "interactive"});
  Module.zrSound = {ctx : ctx, next : 0, buffers : 0};
  // A context that starts suspended (no gesture yet) is resumed by the next one.
  const resume = () => {
    if (ctx.state === "suspended" && !Module.zrSound.paused) ctx.resume();
  };
  for (const type of ["pointerdown", "keydown", "touchend"])
    document.addEventListener(type, resume, true);
  Module.zrSound.timer = setInterval(() => Module._zr_sound_fill(), 20);
  return 1;
});

EM_JS(void, close_web_sound, (), {
  clearInterval(Module.zrSound.timer);
  Module.zrSound.ctx.close();
  Module.zrSound = null;
});

EM_JS(void, pause_web_sound, (int paused), {
  const s = Module.zrSound;
  s.paused = !!paused;
  if (paused)
    s.ctx.suspend();
  else
    s.ctx.resume();
});

// Whether the queue is shorter than `lead` seconds; a queue that ran dry (the page was busy)
// starts again from now.
EM_JS(int, web_sound_wants_more, (double lead), {
  const s = Module.zrSound;
  if (!s || s.ctx.state !== "running") return 0;
  if (s.next < s.ctx.currentTime) s.next = s.ctx.currentTime + 0.01;
  return s.next - s.ctx.currentTime < lead ? 1 : 0;
});

// Queues `frames` interleaved stereo frames at `rate` to start where the last buffer ends.
EM_JS(void, queue_web_sound, (const float* mixed, int frames, int rate), {
  const s = Module.zrSound;
  const buffer = s.ctx.createBuffer(2, frames, rate);
  const left = buffer.getChannelData(0), right = buffer.getChannelData(1);
  const from = HEAPF32.subarray(mixed >> 2, (mixed >> 2) + 2 * frames);
  for (let i = 0; i < frames; ++i) {
    left[i] = from[2 * i];
    right[i] = from[2 * i + 1];
  }
  const source = s.ctx.createBufferSource();
  source.buffer = buffer;
  source.connect(s.ctx.destination);
  source.start(s.next);
  s.next += frames / rate;
  ++s.buffers;
});
// clang-format on

}  // namespace

SdlAudioDevice::SdlAudioDevice(const ClipLibrary& clips) : mixer_(clips) {
  if (!open_web_sound()) {
    error_ = "this browser has no Web Audio";
    return;
  }
  device_ = 1;
  mix_into = &SdlAudioDevice::callback;
  mixing_device = this;
}

SdlAudioDevice::~SdlAudioDevice() {
  if (!device_) return;
  mix_into = nullptr;
  mixing_device = nullptr;
  close_web_sound();
}

void SdlAudioDevice::callback(void* self, Uint8* stream, int bytes) {
  std::fill_n(reinterpret_cast<float*>(stream), bytes / sizeof(float), 0.0f);
  auto* device = static_cast<SdlAudioDevice*>(self);
  device->mixer_.mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

void SdlAudioDevice::submit(const Request& request) {
  if (!device_) return;
  float gain = request.spatial ? distance_gain(length(request.position - listener_)) : 1.0f;
  if (!mixer_.submit(request, gain) && unknown_clips_.insert(request.clip).second)
    std::cerr << "audio: no clip named \"" << request.clip << "\"\n";
}

bool SdlAudioDevice::playing(const AudioSource& source) const {
  return device_ && mixer_.playing(&source);
}

void SdlAudioDevice::release(const AudioSource& source) {
  if (device_) mixer_.release(&source);
}

void SdlAudioDevice::set_paused(bool paused) {
  if (device_) pause_web_sound(paused ? 1 : 0);
}

void SdlAudioDevice::toggle_mute() {
  if (device_) mixer_.muted = !mixer_.muted;
}

bool SdlAudioDevice::muted() const {
  return device_ && mixer_.muted;
}

}  // namespace engine

// Called by the page's timer every 20 ms: mixes buffers until the queue reaches the lead.
extern "C" EMSCRIPTEN_KEEPALIVE void zr_sound_fill() {
  using namespace engine;
  while (mix_into && web_sound_wants_more(kLeadSeconds)) {
    mix_into(mixing_device, reinterpret_cast<Uint8*>(mixed.data()),
             static_cast<int>(mixed.size() * sizeof(float)));
    queue_web_sound(mixed.data(), kBufferFrames, Clip::kSampleRate);
  }
}
