/*
 * Paints the sky, then draws the parts of the scene's active models with one instanced call per
 * mesh and kind. draw runs the whole sequence: draw_sky, collect, the uniforms with set_lights,
 * the opaque lists and finally the transparent ones. collect poses each model, drops parts that
 * cannot show and sorts the rest into the per-mesh lists, which are members so that their storage
 * is reused from frame to frame. Uniforms go to the program in use, so each program is selected
 * before its values are set.
 */
#include "engine/render/scene_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/look/drawn_pose.h"
#include "engine/look/environment.h"
#include "engine/look/point_light.h"
#include "engine/render/shaders.h"

namespace engine {
namespace {

constexpr int kMaxLights = 4;

// The index has to match the order of the uploads in init. A capsule shares the sphere's mesh, so
// any lengthening must come from the part's transform.
int mesh_index(Shape s) {
  switch (s) {
    case Shape::Box:
      return 0;
    case Shape::Sphere:
    case Shape::Capsule:
      return 1;
    case Shape::Cylinder:
      return 2;
    case Shape::Cone:
      return 3;
  }
  return 0;
}

void set_color(GLint location, Color c) {
  glUniform3f(location, c.r, c.g, c.b);
}
void set_vec(GLint location, Vec3 v) {
  glUniform3f(location, v.x, v.y, v.z);
}

// False when a part of `transform` cannot show: outside the view, or beyond the fog's end
// where it would be drawn in the fog's own colour anyway.
bool may_show(const Mat4& transform, const CameraView& view, float fog_end) {
  // The unit meshes are centred on the origin, so the translation column is the part's centre in
  // the world.
  Vec3 centre{transform.at(0, 3), transform.at(1, 3), transform.at(2, 3)};
  float radius = 0;
  // The longest transformed axis sizes a bounding sphere. A box scaled to 2 by 1 by 1 gets 2 *
  // 0.87 = 1.74, more than its true half diagonal of about 1.22, so the test errs towards drawing.
  for (int c = 0; c < 3; ++c)
    radius = std::max(radius, length(transform.transform_direction(c == 0   ? Vec3::right()
                                                                   : c == 1 ? Vec3::up()
                                                                            : Vec3::forward())));
  radius *= 0.87f;  // half the diagonal of a unit cube, which holds every unit shape
  Vec3 d = centre - view.position;
  // Measured to the nearest point of the sphere, so a large part reaching back out of the fog is
  // kept.
  if (length(d) - radius > fog_end) return false;
  float depth = dot(d, view.forward);
  if (depth + radius < view.near_plane) return false;
  float x = dot(d, view.right), y = dot(d, view.up);
  // A side plane leans with the view angle, so the sphere's reach across it, measured along x, is
  // radius * sqrt(1 + tan^2). With a tangent of 1, depth 10 and radius 1, a part shows until |x|
  // exceeds 10 + 1.41.
  float side = std::sqrt(1 + view.tan_half_width * view.tan_half_width);
  float upright = std::sqrt(1 + view.tan_half_height * view.tan_half_height);
  return std::fabs(x) - depth * view.tan_half_width <= radius * side &&
         std::fabs(y) - depth * view.tan_half_height <= radius * upright;
}

// The fallback is static because a reference is returned; a local would be gone by the time draw
// reads it.
const Environment& environment_of(const Scene& scene) {
  static const Environment defaults;
  const Environment* env = Environment::find(scene);
  return env ? *env : defaults;
}

}  // namespace

SceneRenderer::~SceneRenderer() {
  if (sky_vao_) glDeleteVertexArrays(1, &sky_vao_);
}

bool SceneRenderer::init(std::string& error) {
  if (!scene_program_.build(shaders::kSceneVertex, shaders::kSceneFragment, error)) return false;
  if (!sky_program_.build(shaders::kSkyVertex, shaders::kSkyFragment, error)) return false;
  // The sky triangle has no vertex attributes, but a core profile still needs a vertex array bound
  // to draw.
  glGenVertexArrays(1, &sky_vao_);
  meshes_[0].upload(make_box_mesh());
  meshes_[1].upload(make_sphere_mesh(16, 10));
  meshes_[2].upload(make_cylinder_mesh(16));
  meshes_[3].upload(make_cone_mesh(16));
  return true;
}

void SceneRenderer::collect(Scene& scene, const CameraView& view, const DrawnPoses& drawn,
                            float fog_end, float clock, float dt) {
  for (int i = 0; i < kMeshes; ++i) {
    opaque_[i].clear();
    transparent_[i].clear();
  }
  for (Model* model : scene.all<Model>()) {
    const Entity& e = model->entity();
    if (!e.active_in_hierarchy()) continue;
    posed_.clear();
    // Posing comes before the visibility test, which needs the parts' transforms. It also means
    // that models out of view are still given dt for their fades.
    model->pose(clock, dt, posed_);
    if (posed_.empty()) continue;
    Mat4 world = drawn.world_matrix(e);
    for (const PosedPart& p : posed_) {
      // The part's own transform applies first, then the entity's drawn pose.
      Mat4 placed = world * p.transform;
      if (!may_show(placed, view, fog_end)) continue;
      int m = mesh_index(p.shape);
      // The threshold sits just under 1, so an alpha of 0.9995 still counts as opaque and writes
      // depth. The alpha is compared before make_instance clamps it.
      auto& list = p.color.a < 0.999f ? transparent_[m] : opaque_[m];
      list.push_back(make_instance(placed, p.color, p.glow));
    }
  }
}

// Expects scene_program_ to be in use. Lights are ranked by distance from the camera, not from the
// parts they light, so with seven lit ones the nearest four serve the whole frame.
void SceneRenderer::set_lights(Scene& scene, const CameraView& view, const DrawnPoses& drawn) {
  struct Near {
    float distance;
    const PointLight* light;
  };
  std::vector<Near> lights;
  for (PointLight* l : scene.all<PointLight>())
    if (l->entity().active_in_hierarchy() && l->intensity > 0 && l->range > 0)
      lights.push_back({length(drawn.position(l->entity()) - view.position), l});
  std::sort(lights.begin(), lights.end(),
            [](const Near& a, const Near& b) { return a.distance < b.distance; });
  int count = std::min(static_cast<int>(lights.size()), kMaxLights);
  // Zeroed because the full arrays are uploaded even when fewer lights are found.
  float positions[kMaxLights * 4] = {}, colors[kMaxLights * 3] = {};
  for (int i = 0; i < count; ++i) {
    const PointLight& l = *lights[i].light;
    Vec3 p = drawn.position(l.entity());
    positions[i * 4 + 0] = p.x, positions[i * 4 + 1] = p.y, positions[i * 4 + 2] = p.z;
    positions[i * 4 + 3] = l.range;
    colors[i * 3 + 0] = l.color.r * l.intensity;
    colors[i * 3 + 1] = l.color.g * l.intensity;
    colors[i * 3 + 2] = l.color.b * l.intensity;
  }
  glUniform1i(scene_program_.uniform("u_light_count"), count);
  glUniform4fv(scene_program_.uniform("u_light_position"), kMaxLights, positions);
  glUniform3fv(scene_program_.uniform("u_light_color"), kMaxLights, colors);
}

int SceneRenderer::draw_sky(const CameraView& view, const Environment& env) {
  sky_program_.use();
  set_vec(sky_program_.uniform("u_forward"), view.forward);
  // Scaling by the half-angle tangents makes forward + right the direction through the middle of
  // the view's right edge, and likewise forward + up for the top.
  set_vec(sky_program_.uniform("u_right"), view.right * view.tan_half_width);
  set_vec(sky_program_.uniform("u_up"), view.up * view.tan_half_height);
  set_color(sky_program_.uniform("u_top"), env.sky_top);
  set_color(sky_program_.uniform("u_horizon"), env.sky_horizon);
  set_color(sky_program_.uniform("u_ground"), env.ground);
  set_vec(sky_program_.uniform("u_to_sun"), normalize(-env.sun_direction));
  set_color(sky_program_.uniform("u_sun"), env.sun);
  glDisable(GL_DEPTH_TEST);
  // The sky leaves the cleared depth untouched, so everything drawn afterwards can cover it.
  glDepthMask(GL_FALSE);
  glBindVertexArray(sky_vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  return 1;
}

SceneRenderer::Counts SceneRenderer::draw(Scene& scene, const CameraView& view,
                                          const DrawnPoses& drawn, float clock, float dt) {
  const Environment& env = environment_of(scene);
  Counts counts;
  counts.draw_calls += draw_sky(view, env);

  collect(scene, view, drawn, env.fog_end, clock, dt);
  scene_program_.use();
  glUniformMatrix4fv(scene_program_.uniform("u_view_projection"), 1, GL_FALSE,
                     view.view_projection.m);
  set_vec(scene_program_.uniform("u_camera"), view.position);
  set_vec(scene_program_.uniform("u_to_sun"), normalize(-env.sun_direction));
  set_color(scene_program_.uniform("u_sun"), env.sun);
  set_color(scene_program_.uniform("u_ambient_sky"), env.ambient_sky);
  set_color(scene_program_.uniform("u_ambient_ground"), env.ambient_ground);
  set_color(scene_program_.uniform("u_fog"), env.fog);
  // Keeps the range from being empty or reversed: a start and end of 50 are sent as 50 and 50.01.
  glUniform2f(scene_program_.uniform("u_fog_range"), env.fog_start,
              std::max(env.fog_end, env.fog_start + 0.01f));
  set_lights(scene, view, drawn);

  // The Z flip of the view mirrors the screen, so outward faces wind clockwise there.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);
  // Each mesh adds at most one call here and one below, so with the sky the world costs no more
  // than nine.
  for (int i = 0; i < kMeshes; ++i) {
    counts.draw_calls += meshes_[i].draw(opaque_[i]);
    counts.instances += static_cast<int>(opaque_[i].size());
  }
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Depth is still tested, so solid parts hide transparent ones, but it is not written, so a
  // transparent part does not block another drawn after it.
  glDepthMask(GL_FALSE);
  for (int i = 0; i < kMeshes; ++i) {
    counts.draw_calls += meshes_[i].draw(transparent_[i]);
    counts.instances += static_cast<int>(transparent_[i].size());
  }
  // glClear obeys the depth mask; left off, it would keep the next frame's clear from resetting
  // the depth.
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  return counts;
}

}  // namespace engine
