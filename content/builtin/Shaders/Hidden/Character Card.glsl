#pragma queue 3000
#include "Include/Card"
uniform int _StencilRef = 2;
uniform int _StencilComp = 0;

vec3 Tint() { return vec3(1); }
vec2 Strengths() { return vec2(1); }

#include "Include/Toon"

#ifndef VERTEX
void main() {
  vec4 color = Shaded();
  result = vec4(Dimmed(color.rgb) * color.a, color.a);
}
#endif
