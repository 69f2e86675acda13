// Figures in a photo studio: lit a little above white, which a high-range target keeps.
#include "Include/Figure"

#ifndef VERTEX
uniform float _Exposure = 1.06;

void main() {
  vec4 color = Flashed();
  result = vec4(color.rgb * _Exposure * color.a, color.a);
}
#endif
