#pragma once
// The window's sound for as long as it is open: the SDL device, playing the app's clips, provided
// to the engine as its AudioDevice, or, without a sound device, a silent recording one so the
// game's sources behave the same. The engine's previous device is put back on destruction.
#include <memory>

#include "engine/math/vec.h"

namespace engine {

class AudioDevice;
class ClipLibrary;
class Engine;
class RecordingAudioDevice;
class SdlAudioDevice;

class WindowAudio {
 public:
  // Opens the sound output for `clips`, which must outlive this; without a sound device, writes
  // one line on stderr and goes on silently.
  WindowAudio(Engine& engine, const ClipLibrary& clips);
  ~WindowAudio();
  WindowAudio(const WindowAudio&) = delete;
  WindowAudio& operator=(const WindowAudio&) = delete;

  // Once a frame: where the camera hears from.
  void frame(Vec3 listener);
  void set_paused(bool paused);
  void toggle_mute();

 private:
  Engine& engine_;
  AudioDevice* previous_;
  std::unique_ptr<SdlAudioDevice> sound_;
  std::unique_ptr<RecordingAudioDevice> silent_;
};

}  // namespace engine
