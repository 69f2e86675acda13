#include "Include/Figure"

#ifndef VERTEX
// Above 1 in a photo studio, whose high-range target keeps what is lit a little above white.
uniform float _Exposure = 1;

void main() {
  vec4 color = Flashed();
  result = vec4(color.rgb * _Exposure * color.a, color.a);
}
#endif
