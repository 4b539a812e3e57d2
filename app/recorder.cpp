/*
 * Gathers what reaches a run into one frame in memory and writes that frame's text to a file
 * descriptor once the frame is over. The engine's input, front end and ad service call back into
 * the recorder, and all of it collects in frame_, which frame_done() writes and empties. create()
 * comes first, then start(), then the frames, with before_step() ahead of a step, and finish()
 * last. The first failed write is kept in problem_ and stops the later ones.
 */
#include "app/recorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "app/script_player.h"
#include "engine/ads/ad_service.h"
#include "engine/core/engine.h"

namespace app {

using Kind = ScriptEvent::Kind;

std::unique_ptr<RunRecorder> RunRecorder::create(const std::filesystem::path& path,
                                                 std::string& problem) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    problem = std::strerror(errno);
    return nullptr;
  }
  // The constructor is private, which std::make_unique could not reach.
  return std::unique_ptr<RunRecorder>(new RunRecorder(fd, path));
}

RunRecorder::~RunRecorder() {
  stop_hearing();
  if (fd_ >= 0) ::close(fd_);
}

void RunRecorder::start(engine::Engine& engine, const RecordingHeader& header) {
  engine_ = &engine;
  screen_ = {static_cast<float>(header.width), static_cast<float>(header.height)};
  write(header_text(header));
  engine.input().listen([this](const engine::Input::Event& e) { input_event(e); });
  if (auto* front = engine.service<engine::FrontEnd>()) front->listen(this);
  if (auto* ads = engine.service<engine::AdService>())
    ads->listen([this](engine::AdId, const engine::AdEventArgs& args) {
      frame_.sent.push_back(args.event);
    });
}

// Clearing engine_ lets a second call return at once, as when the destructor follows finish(). The
// engine must still be alive at the first call, which goes through the pointer.
void RunRecorder::stop_hearing() {
  if (!engine_) return;
  engine_->input().listen(nullptr);
  if (auto* front = engine_->service<engine::FrontEnd>()) front->listen(nullptr);
  if (auto* ads = engine_->service<engine::AdService>()) ads->listen(nullptr);
  engine_ = nullptr;
}

void RunRecorder::add(ScriptEvent ev) {
  front_key_.reset();
  frame_.events.push_back(std::move(ev));
}

void RunRecorder::heard(const ScriptEvent& ev) {
  add(ev);
}

void RunRecorder::key_down(engine::Key key) {
  ScriptEvent ev;
  ev.kind = Kind::KeyDown;
  ev.key = key;
  add(ev);
  // Must follow add(), which clears it. Any other event added in between clears it too, and the
  // Input's key down is then recorded as a press of its own.
  front_key_ = key;
}

void RunRecorder::tap() {
  ScriptEvent ev;
  ev.kind = Kind::Tap;
  add(ev);
}

void RunRecorder::focus_lost() {
  ScriptEvent ev;
  ev.kind = Kind::FocusLost;
  add(ev);
}

void RunRecorder::input_event(const engine::Input::Event& e) {
  using E = engine::Input::Event;
  if (held_) return;
  ScriptEvent ev;
  ev.finger = e.id;
  ev.pixels = e.v;
  ev.key = e.key;
  switch (e.kind) {
    case E::Down:
      ev.kind = Kind::TouchDown;
      break;
    case E::Move:
      ev.kind = Kind::TouchMove;
      break;
    case E::Up:
      ev.kind = Kind::TouchUp;
      break;
    case E::Cancel:
      ev.kind = Kind::TouchCancel;
      break;
    case E::KeyDown:
      // A key line stands for both halves of a press, the front end's and the game's.
      if (front_key_ == e.key) {
        front_key_.reset();
        return;
      }
      ev.kind = Kind::KeyDown;
      break;
    case E::KeyUp:
      ev.kind = Kind::KeyUp;
      break;
    case E::Pointer:
      ev.kind = Kind::Pointer;
      break;
    case E::ButtonDown:
      ev.kind = Kind::MouseDown;
      break;
    case E::ButtonUp:
      ev.kind = Kind::MouseUp;
      break;
  }
  add(ev);
}

void RunRecorder::before_step(const engine::Engine& engine) {
  const engine::Vec2 size = engine.screen_size();
  // Compared with the last size seen, at first the header's: a run that stays at 1280 by 720
  // records no screen at all.
  if (size.x == screen_.x && size.y == screen_.y) return;
  screen_ = size;
  frame_.screen = size;
}

void RunRecorder::frame_done(float dt) {
  frame_.dt = dt;
  // Stamped with the script's clock at the end of their frame, the time a script line would
  // need to come in that frame.
  if (engine_)
    for (ScriptEvent& ev : frame_.events) ev.time = ScriptPlayer::clock(*engine_);
  write(frame_text(frame_));
  frame_ = {};
  front_key_.reset();
  ++frames_;
}

// One ::write may take only part of the text: if 60 of 100 bytes go out, the next call starts at
// byte 60. An interrupted call is tried again, while a result of 0 ends the loop as a problem,
// since it would otherwise spin.
void RunRecorder::write(const std::string& text) {
  if (!problem_.empty() || fd_ < 0) return;
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      problem_ = n < 0 ? std::strerror(errno) : "nothing could be written";
      return;
    }
    done += static_cast<std::size_t>(n);
  }
}

std::string RunRecorder::finish() {
  stop_hearing();
  write(end_text(frames_));
  // A failure on closing is reported only if no write failed earlier. Setting fd_ to -1 afterwards
  // keeps the destructor from closing the descriptor again.
  if (fd_ >= 0 && ::close(fd_) != 0 && problem_.empty()) problem_ = std::strerror(errno);
  fd_ = -1;
  return problem_;
}

}  // namespace app
