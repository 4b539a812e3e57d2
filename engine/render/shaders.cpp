/*
 * Holds the shader bodies for three programs: scene parts, sky and UI quads. The outputs of each
 * vertex stage must match the inputs of its fragment stage by name and type. Attribute locations
 * and uniform names are shared with the C++ code that fills them, so a change on one side needs
 * the same change on the other.
 */
#include "engine/render/shaders.h"

namespace engine::shaders {

const char* const kDesktopHeader = "#version 330 core\n";
// GLSL ES gives floats no default precision in fragment shaders, so the ES header has to declare
// one.
const char* const kEsHeader = "#version 300 es\nprecision highp float;\n";
#ifdef ZR_GLES
const char* const kVersionHeader = kEsHeader;
#else
const char* const kVersionHeader = kDesktopHeader;
#endif

// The model matrix arrives as four columns per instance. Normals have a matrix of their own
// because uneven scaling would tilt them off the surface if they used the model matrix.
const char* const kSceneVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 i_model0;
layout(location = 3) in vec4 i_model1;
layout(location = 4) in vec4 i_model2;
layout(location = 5) in vec4 i_model3;
layout(location = 6) in vec4 i_color;
layout(location = 7) in vec4 i_normal0;  // w: glow
layout(location = 8) in vec4 i_normal1;
layout(location = 9) in vec4 i_normal2;
uniform mat4 u_view_projection;
uniform vec3 u_camera;
out vec3 v_normal;
out vec3 v_world;
out vec4 v_color;
out float v_glow;
void main() {
  vec4 world = mat4(i_model0, i_model1, i_model2, i_model3) * vec4(a_position, 1.0);
  v_normal = mat3(i_normal0.xyz, i_normal1.xyz, i_normal2.xyz) * a_normal;
  v_world = world.xyz;
  v_color = i_color;
  v_glow = i_normal0.w;
  gl_Position = u_view_projection * world;
}
)";

// A point light fades with the square of the remaining range: at distance 5 of range 10 it gives
// 0.25, and a face turned away still gets 0.35 of that. Glow moves a part from lit at 0 to its
// plain colour at 1, and anything above adds more of that colour. At full glow, fog covers at most
// 0.65.
const char* const kSceneFragment = R"(
in vec3 v_normal;
in vec3 v_world;
in vec4 v_color;
in float v_glow;
uniform vec3 u_camera;
uniform vec3 u_to_sun;
uniform vec3 u_sun;
uniform vec3 u_ambient_sky;
uniform vec3 u_ambient_ground;
uniform vec3 u_fog;
uniform vec2 u_fog_range;
uniform int u_light_count;
uniform vec4 u_light_position[4];  // w: range
uniform vec3 u_light_color[4];
layout(location = 0) out vec4 o_color;
void main() {
  vec3 n = normalize(v_normal);
  vec3 light = mix(u_ambient_ground, u_ambient_sky, n.y * 0.5 + 0.5);
  light += u_sun * max(dot(n, u_to_sun), 0.0);
  for (int i = 0; i < 4; ++i) {
    if (i >= u_light_count) break;
    vec3 to_light = u_light_position[i].xyz - v_world;
    float d = length(to_light);
    float fade = clamp(1.0 - d / u_light_position[i].w, 0.0, 1.0);
    light += u_light_color[i] * fade * fade * (0.35 + 0.65 * max(dot(n, to_light / max(d, 0.001)), 0.0));
  }
  vec3 base = v_color.rgb;
  vec3 c = mix(base * light, base, clamp(v_glow, 0.0, 1.0)) + base * max(v_glow - 1.0, 0.0);
  // Fog hides the far end of the road; what glows keeps a little of itself through it.
  float fog = smoothstep(u_fog_range.x, u_fog_range.y, distance(v_world, u_camera));
  fog *= 1.0 - 0.35 * clamp(v_glow, 0.0, 1.0);
  o_color = vec4(mix(c, u_fog, fog), v_color.a);
}
)";

// Vertex ids 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3), a triangle that contains
// the whole screen square, so no vertex buffer is needed.
const char* const kSkyVertex = R"(
out vec2 v_ndc;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  v_ndc = p;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Below the horizon the ground colour is complete once dir.y reaches -0.125. The sun is two powers
// of the same cosine: 600 makes a small disc, 16 a wide faint halo.
const char* const kSkyFragment = R"(
in vec2 v_ndc;
uniform vec3 u_forward;  // camera axes, right and up scaled by the half-extent tangents
uniform vec3 u_right;
uniform vec3 u_up;
uniform vec3 u_top;
uniform vec3 u_horizon;
uniform vec3 u_ground;
uniform vec3 u_to_sun;
uniform vec3 u_sun;
layout(location = 0) out vec4 o_color;
void main() {
  vec3 dir = normalize(u_forward + v_ndc.x * u_right + v_ndc.y * u_up);
  float e = dir.y;
  vec3 c = e >= 0.0 ? mix(u_horizon, u_top, pow(e, 0.55)) : mix(u_horizon, u_ground, clamp(-e * 8.0, 0.0, 1.0));
  float s = max(dot(dir, u_to_sun), 0.0);
  c += u_sun * (pow(s, 600.0) * 0.9 + pow(s, 16.0) * 0.12);
  o_color = vec4(c, 1.0);
}
)";

// Pixel (0, 0) maps to (-1, 1) and the bottom right corner to (1, -1), so y is flipped on the way
// to clip space.
const char* const kUiVertex = R"(
layout(location = 0) in vec2 a_position;  // pixels, origin top left
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_screen;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = vec4(a_position.x / u_screen.x * 2.0 - 1.0, 1.0 - a_position.y / u_screen.y * 2.0, 0.0, 1.0);
}
)";

// fwidth is the change of d across one pixel, so the soft edge stays about 1.4 pixels wide at any
// text size. Where d is constant, as in solid rectangles, the minimum keeps the two smoothstep
// edges apart.
const char* const kUiFragment = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_atlas;
layout(location = 0) out vec4 o_color;
void main() {
  // The atlas holds signed distances (0.5 on the edge); solid rectangles sample a texel of 1.
  float d = texture(u_atlas, v_uv).r;
  float w = max(fwidth(d) * 0.7, 0.0001);
  o_color = vec4(v_color.rgb, v_color.a * smoothstep(0.5 - w, 0.5 + w, d));
}
)";

}  // namespace engine::shaders
