#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/store/settings_store.h"

namespace engine {

// A settings store that lives only in memory: for tests, and as the copy that SqliteStore reads.
class MemoryStore : public SettingsStore {
 public:
  std::int32_t get_int(std::string_view key) const override;
  float get_float(std::string_view key) const override;
  bool has(std::string_view key) const override;
  void set_int(std::string_view key, std::int32_t value) override;
  void set_float(std::string_view key, float value) override;
  void remove(std::string_view key) override;
  std::vector<StoredValue> all() const override;

  // Stores `value` under its own key, replacing any value of either type.
  void put(StoredValue value);
  // The value under `key`, or nullptr if missing; valid until the next change of the store.
  const StoredValue* find(std::string_view key) const;

 private:
  std::map<std::string, StoredValue, std::less<>> values_;
};

}  // namespace engine
