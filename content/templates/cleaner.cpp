// The trailing cleaner: a kinematic sweep that follows the player and reaches across the whole
// road behind it, from 20 to 40 units back, from below the road to above the tallest item. The
// longest item, the bus with its approach zone, is 16 units from end to end, so whatever the
// sweep touches has nothing left in front of the camera.
#include "content/layers.h"
#include "content/templates/parts.h"
#include "content/templates/templates.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "game/world/yokedici31.h"

namespace content {

engine::Entity& add_cleaner(engine::Scene& scene, engine::Entity& player) {
  engine::Entity& cleaner = scene.create("yokedici");
  cleaner.set_layer(layers::kSweeper);
  cleaner.set_position(player.position());
  parts::kinematic_body(cleaner);
  parts::box(cleaner, {0, 6, 30},
             {2 * (road::kRoadHalfWidth + road::kPlacementHalfWidth) + 18, 16, 20}, true);
  cleaner.add<game::yokedici31>().player = player;
  return cleaner;
}

}  // namespace content
