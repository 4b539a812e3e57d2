#pragma once
// The words on the screen in the player's language. Labels keep the game's own text; what is
// drawn is that text looked up here: a whole text, or a pattern with a number in it ("SV #"
// shows "SV 3" as its translation with the 3 in place of the #), or, for a text of several
// lines that is not known whole, each line on its own. A text the table does not know is drawn
// as it is. A process-wide service (`engine.provide(&table)`); without one, or with the table
// empty, every text is drawn as written.
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Scene;
class Label;

using TextMap = std::map<std::string, std::string, std::less<>>;

class TextTable {
 public:
  // Replaces what the table holds: `whole` maps texts, `patterns` maps texts with one number
  // in them, written as a #, to theirs.
  void set(TextMap whole, TextMap patterns);
  // What `text` shows as.
  std::string shown(std::string_view text) const;

 private:
  std::string line(std::string_view text) const;

  TextMap whole_;
  TextMap patterns_;
};

// What `label` of `scene` shows, through the engine's table when it has one.
std::string shown_text(const Scene& scene, const Label& label);

}  // namespace engine
