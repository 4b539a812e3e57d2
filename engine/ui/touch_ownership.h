#pragma once
// What the UI leaves to the game this frame, for game code that steers, looks and swings: the
// same questions as UiSystem's, asked of a scene. In a scene without a UiSystem the UI owns no
// touch, so everything is the game's.
namespace engine {

class Scene;
struct Touch;

// The first touch, in order of touch-down, that the UI does not own, or nullptr.
const Touch* first_free_touch(const Scene& scene);
// Whether "Mouse Y" is the game's to read this frame.
bool pointer_free(const Scene& scene);
// Whether the primary button went down this frame by something other than a touch on the UI.
bool press_free(const Scene& scene);
// Whether touch `id` went down on an element that blocks touches (a veil, a panel) rather than on
// a button or the scene: whatever reads fingers on its own leaves it alone.
bool touch_blocked(const Scene& scene, int id);

}  // namespace engine
