#pragma once
// The headless audio device: silent, it records every request and keeps each source's own clip
// "playing" for the clip's length in game time (a looping one until stopped), so playing()
// answers as it would with sound. A long run asks for sound every frame, so only the latest
// requests are kept whole; the counts cover the whole run.
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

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

  // How many of the latest requests entries() keeps, oldest first.
  static constexpr std::size_t kKeptEntries = 4096;

  const std::deque<Entry>& entries() const { return entries_; }
  // How many requests were of `kind` for `clip`.
  int count(std::string_view clip, Kind kind) const;
  // How many requests started `clip`, as a source's own clip or as a one-shot.
  int started(std::string_view clip) const;
  // Those counts for every clip that started at least once, by clip name.
  const std::map<std::string, int, std::less<>>& started_counts() const { return started_; }
  // Forgets every request: entries and counts alike.
  void clear();

  // Muted, nothing would be heard; the requests are recorded all the same.
  void set_muted(bool muted) { muted_ = muted; }
  bool muted() const { return muted_; }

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
  std::deque<Entry> entries_;
  std::map<std::string, int, std::less<>> requests_[4];  // by Kind (four of them), then clip
  std::map<std::string, int, std::less<>> started_;
  bool muted_ = false;
};

}  // namespace engine
