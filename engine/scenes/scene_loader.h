#pragma once
// Scene builders by index, the active index, load requests and quitting.
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace engine {

class Scene;

class SceneLoader {
 public:
  using Builder = std::function<void(Scene&)>;

  // Registers the builder of scene `index`, replacing one registered before.
  void register_scene(int index, Builder build) { builders_[index] = std::move(build); }
  bool has(int index) const { return builders_.count(index) != 0; }
  // The registered indices, lowest first.
  std::vector<int> indices() const;
  // The builder of scene `index`, or nullptr if none is registered.
  const Builder* builder(int index) const;

  // The scene running now (-1 before the first load).
  int active_index() const { return active_; }
  // Asks for scene `index` to replace the current one at the end of this frame. An index with
  // no builder is reported on stderr and ignored.
  void load(int index);
  // Asks the application to stop after this frame with `code`.
  void quit(int code) { quit_code_ = code; }
  // The code of the last quit() request, or nothing if none was made.
  std::optional<int> quit_requested() const { return quit_code_; }

 private:
  friend class Engine;
  std::map<int, Builder> builders_;
  int active_ = -1;
  std::optional<int> pending_;
  std::optional<int> quit_code_;
};

}  // namespace engine
