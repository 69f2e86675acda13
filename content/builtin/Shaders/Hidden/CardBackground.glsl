// A quad behind the hero, coloured by "_Gradient" from its rim (0) to its middle (1).
#pragma blend alpha
#pragma depth off
#pragma queue 2950
#include "Include/Flat"
#include "Include/Card"
uniform int _StencilRef = 2;
uniform int _StencilComp = 3;
uniform sampler2D _Gradient;

#ifndef VERTEX
void main() {
  vec4 color = tint * texture(_Gradient, vec2(1.0 - length(uv - vec2(0.5, 0.55)) * 1.6, 0.5));
  result = vec4(Dimmed(color.rgb), color.a);
}
#endif
