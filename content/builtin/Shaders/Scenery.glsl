uniform vec4 _EnvGlobalTint = vec4(1);
uniform float _EnvLightStrength = 1;
// How much light reaches the shade by detours.
uniform float _GIStrength = 1;
#include "Include/Dim"

vec3 Tint() { return _EnvGlobalTint.rgb; }
vec2 Strengths() { return vec2(_EnvLightStrength * (2.0 - _GIStrength), 0.7); }

#include "Include/Toon"

#ifndef VERTEX
void main() {
  vec4 color = Shaded();
  result = vec4(Dimmed(color.rgb) * color.a, color.a);
}
#endif
