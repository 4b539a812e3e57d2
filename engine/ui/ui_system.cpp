/*
 * Runs a scene's buttons from two sources, fingers and requests by name. Each pass of ui_events()
 * first takes the touches through begin(), slide() and end(), then runs the requests queued since
 * the last pass. Both sources go through press_button() and release_button(), where the pointer id
 * stored in the button gives it one holder at a time. `held_` ties a finger to the button it
 * pressed, while `owned_` also covers fingers that pressed nothing but still belong to the UI.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <memory>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/button_names.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_order.h"
#include "engine/ui/ui_rect.h"

namespace engine {

namespace {

bool shown(const Button& b) {
  return b.entity().active_in_hierarchy();
}

std::string quoted(std::string_view name) {
  return "\"" + std::string(name) + "\"";
}

}  // namespace

UiSystem::UiSystem(Scene& scene) : scene_(scene), made_at_(scene.engine().time().now) {}

bool UiSystem::settled() const {
  if (settle_ <= 0) return true;
  // A finger latched in the first frame touched the screen while the scene before was still up.
  return frames_ > 1 && scene_.engine().time().reached(made_at_ + settle_);
}

bool UiSystem::press_button(Button& b, int pointer) {
  if (!shown(b) || !b.interactable || b.pressed()) return false;
  b.pressing_touch_ = pointer;
  b.on_press();
  return true;
}

void UiSystem::release_button(Button& b, int pointer, bool on_button) {
  if (b.pressing_touch_ != pointer) return;
  b.pressing_touch_ = -1;
  b.on_release();
  // Checked only after on_release(), so a button which that call hides or disables does not click.
  if (!on_button || !shown(b) || !b.interactable) return;
  // Buttons are destroyed only at the end of the frame, so an address names one button here.
  if (clicked_.insert(&b).second) b.on_click();
}

void UiSystem::install(Engine& engine) {
  engine.add_system_factory([](Scene& s) { return std::make_unique<UiSystem>(s); });
}

bool UiSystem::hit(Vec2 p, Button** button) const {
  *button = nullptr;
  const Vec2 screen = scene_.engine().screen_size();
  std::vector<UiRect*> order = ui_draw_order(scene_);
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    Button* b = (*it)->get<Button>();
    // The first match from the front decides. A disabled button matches too and so shields what
    // lies beneath it; a blocking element without a button gives true with a null button.
    if ((!b && !(*it)->blocks_touches) || !(*it)->pixels(screen).contains(p)) continue;
    *button = b;
    return true;
  }
  return false;
}

Button* UiSystem::button_at(Vec2 p) const {
  Button* b = nullptr;
  hit(p, &b);
  return b;
}

const Touch* UiSystem::first_free_touch() const {
  for (const Touch& t : scene_.engine().input().touches())
    if (!owns_touch(t.id)) return &t;
  return nullptr;
}

bool UiSystem::pointer_free() const {
  const std::vector<int>& from = scene_.engine().input().pointer_touches();
  return std::none_of(from.begin(), from.end(), [&](int id) { return owns_touch(id); });
}

bool UiSystem::press_free() const {
  const Input& input = scene_.engine().input();
  return input.mouse_button_went_down() && !owns_touch(input.press_touch());
}

// Hidden buttons do not make a name ambiguous: of two buttons with one name, one of them hidden,
// the shown one is returned. The hidden ones only change which error is given.
Button* UiSystem::resolve(std::string_view name, std::string* error) const {
  std::vector<Button*> named = buttons_named(scene_, name);
  std::vector<Button*> active;
  std::copy_if(named.begin(), named.end(), std::back_inserter(active),
               [](Button* b) { return shown(*b); });
  if (active.size() == 1) return active.front();
  if (error) {
    if (named.empty()) {
      *error = "no button named " + quoted(name);
    } else if (active.empty()) {
      *error = "button " + quoted(name) + " is not active";
    } else {
      *error = std::to_string(active.size()) + " active buttons are named " + quoted(name) + " (";
      for (std::size_t i = 0; i < active.size(); ++i)
        *error += (i ? ", " : "") + entity_path(active[i]->entity());
      *error += "); name one by its parent";
    }
  }
  return nullptr;
}

UiResult UiSystem::press(std::string_view name) {
  std::string error;
  Button* b = resolve(name, &error);
  if (!b) return {false, error};
  std::erase_if(script_held_, [](const Ref<Button>& h) { return !h; });
  if (std::find(script_held_.begin(), script_held_.end(), Ref<Button>(b)) != script_held_.end())
    return {false, "button " + quoted(name) + " is already pressed by the script"};
  // Recorded when asked, not when run, so a second press before the next pass is refused and a
  // release asked in the same frame finds its press.
  script_held_.emplace_back(b);
  requests_.push_back({Kind::Press, b});
  return {};
}

UiResult UiSystem::release(std::string_view name) {
  // The release goes to the button the script pressed, shown or not, so only held ones count.
  std::erase_if(script_held_, [](const Ref<Button>& h) { return !h; });
  // Counts only held buttons: if two share a name and the script holds one, the name alone is
  // enough.
  std::vector<Ref<Button>> matches;
  for (Button* b : buttons_named(scene_, name))
    if (std::find(script_held_.begin(), script_held_.end(), Ref<Button>(b)) != script_held_.end())
      matches.emplace_back(b);
  if (matches.empty()) return {false, "button " + quoted(name) + " is not pressed by the script"};
  if (matches.size() > 1)
    return {false,
            "the script holds several buttons named " + quoted(name) + "; name one by its parent"};
  std::erase(script_held_, matches.front());
  requests_.push_back({Kind::Release, matches.front()});
  return {};
}

UiResult UiSystem::click(std::string_view name) {
  std::string error;
  Button* b = resolve(name, &error);
  if (!b) return {false, error};
  // Leaves `script_held_` alone, since the press and its release both happen within one run().
  requests_.push_back({Kind::Click, b});
  return {};
}

void UiSystem::ui_events() {
  ++frames_;
  clicked_.clear();
  touches();
  // Operations bound to the buttons may ask for more; those wait for the next frame.
  std::vector<Request> now;
  // The swap empties `requests_` first, so handlers can queue more without changing the list being
  // looped over.
  now.swap(requests_);
  for (const Request& r : now) run(r);
}

void UiSystem::paused_ui_events() {
  paused_ = true;
  ui_events();
  paused_ = false;
}

bool UiSystem::reachable(const Button& b) const {
  const UiRect* rect = b.get<UiRect>();
  if (!rect) return false;
  const UiRect::Pixels px = rect->pixels(scene_.engine().screen_size());
  return button_at((px.min + px.max) * 0.5f) == &b;
}

void UiSystem::touches() {
  const Input& input = scene_.engine().input();
  const bool offered = settled();
  for (const Touch& t : input.touches()) {
    if (t.phase == TouchPhase::Began) {
      begin(t.id, t.position, offered);
      continue;
    }
    auto it = held_.find(t.id);
    if (it == held_.end()) continue;
    if (t.phase == TouchPhase::Moved) slide(it->second.button.get(), t.position);
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled) {
      // The null test matters: with the button gone and nothing under the finger, both sides of
      // the comparison would be null and count as a match.
      bool on_button = t.phase == TouchPhase::Ended && it->second.button.get() &&
                       button_at(t.position) == it->second.button.get();
      end(t.id, on_button);
    }
  }
  // Input reports every touch's end, even a tap between two frames; a touch gone without one was
  // cleared (the game paused), so its button is released without a click.
  std::vector<int> vanished;
  // Ids are gathered first because end() erases from `held_`, which must not happen while looping
  // over it.
  for (auto& [id, held] : held_)
    if (!input.touch(id)) vanished.push_back(id);
  for (int id : vanished) end(id, false);
  std::erase_if(owned_, [&](int id) { return !input.touch(id); });
  std::erase_if(blocked_, [&](int id) { return !input.touch(id); });
}

void UiSystem::begin(int pointer, Vec2 position, bool offered) {
  // An id that begins again while still held gives up its old button first, without a click.
  if (held_.count(pointer)) end(pointer, false);
  Button* b = nullptr;
  blocked_.erase(pointer);
  if (offered && hit(position, &b)) {
    owned_.insert(pointer);
    if (!b) blocked_.insert(pointer);
  } else {
    owned_.erase(pointer);
  }
  // A disabled or already held button refuses the press; the finger stays owned but gets no entry
  // in `held_`, so its later moves and its end do nothing.
  if (b && press_button(*b, pointer)) {
    held_[pointer] = {b};
    slide(b, position);
  }
}

void UiSystem::slide(Button* b, Vec2 position) {
  if (Slider* s = b ? b->get<Slider>() : nullptr)
    s->slide_to(position, scene_.engine().screen_size());
}

void UiSystem::end(int pointer, bool on_button) {
  auto it = held_.find(pointer);
  if (it == held_.end()) return;
  // Copied because the erase destroys the entry; the handlers then run with the pointer already
  // out of the map.
  Ref<Button> button = it->second.button;
  held_.erase(it);
  if (Button* b = button.get()) release_button(*b, pointer, on_button);
}

void UiSystem::run(const Request& r) {
  Button* b = r.button.get();
  if (!b) return;
  // A release passes even when the button is covered, so a script's hold can still end during a
  // pause.
  if (paused_ && r.kind != Kind::Release && !reachable(*b)) return;
  switch (r.kind) {
    case Kind::Press:
      press_button(*b, kScriptPointer);
      break;
    case Kind::Release:
      release_button(*b, kScriptPointer, true);
      break;
    case Kind::Click:
      // Releases only a press it made itself. Script presses share one pointer id, so an
      // unconditional release here would end a hold that an earlier press request began.
      if (press_button(*b, kScriptPointer)) release_button(*b, kScriptPointer, true);
      break;
  }
}

}  // namespace engine
