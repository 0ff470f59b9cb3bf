// Light and fog are worked out for each vertex, which is exact for flat faces and leaves a software renderer
// next to nothing to do for each pixel. Variants: TEXTURED, SHADOWED (receives shadows) and DEPTH_ONLY.
#pragma once

namespace engine {

// The three rows of `model` take inputs 4 to 6, and multiplying from the left gives one dot
// product for each row. `sun` is 1 for a face towards the sun, 0.43 for one side-on and 0 for one
// turned away. An emission alpha of 0 makes the light plain white. Fog grows with depth: in a
// range of 120 to 600, a depth of 360 gives 0.5. ShadowLift looks the shadow up a little off the
// face, so that the face does not shade itself. Fog is passed on unclamped, because clamping at
// the corners would bend its course across a large face.
constexpr const char* MeshVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in mat3x4 model;   // rows of the transform
layout(location = 7) in vec4 tint;
layout(location = 8) in vec4 emission;  // alpha: 1 when lit
layout(location = 9) in vec4 rim;       // alpha: 1 when fogged
layout(location = 10) in vec3 surface;  // texture scale, glossiness

uniform mat4 worldToClip;
uniform mat4 worldToShadow;
uniform vec3 eye;
uniform vec3 towardsSun;
uniform vec3 sunlight;
uniform vec3 shade;
uniform vec3 fogColor;
uniform vec2 fogRange;

out vec4 vColor;
out vec4 vAdded;  // alpha: fog, not yet clamped
out vec2 vUv;
out vec3 vShadow;

const float RimStrength = 0.14;
const float ShadowLift = 0.2;

void main() {
  vec3 world = vec4(position, 1.0) * model;
  gl_Position = worldToClip * vec4(world, 1.0);
#ifndef DEPTH_ONLY
  // The cofactors keep normals upright on a stretched or mirrored model.
  vec3 x = model[0].xyz, y = model[1].xyz, z = model[2].xyz;
  vec3 facing = normalize(normal * mat3(cross(y, z), cross(z, x), cross(x, y))) * sign(dot(x, cross(y, z)));
  vec3 towardsEye = normalize(eye - world);

  float sun = clamp(dot(facing, towardsSun) * 0.62 + 0.43, 0.0, 1.0);
  vec3 light = mix(vec3(1.0), mix(shade, sunlight, sun), emission.a);
  float edge = 1.0 - abs(dot(facing, towardsEye));
  float glint = max(dot(facing, normalize(towardsSun + towardsEye)), 0.0);
  glint *= glint;

  vec4 base = color * tint;
  vec3 added = emission.rgb + rim.rgb * (edge * edge * RimStrength) + surface.z * (0.04 + 0.3 * glint * glint);
  float fog = rim.a * (gl_Position.w - fogRange.x) / (fogRange.y - fogRange.x);
#if defined(TEXTURED) || defined(SHADOWED)
  vColor = vec4(base.rgb * light, base.a);
  vAdded = vec4(added, fog);
  vUv = uv * surface.xy;
  vShadow = (worldToShadow * vec4(world + facing * ShadowLift, 1.0)).xyz * 0.5 + 0.5;
#else
  vColor = vec4(mix(min(base.rgb * light + added, 1.0), fogColor, clamp(fog, 0.0, 1.0)), 1.0) * base.a;
#endif
#endif
})";

// `reach` is 1 up to 0.4 from the centre of the shadow map, 0.5 at 0.45 and 0 at its edge. The
// shadow lookup gives 1 where light arrives, so its complement weighs the shadow colour. Added
// light and fog are scaled by the texel's alpha, so clear parts of a picture gain neither, and the
// whole is then scaled by the vertex alpha: the result is a premultiplied colour. With neither
// picture nor shadow, the vertex shader has already finished the colour.
constexpr const char* MeshFragmentShader = R"(
uniform sampler2D picture;
uniform highp sampler2DShadow shadowMap;
uniform vec3 shadowColor;
uniform vec3 fogColor;

in vec4 vColor;
in vec4 vAdded;
in vec2 vUv;
in vec3 vShadow;
out vec4 result;

void main() {
#if defined(TEXTURED) || defined(SHADOWED)
  vec4 texel = vec4(1.0);
#ifdef TEXTURED
  texel = texture(picture, vUv);
#endif
#ifdef SHADOWED
  // Shadows thin out towards the edge of the map instead of ending in a line.
  vec3 offCenter = abs(vShadow - 0.5);
  float reach = clamp(5.0 - 10.0 * max(offCenter.x, max(offCenter.y, offCenter.z)), 0.0, 1.0);
  texel.rgb *= mix(vec3(1.0), shadowColor, reach * (1.0 - texture(shadowMap, vShadow)));
#endif
  vec3 color = min(vColor.rgb * texel.rgb + vAdded.rgb * texel.a, 1.0);
  result = vec4(mix(color, fogColor * texel.a, clamp(vAdded.a, 0.0, 1.0)), texel.a) * vColor.a;
#elif !defined(DEPTH_ONLY)
  result = vColor;
#endif
})";

}  // namespace engine
