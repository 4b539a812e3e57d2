/*
 * Keeps one flat list of named numbers (the table's, then the upgrade prices, then the unlock
 * price) and a parallel list of their current values. The getters read the current list by
 * position, so both lists must keep the same order and length. apply() checks a whole set of
 * overrides against the default entries before writing any of it, overridden() reports what was
 * set, and reset() restores the defaults.
 */
#include "game/tuning/tuning.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/log/json_float.h"
#include "menu/shop/progress/progress_keys.h"

namespace game::tuning {

namespace {

std::vector<Entry> make_defaults() {
  std::vector<Entry> all;
  // kTable goes first so that a Name's index, which is its place in kTable, is also its place in
  // this list.
  for (const Tunable& t : kTable)
    all.push_back({std::string(t.name), t.value, t.lo, t.hi, t.whole});
  for (const keys::UpgradeKey& k : keys::kUpgradeKeys)
    for (int level = 1; level <= k.level_count; ++level)
      all.push_back({"price." + std::string(k.key) + "." + std::to_string(level),
                     static_cast<float>(k.levels[level - 1].price), 0, kPriceLimit, true});
  // Must stay the last entry: unlock_price() reads it with back().
  all.push_back({"price." + std::string(keys::kUzikilit), static_cast<float>(keys::kUziUnlockPrice),
                 0, kPriceLimit, true});
  return all;
}

// Where each upgrade's first price sits in defaults().
std::array<std::size_t, keys::kUpgradeKeys.size()> price_starts() {
  // Repeats the order make_defaults() pushes in: if the first upgrade has 3 levels, the second
  // one's prices start at kTable.size() + 3.
  std::array<std::size_t, keys::kUpgradeKeys.size()> starts{};
  std::size_t at = kTable.size();
  for (std::size_t i = 0; i < keys::kUpgradeKeys.size(); ++i) {
    starts[i] = at;
    at += static_cast<std::size_t>(keys::kUpgradeKeys[i].level_count);
  }
  return starts;
}

struct Current {
  std::vector<float> values;
  std::map<std::string, float> overridden;
};

Current& current() {
  static Current c{[] {
                     std::vector<float> v;
                     for (const Entry& e : defaults()) v.push_back(e.value);
                     return v;
                   }(),
                   {}};
  return c;
}

std::string check(const Entry& e, const nlohmann::json& v, float& out) {
  const std::string what = "tuning value " + e.name;
  if (!v.is_number())
    return what + " must be a number" + std::string(e.whole ? " (whole)" : "") + ", got " +
           v.dump();
  // A whole value written as 20.0 is refused too, since the JSON library holds it as floating
  // point.
  if (e.whole && !v.is_number_integer()) return what + " must be a whole number, got " + v.dump();
  const double d = v.get<double>();
  // As a double, 0.05 lies just below 0.05f, the low end of a reload_wait, and would be refused;
  // narrowed first, it equals that end.
  out = static_cast<float>(d);
  // Judged as the float the game uses, so a range's own ends, written in a file, are inside it.
  if (!std::isfinite(d) || out < e.lo || out > e.hi) {
    std::ostringstream range;
    range << what << " must be from " << e.lo << " to " << e.hi << ", got " << v.dump();
    return range.str();
  }
  return {};
}

}  // namespace

const std::vector<Entry>& defaults() {
  static const std::vector<Entry> all = make_defaults();
  return all;
}

float get(Name name) {
  return current().values[name.index];
}

// The cast drops any fraction, so this suits entries marked whole. Their highest limit, 10000000,
// is below 2^24 (16777216), so a float holds each whole number in range exactly.
std::int32_t get_int(Name name) {
  return static_cast<std::int32_t>(get(name));
}

std::int32_t price(std::size_t stat, int level) {
  static const auto starts = price_starts();
  return static_cast<std::int32_t>(
      current().values[starts[stat] + static_cast<std::size_t>(level - 1)]);
}

std::int32_t unlock_price() {
  return static_cast<std::int32_t>(current().values.back());
}

std::string apply(const nlohmann::json& overrides) {
  if (!overrides.is_object())
    return "a tuning file holds one JSON object of name to number, got " +
           std::string(overrides.type_name());
  const std::vector<Entry>& all = defaults();
  std::vector<std::pair<std::size_t, float>> changes;
  for (const auto& [name, v] : overrides.items()) {
    std::size_t i = 0;
    while (i < all.size() && all[i].name != name) ++i;
    if (i == all.size()) return "unknown tuning name \"" + name + "\" (docs/cli.md lists them)";
    float value = 0;
    if (std::string problem = check(all[i], v, value); !problem.empty()) return problem;
    changes.emplace_back(i, value);
  }
  Current& c = current();
  for (const auto& [i, value] : changes) {
    c.values[i] = value;
    // Recorded even when the value equals the default; a later apply() adds to this map and does
    // not start it afresh.
    c.overridden[all[i].name] = value;
  }
  return {};
}

nlohmann::json overridden() {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [name, value] : current().overridden) {
    // Named apart: the web build's compiler cannot capture a structured binding.
    const std::string_view wanted = name;
    // The search cannot fail: apply() is what fills the map, and it uses names taken from
    // defaults().
    const Entry& e = *std::find_if(defaults().begin(), defaults().end(),
                                   [&](const Entry& d) { return d.name == wanted; });
    if (e.whole)
      out[name] = static_cast<std::int64_t>(value);
    else
      out[name] = engine::json_float(value);
  }
  return out;
}

void reset() {
  Current& c = current();
  // Members that copied a value when they were built, such as the shotgun's shottime, keep it;
  // only later reads see the defaults.
  for (std::size_t i = 0; i < defaults().size(); ++i) c.values[i] = defaults()[i].value;
  c.overridden.clear();
}

}  // namespace game::tuning
