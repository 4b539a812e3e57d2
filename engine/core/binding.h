#pragma once
// A call of a component's operation that survives template copies: the target is held by
// handle, so a binding inside a template calls the matching component of the copy.
#include <functional>

#include "engine/core/ref.h"

namespace engine {

class Binding {
 public:
  Binding() = default;
  // Binds `method` of `target`.
  template <class T>
  Binding(T& target, void (T::*method)())
      : target_(target), call_([method](Component& c) { (static_cast<T&>(c).*method)(); }) {}

  // Calls the operation; does nothing if unbound or the target is gone.
  void operator()() const {
    if (Component* c = target_.get()) call_(*c);
  }
  explicit operator bool() const { return static_cast<bool>(call_); }
  Component* target() const { return target_.get(); }

 private:
  Ref<Component> target_;
  std::function<void(Component&)> call_;
};

}  // namespace engine
