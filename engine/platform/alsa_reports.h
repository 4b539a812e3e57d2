#pragma once
// Sound devices on Linux are probed through ALSA, which reports every failed probe on stderr.

namespace engine {

// Silences ALSA's own reports for the rest of the process (the device's one line says what
// matters). Safe to call more than once; does nothing where there is no ALSA.
void quiet_alsa();

}  // namespace engine
