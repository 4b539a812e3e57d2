#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One key of a settings store with its value: an int when !is_float, else a float.
struct StoredValue {
  std::string key;
  bool is_float = false;
  std::int32_t i = 0;
  float f = 0.0f;
};

// A key whose kind the store's user knows: its value is read as that kind whatever a stored file's
// row says, when the conversion is exact.
struct KeyKind {
  std::string_view key;
  bool is_float = false;
};

// True when both hold the same type and the same bits (so -0 differs from 0 and a NaN equals
// itself); keys are not compared.
inline bool same_stored_value(const StoredValue& a, const StoredValue& b) {
  if (a.is_float != b.is_float) return false;
  return a.is_float ? std::bit_cast<std::uint32_t>(a.f) == std::bit_cast<std::uint32_t>(b.f)
                    : a.i == b.i;
}

// Persistent key-value store of 32-bit ints and floats. A missing key reads 0. Keys are exact,
// case-sensitive. Used from the main thread only.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The int under `key`; 0 if the key is missing or holds a float.
  virtual std::int32_t get_int(std::string_view key) const = 0;
  // The float under `key`; 0 if the key is missing or holds an int.
  virtual float get_float(std::string_view key) const = 0;
  // True if `key` holds a value of either type.
  virtual bool has(std::string_view key) const = 0;
  // Stores an int under `key`, replacing any value of either type; a failure to persist is
  // reported by the store and the value is still read back for this run.
  virtual void set_int(std::string_view key, std::int32_t value) = 0;
  // Stores a float under `key`, replacing any value of either type; failures as for set_int.
  virtual void set_float(std::string_view key, float value) = 0;
  // Removes `key`; nothing happens if it is missing; failures as for set_int.
  virtual void remove(std::string_view key) = 0;
  // Every key with its value, sorted by key (for the JSON dump and tests).
  virtual std::vector<StoredValue> all() const = 0;
  // Returns once every change made so far has reached the disk, or has failed and been reported.
  // A store that writes in the background waits for it here; one in memory has nothing to do.
  virtual void flush() {}
  // Makes the changes `changes` makes reach the disk in one transaction or not at all (a
  // purchase's level and wallet, a reset's keys). `changes` must not flush. A store that keeps
  // no file has nothing to group and just runs it.
  virtual void write_together(const std::function<void()>& changes) { changes(); }
  // Writes out, on the store's error stream, any problem met in the background since the last
  // call; the game calls it once a frame so that a failed write is heard of at once.
  virtual void report_problems() {}
};

}  // namespace engine
