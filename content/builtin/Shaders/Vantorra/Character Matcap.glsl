#include "Include/Figure"

#ifndef VERTEX
void main() {
  vec4 color = Flashed();
  result = vec4(color.rgb * color.a, color.a);
}
#endif
