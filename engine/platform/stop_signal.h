#pragma once
// Ctrl-C (SIGINT) and SIGTERM end a run as its quit does: the handler only notes the signal,
// and the frame loops stop at the next frame and leave through their usual ending. Header only,
// so a build without the window has it too.
#include <signal.h>

#include <csignal>

namespace platform {

// The signal that asked the run to stop, or 0.
inline volatile std::sig_atomic_t stop_signal = 0;

extern "C" inline void note_stop_signal(int signal_number) {
  stop_signal = signal_number;
}

// Installs the handler for both signals. It acts once: a second Ctrl-C ends the process at
// once, in case the game is stuck.
inline void catch_stop_signals() {
  struct sigaction action {};
  action.sa_handler = note_stop_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

}  // namespace platform
