/*
 * Builds the matrices that take world points to the screen, and projects single points with them.
 * Both camera overloads only choose the pose, real or drawn, and pass it with the lens to the
 * overload that does the work. world_to_screen() needs the view_projection made there and the same
 * screen size.
 */
#include "engine/look/camera_view.h"

#include <cmath>
#include <numbers>

#include "engine/core/camera.h"
#include "engine/core/entity.h"
#include "engine/look/drawn_pose.h"

namespace engine {

CameraView make_camera_view(const Camera& camera, Vec2 screen) {
  const Entity& e = camera.entity();
  return make_camera_view(e.position(), e.rotation(), camera.fov_y_degrees, camera.near_plane,
                          camera.far_plane, screen);
}

CameraView make_camera_view(const Camera& camera, Vec2 screen, const DrawnPoses& drawn) {
  const Entity& e = camera.entity();
  return make_camera_view(drawn.position(e), drawn.rotation(e), camera.fov_y_degrees,
                          camera.near_plane, camera.far_plane, screen);
}

CameraView make_camera_view(Vec3 position, Quat rotation, float fov_y_degrees, float near_plane,
                            float far_plane, Vec2 screen) {
  CameraView v;
  v.position = position;
  v.right = rotation * Vec3::right();
  v.up = rotation * Vec3::up();
  v.forward = rotation * Vec3::forward();
  v.near_plane = near_plane;
  v.far_plane = far_plane;
  // The same half extents as Camera::screen_point_to_ray.
  const Vec2 half = Camera::half_extents(fov_y_degrees, screen);
  v.tan_half_width = half.x;
  v.tan_half_height = half.y;

  // Rows: camera right, camera up, and camera backward (the Z flip into OpenGL's eye space).
  Vec3 rows[3] = {v.right, v.up, -v.forward};
  // The last column makes each row give row · (world - position), so the camera itself lands on
  // the origin. The bottom row stays as Mat4's identity default.
  for (int r = 0; r < 3; ++r) {
    v.view.at(r, 0) = rows[r].x;
    v.view.at(r, 1) = rows[r].y;
    v.view.at(r, 2) = rows[r].z;
    v.view.at(r, 3) = -dot(rows[r], position);
  }

  Mat4& p = v.projection;
  // Mat4 starts as identity, and the 1 left at (3, 3) would spoil w.
  for (float& x : p.m) x = 0;
  p.at(0, 0) = 1.0f / v.tan_half_width;
  p.at(1, 1) = 1.0f / v.tan_half_height;
  // These two terms map the near plane to depth -1 and the far plane to 1. With near 1 and far 3
  // they are -2 and -3: eye z = -1 gives -1 / 1, and z = -3 gives 3 / 3.
  p.at(2, 2) = (far_plane + near_plane) / (near_plane - far_plane);
  p.at(2, 3) = 2.0f * far_plane * near_plane / (near_plane - far_plane);
  // Makes w the distance in front of the camera, since eye z is negative there.
  p.at(3, 2) = -1.0f;
  v.view_projection = v.projection * v.view;
  return v;
}

std::optional<Vec2> world_to_screen(const CameraView& view, Vec3 world, Vec2 screen) {
  const Mat4& m = view.view_projection;
  float x = m.at(0, 0) * world.x + m.at(0, 1) * world.y + m.at(0, 2) * world.z + m.at(0, 3);
  float y = m.at(1, 0) * world.x + m.at(1, 1) * world.y + m.at(1, 2) * world.z + m.at(1, 3);
  float w = m.at(3, 0) * world.x + m.at(3, 1) * world.y + m.at(3, 2) * world.z + m.at(3, 3);
  // Points in the camera's own plane are refused too, which also avoids dividing by zero. The near
  // and far planes and the screen edges cut nothing here.
  if (w <= 0) return std::nullopt;
  // y is flipped because clip space points up and the screen down: y / w = 1 lands on row 0.
  return Vec2{(x / w * 0.5f + 0.5f) * screen.x, (0.5f - y / w * 0.5f) * screen.y};
}

}  // namespace engine
