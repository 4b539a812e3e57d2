/*
 * Answers sound requests from bookkeeping alone: submit() updates the source's voice, the counts
 * and the bounded list of entries. playing() then works out from the stored start, length and game
 * clock whether a voice still sounds, so finished voices stay in the map until replaced, stopped
 * or released.
 */
#include "engine/audio/recording_audio_device.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_library.h"
#include "engine/core/entity.h"
#include "engine/time/time.h"

namespace engine {

bool RecordingAudioDevice::sounding(const Voice& v) const {
  // A 2-second clip started at 10 sounds until just before 12. An unknown clip has length 0, so it
  // never sounds, even looped.
  return v.length > 0 && (v.loop || time_.now < v.start + v.length);
}

void RecordingAudioDevice::submit(const Request& r) {
  Entry entry{time_.now, r.source->entity().name, r.kind, r.clip, r.volume, false};
  switch (r.kind) {
    case Kind::Play:
    case Kind::Restart: {
      auto it = voices_.find(r.source);
      // A continuing Play leaves the voice untouched, its start time and loop flag included.
      bool continues = r.kind == Kind::Play && it != voices_.end() && it->second.clip == r.clip &&
                       sounding(it->second);
      if (!continues) {
        voices_[r.source] = {r.clip, time_.now, clips_.length(r.clip), r.loop};
        entry.started = true;
      }
      break;
    }
    case Kind::OneShot:
      entry.started = true;
      break;
    case Kind::Stop:
      voices_.erase(r.source);
      break;
  }
  // The kind's numeric value is the array index, so a new Kind needs a larger requests_.
  ++requests_[static_cast<int>(r.kind)][r.clip];
  if (entry.started && !r.clip.empty()) ++started_[r.clip];
  if (entries_.size() == kKeptEntries) entries_.pop_front();
  entries_.push_back(std::move(entry));
}

bool RecordingAudioDevice::playing(const AudioSource& source) const {
  auto it = voices_.find(&source);
  return it != voices_.end() && sounding(it->second);
}

namespace {
int lookup(const std::map<std::string, int, std::less<>>& counts, std::string_view clip) {
  auto it = counts.find(clip);
  return it == counts.end() ? 0 : it->second;
}
}  // namespace

int RecordingAudioDevice::count(std::string_view clip, Kind kind) const {
  return lookup(requests_[static_cast<int>(kind)], clip);
}

int RecordingAudioDevice::started(std::string_view clip) const {
  return lookup(started_, clip);
}

void RecordingAudioDevice::clear() {
  // Voices are kept, so a clip playing across a clear() still continues on Play.
  entries_.clear();
  for (auto& counts : requests_) counts.clear();
  started_.clear();
}

}  // namespace engine
