#pragma once
// Draws the 3D world: the sky gradient, then every visible Model of the scene as instanced
// primitives, lit by the sun, the ambient light and the nearest point lights, and fogged.
#include <string>
#include <vector>

#include "engine/look/camera_view.h"
#include "engine/look/model.h"
#include "engine/render/gl_program.h"
#include "engine/render/instanced_mesh.h"

namespace engine {

class DrawnPoses;
class Environment;
class Scene;

class SceneRenderer {
 public:
  SceneRenderer() = default;
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Builds shaders and meshes; needs a current context. False with the reason in `error`.
  bool init(std::string& error);

  struct Counts {
    int draw_calls = 0;
    int instances = 0;
  };
  // Draws `scene` through `view` at game time `clock`, fading poses by `dt`, with moving
  // bodies where `drawn` places them.
  Counts draw(Scene& scene, const CameraView& view, const DrawnPoses& drawn, float clock, float dt);

 private:
  static constexpr int kMeshes = 4;  // box, sphere, cylinder, cone
  void collect(Scene& scene, const CameraView& view, const DrawnPoses& drawn, float fog_end,
               float clock, float dt);
  void set_lights(Scene& scene, const CameraView& view, const DrawnPoses& drawn);
  int draw_sky(const CameraView& view, const Environment& env);

  GlProgram scene_program_, sky_program_;
  GLuint sky_vao_ = 0;
  InstancedMesh meshes_[kMeshes];
  std::vector<InstanceData> opaque_[kMeshes], transparent_[kMeshes];
  std::vector<PosedPart> posed_;
};

}  // namespace engine
