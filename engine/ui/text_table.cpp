/*
 * Looks a label's text up in stages: the whole text first, then line by line, each line as a whole
 * entry and then against the patterns. What fits nowhere passes through unchanged. The lookup
 * leaves the label's own text alone, so a table set later applies to the same labels.
 */
#include "engine/ui/text_table.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/label.h"

namespace engine {
namespace {

bool is_number(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '.';
  });
}

// The number `text` has where `pattern` has its #, or "" when it does not fit the pattern.
std::string_view number_in(std::string_view text, std::string_view pattern) {
  const std::size_t hash = pattern.find('#');
  if (hash == std::string_view::npos) return {};
  const std::string_view before = pattern.substr(0, hash), after = pattern.substr(hash + 1);
  // The length test demands at least one character for the number and keeps the two ends from
  // overlapping: "a" does not fit "a#a".
  if (text.size() <= before.size() + after.size() || !text.starts_with(before) ||
      !text.ends_with(after))
    return {};
  const std::string_view n = text.substr(before.size(), text.size() - before.size() - after.size());
  return is_number(n) ? n : std::string_view{};
}

}  // namespace

void TextTable::set(TextMap whole, TextMap patterns) {
  whole_ = std::move(whole);
  patterns_ = std::move(patterns);
}

std::string TextTable::line(std::string_view text) const {
  if (auto it = whole_.find(text); it != whole_.end()) return it->second;
  // Patterns are tried in the map's key order and the first that fits wins.
  for (const auto& [pattern, shown] : patterns_) {
    const std::string_view n = number_in(text, pattern);
    if (n.empty()) continue;
    std::string out = shown;
    // Only the first # is replaced; a translation without one is shown without the number.
    if (const std::size_t hash = out.find('#'); hash != std::string::npos) out.replace(hash, 1, n);
    return out;
  }
  return std::string(text);
}

std::string TextTable::shown(std::string_view text) const {
  if (whole_.empty() && patterns_.empty()) return std::string(text);
  if (auto it = whole_.find(text); it != whole_.end()) return it->second;
  std::string out;
  for (std::size_t from = 0;;) {
    const std::size_t end = text.find('\n', from);
    // A text ending in a newline gives an empty last line, so the newline is kept.
    out += line(text.substr(from, end == std::string_view::npos ? end : end - from));
    if (end == std::string_view::npos) return out;
    out += '\n';
    from = end + 1;
  }
}

std::string shown_text(const Scene& scene, const Label& label) {
  const TextTable* table = scene.engine().service<TextTable>();
  return table ? table->shown(label.text) : label.text;
}

}  // namespace engine
