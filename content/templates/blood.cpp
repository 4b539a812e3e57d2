// The blood splash the weapons leave where a shot struck; it removes itself.
#include "content/looks/looks.h"
#include "content/templates.h"
#include "content/templates/parts.h"
#include "engine/core/engine.h"

namespace content {

engine::Entity& blood_template(engine::Engine& engine) {
  return engine.templates().get_or_build("kanefekti", [](engine::Entity& root) {
    looks::splash(root, 0.3f);
    parts::self_removing(root);
  });
}

}  // namespace content
