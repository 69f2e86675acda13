// Two tones, an outline, lamps and fog, for meshes made of solids. The including shader defines, before it,
//   vec3 Tint()       a factor on every colour
//   vec2 Strengths()  of the shade and of the highlight
// and, after it, the fragment stage's main, which starts from Shaded(). The indices that draw a model's outlines have a
// program of their own, with OUTLINE defined: an outline takes no light, so it needs neither the normal nor its maths.
// With WEATHER defined, its vertex stage has
//   vec3 Blown(vec3 point)                    where the wind has moved a point of the mesh
//   vec3 Weathered(vec3 paint, vec3 normal)   the colour of a surface in the open
uniform mat4 ObjectToView;
uniform mat4 ViewToClip;
uniform mat4 Lamps;
uniform vec3 LightDirection;
uniform vec4 FogColor;
uniform vec2 FogRange;
uniform float Opacity;
uniform vec4 _Color = vec4(1);
uniform float _Outline = 1;
uniform int _Element = 0;

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 traits;  // joint, outline, element, glow
#ifdef WEATHER
// Each solid of the scenery is opaque and lets the light count alike all over, so those are the same at a triangle's
// three corners and need no interpolating over its pixels; and the fog's share grows with the distance in step.
vec4 base;
out vec3 tone;
flat out float alpha;
#ifndef OUTLINE
vec4 facing;
out vec3 turned;
flat out float lit;
#endif
float depth;
out float fogDistance;
#else
out vec4 base;
#ifndef OUTLINE
out vec4 facing;  // the normal, and how much the light counts
#endif
out float depth;
#endif

#ifdef SKINNED
uniform int IsSkinned;
uniform mat4 Joints[32];
#endif

vec3 ElementColor() {
  if (_Element == 1) return vec3(0.94, 0.32, 0.29);
  if (_Element == 2) return vec3(0.24, 0.61, 0.96);
  if (_Element == 3) return vec3(0.30, 0.78, 0.40);
  if (_Element == 4) return vec3(0.65, 0.40, 0.94);
  if (_Element == 5) return vec3(1.00, 0.77, 0.24);
  return vec3(0.62, 0.60, 0.70);
}

vec3 Lamp(vec3 seen, vec4 place, vec4 light) {
  float nearness = max(1.0 - length(place.xyz - seen) * place.w, 0.0);
  return light.rgb * nearness * nearness;
}

void main() {
  vec4 point = vec4(position + normal * (traits.y * 0.51 * _Outline), 1);
  vec3 away = normal;
#ifdef SKINNED
  if (IsSkinned != 0) {
    mat4 joint = Joints[int(traits.x * 255.0 + 0.5)];
    point = joint * point;
    away = mat3(joint) * away;
  }
#endif
#ifdef WEATHER
  point.xyz = Blown(point.xyz);
#endif
  vec4 seen = ObjectToView * point;
  gl_Position = ViewToClip * seen;

  float isOutline = step(0.001, traits.y);
  vec3 paint = color.rgb * mix(vec3(1), 2.0 * ElementColor(), traits.z) * _Color.rgb * mix(Tint(), vec3(1), traits.w);
#ifdef WEATHER
  paint = mix(Weathered(paint, away), paint, max(traits.w, isOutline));
#endif
  paint += (0.35 + 0.65 * paint) * (Lamp(seen.xyz, Lamps[0], Lamps[1]) + Lamp(seen.xyz, Lamps[2], Lamps[3]));
  base = vec4(mix(paint, paint * 0.2 + vec3(0.02, 0.01, 0.06), isOutline), color.a * _Color.a * Opacity);
#ifndef OUTLINE
  facing = vec4(normalize(mat3(ObjectToView) * away), (1.0 - traits.w) * (1.0 - isOutline));
#endif
  depth = seen.z;
#ifdef WEATHER
  tone = base.rgb;
  alpha = base.a;
#ifndef OUTLINE
  turned = facing.xyz;
  lit = facing.w;
#endif
  fogDistance = (depth - FogRange.x) * FogRange.y;
#endif
}
#else
#ifdef WEATHER
in vec3 tone;
flat in float alpha;
#ifndef OUTLINE
in vec3 turned;
flat in float lit;
#endif
in float fogDistance;
#else
in vec4 base;
#ifndef OUTLINE
in vec4 facing;
#endif
in float depth;
#endif
out vec4 result;

// Not yet multiplied by its alpha.
vec4 Shaded() {
#ifdef WEATHER
  vec4 base = vec4(tone, alpha);
#ifndef OUTLINE
  vec4 facing = vec4(turned, lit);
#endif
#endif
#ifdef OUTLINE
  // Where the light counts for nothing, shade, highlight and rim each come to a factor of exactly 1 or a term of 0.
  vec3 color = base.rgb;
#else
  vec3 normal = normalize(facing.xyz);
  float light = dot(normal, LightDirection);
  vec2 strengths = Strengths() * facing.w;
  float shade = clamp((0.17 - light) * 25.0, 0.0, 1.0);
  vec3 color = base.rgb * mix(vec3(1), vec3(0.62, 0.6, 0.8), shade * strengths.x);
  float highlight = clamp((light - 0.9) * 40.0, 0.0, 1.0) * 0.07;
  float rim = clamp((normal.z + 0.34) * 9.0, 0.0, 1.0) * clamp(-normal.x * 2.0, 0.0, 1.0) * (1.0 - shade) * 0.1;
  color += (highlight + rim) * strengths.y;
#endif
#ifdef PLAIN
  // Where the fog's density is 0.
  return vec4(color, base.a);
#else
#ifdef WEATHER
  float fog = clamp(fogDistance, 0.0, 1.0) * FogColor.a;
#else
  float fog = clamp((depth - FogRange.x) * FogRange.y, 0.0, 1.0) * FogColor.a;
#endif
  return vec4(mix(color, FogColor.rgb, fog), base.a);
#endif
}
#endif
