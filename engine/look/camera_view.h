#pragma once
// The camera's view and projection for drawing. The game's axes are left-handed (+X right, +Y up,
// +Z into the screen); OpenGL looks down -Z, so the view flips Z. The projection is the one
// Camera::screen_point_to_ray inverts, so a ray through a pixel hits what is drawn there.
#include <optional>

#include "engine/look/mat4.h"
#include "engine/math/vec.h"

namespace engine {

class Camera;
class DrawnPoses;

struct CameraView {
  Mat4 view;             // world to OpenGL eye space (right-handed, looking down -Z)
  Mat4 projection;       // eye space to clip space
  Mat4 view_projection;  // projection * view
  Vec3 position;
  Vec3 right, up, forward;  // world directions of the camera's axes
  float tan_half_width = 1, tan_half_height = 1;
  float near_plane = 0.1f, far_plane = 1000;
};

// The view of `camera` on a screen of `screen` pixels. A degenerate screen is treated as square.
CameraView make_camera_view(const Camera& camera, Vec2 screen);
// The same lens from where `drawn` places the camera (between physics steps, for the window).
CameraView make_camera_view(const Camera& camera, Vec2 screen, const DrawnPoses& drawn);
// The view from a pose and lens without a camera component (menus, tests).
CameraView make_camera_view(Vec3 position, Quat rotation, float fov_y_degrees, float near_plane,
                            float far_plane, Vec2 screen);

// Where `world` lands on a screen of `screen` pixels (origin top left), or nothing if it lies
// behind the camera.
std::optional<Vec2> world_to_screen(const CameraView& view, Vec3 world, Vec2 screen);

}  // namespace engine
