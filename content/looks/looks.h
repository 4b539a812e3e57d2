#pragma once
// What the run's entities look like: one builder per kind of entity, each adding an
// engine::Model (and sometimes a light) to the entity a template builder hands it. Positions
// are entity-local, in the same units as the template's colliders, so what is drawn is what
// is hit. A new entity gets a look with a new function here and one call in its builder.
#include <string>
#include <string_view>

#include "engine/math/vec.h"

namespace engine {
class Entity;
class Scene;
}  // namespace engine

namespace content::looks {

// Sky, fog and light of the run: a hazy evening; the fog swallows the road's far end.
void run_environment(engine::Scene& scene);

// The road surface box (`center`, `size`) with its lane lines, as one model on `road`.
void road(engine::Entity& road, engine::Vec3 center, engine::Vec3 size);
// A side barrier wall with a hazard band and street lamps; `inward` is +1 or -1, the X
// direction from the wall towards the road.
void barrier(engine::Entity& wall, engine::Vec3 center, engine::Vec3 size, float inward);
// Houses with lit windows along both sides of a chunk's road, beyond the barriers.
// `surface` is the road's height, `outside` the X distance from the road's centre to the houses'
// near side, `length` how far the chunk runs towards -Z.
void houses(engine::Entity& scenery, float surface, float outside, float length);
// A hazard line painted along a road-edge trigger of `size`.
void edge_line(engine::Entity& edge, engine::Vec3 size);

// A zombie standing at its root, feet at -1, facing +Z. Reads the positions of its hit zones
// ("kafa", "diz", "soldiz") from the entity, links the drawn head and lower legs to them, and
// poses itself from the zombie's animation states and parameters.
void zombie(engine::Entity& root);
// A burst of blood or gore of `size` (effects the hits switch on).
void splash(engine::Entity& effect, float size);
// The blood a shot leaves at a hit, `size` across, spurting along +Z: its drops fly out while
// the entity's controller is in `spread_state`.
void blood(engine::Entity& effect, float size, const std::string& spread_state);

// An obstacle body of `size` centred at `center`: "engel" a burnt-out bus, "engel1" a concrete
// barrier, "engel3" sandbags, "engel4" a crashed car; anything else a plain block of `color`.
void obstacle(engine::Entity& root, std::string_view kind, engine::Vec3 center, engine::Vec3 size,
              engine::Color color);
// A heap of debris resting at `ground`.
void debris(engine::Entity& root, float ground);
// A turning, glowing pick-up resting at `ground`, shaped by its tag ("armorpack",
// "handgunammopack", "shotgun", "uzi"), with a light and a beam that show it from afar.
void pickup(engine::Entity& root, std::string_view tag, float ground, engine::Color color);

// The brick wall across the road (`center`, `size`), built around an opening of
// `opening_width` x `opening_height` standing on the wall's foot at x = 0.
void door_wall(engine::Entity& wall, engine::Vec3 center, engine::Vec3 size, float opening_width,
               float opening_height);
// The gate in that opening: a frame and two leaves that swing back into it as the camera comes
// within 34 to 24 units of it down the road, or at once when the controller enters its state
// "acik". `bottom` is the centre of the opening's foot on the wall's front face.
void door(engine::Entity& door, engine::Vec3 bottom, float width, float height);

// The melee axe in the player's hand, swinging in its state "vurus".
void axe(engine::Entity& axe);

// The animation states a first-person weapon's poses follow ("" for none). While the bool
// "reload" or "reload0" of its controller is true the weapon tips down and aside to be
// reloaded.
struct WeaponPoses {
  std::string fire;  // recoil
  std::string bump;  // a knock against a door
};
// First-person weapons, gripped at the entity's origin with the muzzle towards +Z, for an
// entity under the camera (about 0.16 right, 0.14 down and 0.45 ahead of it). The muzzle ends
// at muzzle_of(kind) for placing flashes.
void handgun(engine::Entity& weapon, const WeaponPoses& poses);
void shotgun(engine::Entity& weapon, const WeaponPoses& poses);
void uzi(engine::Entity& weapon, const WeaponPoses& poses);
// Where the muzzle of "handgun", "shotgun" or "uzi" is, weapon-local.
engine::Vec3 muzzle_of(std::string_view kind);
// The flash at a muzzle: a burst of fire that flickers, shown by the weapon for a moment.
void muzzle_flash(engine::Entity& effect);
// A shot's light on the scene around the player, shown for a moment after each shot.
void shot_light(engine::Entity& light);

}  // namespace content::looks
