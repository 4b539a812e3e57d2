#include "engine/audio/recording_audio_device.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_library.h"
#include "engine/core/entity.h"
#include "engine/time/time.h"

namespace engine {

bool RecordingAudioDevice::sounding(const Voice& v) const {
  return v.length > 0 && (v.loop || time_.now < v.start + v.length);
}

void RecordingAudioDevice::submit(const Request& r) {
  Entry entry{time_.now, r.source->entity().name, r.kind, r.clip, r.volume, false};
  switch (r.kind) {
    case Kind::Play:
    case Kind::Restart: {
      auto it = voices_.find(r.source);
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
  entries_.push_back(std::move(entry));
}

bool RecordingAudioDevice::playing(const AudioSource& source) const {
  auto it = voices_.find(&source);
  return it != voices_.end() && sounding(it->second);
}

int RecordingAudioDevice::count(std::string_view clip, Kind kind) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return e.kind == kind && e.clip == clip;
  }));
}

}  // namespace engine
