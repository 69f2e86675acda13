// The toon shading of figures, under the scene's lighting for them.
#define SKINNED
uniform vec4 _GlobalTint = vec4(1);
uniform float _LightStrength = 1;
uniform float _MatcapStrength = 1;
// The scene's light as a ball shows it: a factor on the colour, by the way that a surface faces on the screen.
uniform sampler2D _MatLight;
uniform vec4 _Flash = vec4(0);
// Most figures are neither flashed nor under a light's picture, and stand nearer than the fog: where all three count
// for nothing they are drawn by the code with PLAIN defined, which leaves them out and so gives the same pixels for less.
#pragma plain _Flash
#pragma plain _MatLight
#pragma plain FogColor

vec3 Tint() { return _GlobalTint.rgb; }
vec2 Strengths() { return vec2(_LightStrength, _MatcapStrength); }

#include "Include/Toon"

#ifndef VERTEX
vec4 Flashed() {
  vec4 color = Shaded();
#ifdef PLAIN
  return color;
#else
#ifndef OUTLINE
  color.rgb *= mix(vec3(1), textureLod(_MatLight, facing.xy * 0.5 + 0.5, 0.0).rgb, facing.w);
#endif
  return vec4(mix(color.rgb, _Flash.rgb, _Flash.a), color.a);
#endif
}
#endif
