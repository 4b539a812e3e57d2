/*
 * Keeps settings in a sorted map whose entries carry their own key and a type flag. Both setters
 * build a complete StoredValue and hand it to put(), while the typed reads and has() go through
 * find(), so a key holds one value of one type at a time. The map's transparent comparator lets
 * lookups use a string_view without building a string.
 */
#include "engine/store/memory_store.h"

#include <utility>

namespace engine {

std::int32_t MemoryStore::get_int(std::string_view key) const {
  const StoredValue* value = find(key);
  return value && !value->is_float ? value->i : 0;
}

float MemoryStore::get_float(std::string_view key) const {
  const StoredValue* value = find(key);
  return value && value->is_float ? value->f : 0.0f;
}

bool MemoryStore::has(std::string_view key) const {
  return find(key) != nullptr;
}

void MemoryStore::set_int(std::string_view key, std::int32_t value) {
  put(StoredValue{std::string(key), false, value, 0.0f});
}

void MemoryStore::set_float(std::string_view key, float value) {
  put(StoredValue{std::string(key), true, 0, value});
}

void MemoryStore::remove(std::string_view key) {
  if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

std::vector<StoredValue> MemoryStore::all() const {
  std::vector<StoredValue> result;
  result.reserve(values_.size());
  for (const auto& [key, value] : values_) result.push_back(value);
  return result;
}

void MemoryStore::put(StoredValue value) {
  if (auto it = values_.find(value.key); it != values_.end()) {
    it->second = std::move(value);
    return;
  }
  // The key lives both in the map and inside the value, so it is copied before the value is moved
  // from.
  std::string key = value.key;
  values_.emplace(std::move(key), std::move(value));
}

const StoredValue* MemoryStore::find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

}  // namespace engine
