// What all interface shaders share. The one that includes this writes Result in its main().
uniform vec2 CanvasSize;
uniform sampler2D _MainTex;
uniform vec4 _Ink = vec4(0, 0, 0, 1);

#ifdef VERTEX
layout(location = 0) in vec2 InPosition;
layout(location = 1) in vec2 InUv;
layout(location = 2) in vec2 InPlace;
layout(location = 3) in vec4 InTint;
layout(location = 4) in float InShading;
out vec2 Uv;
out vec2 Place;
flat out float Shading;
out vec4 Tint;

void main() {
  Uv = InUv;
  Place = InPlace;
  Shading = InShading;
  Tint = InTint;
  gl_Position = vec4(2.0 * InPosition / CanvasSize, 0, 1);
}
#else
in vec2 Uv;
in vec2 Place;
flat in float Shading;
in vec4 Tint;
out vec4 Result;

// The widget's own colour, multiplied by its alpha. In a shaded sprite black is ink and mid grey is the tint.
vec4 Widget() {
  vec4 texel = texture(_MainTex, Uv);
  vec3 light = max(2.0 * texel.rgb - texel.a, 0.0);
  vec3 dark = max(texel.a - 2.0 * texel.rgb, 0.0);
  vec3 shaded = light + dark * _Ink.rgb + (texel.a - light - dark) * Tint.rgb;
  return vec4(mix(texel.rgb * Tint.rgb, shaded, Shading), texel.a) * Tint.a;
}

vec3 Greyed(vec3 color) { return dot(color, vec3(0.3, 0.59, 0.11)) * vec3(0.66, 0.64, 0.78); }

float Hash(vec2 cell) { return fract(sin(dot(cell, vec2(127.1, 311.7))) * 43758.5453); }

float Noise(vec2 point) {
  vec2 cell = floor(point);
  vec2 t = smoothstep(0.0, 1.0, fract(point));
  return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), t.x), mix(Hash(cell + vec2(0, 1)), Hash(cell + 1.0), t.x), t.y);
}
#endif
