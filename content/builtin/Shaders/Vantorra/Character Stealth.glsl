#pragma blend alpha
#pragma depth nearest
#pragma queue 2900
#include "Include/Figure"
uniform float _Stealth = 0.5;

#ifndef VERTEX
void main() {
  vec4 color = Flashed();
  float alpha = color.a * (1.0 - _Stealth);
  result = vec4(mix(color.rgb, vec3(0.35, 0.3, 0.7), _Stealth * 0.5) * alpha, alpha);
}
#endif
