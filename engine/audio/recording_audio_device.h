#pragma once
// The headless audio device: silent, it records every request and keeps each source's own clip
// "playing" for the clip's length in game time (a looping one until stopped), so playing()
// answers as it would with sound.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_device.h"

namespace engine {

class ClipLibrary;
struct Time;

class RecordingAudioDevice : public AudioDevice {
 public:
  struct Entry {
    double time;         // game time of the request
    std::string source;  // the source's entity name
    Kind kind;
    std::string clip;
    float volume;
    bool started;  // the request started a clip (false: a Play that let one continue, a Stop)
  };

  // Reads clip lengths from `clips` and the clock from `time`; both must outlive the device.
  RecordingAudioDevice(const Time& time, const ClipLibrary& clips) : time_(time), clips_(clips) {}

  void submit(const Request& request) override;
  bool playing(const AudioSource& source) const override;
  void release(const AudioSource& source) override { voices_.erase(&source); }

  const std::vector<Entry>& entries() const { return entries_; }
  // How many recorded requests are of `kind` for `clip`.
  int count(std::string_view clip, Kind kind) const;
  void clear() { entries_.clear(); }

 private:
  struct Voice {
    std::string clip;
    double start;
    double length;
    bool loop;
  };
  bool sounding(const Voice& v) const;

  const Time& time_;
  const ClipLibrary& clips_;
  std::unordered_map<const AudioSource*, Voice> voices_;
  std::vector<Entry> entries_;
};

}  // namespace engine
