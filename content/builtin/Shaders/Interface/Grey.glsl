// _Grey: 0 in colour, 1 locked.
#pragma blend alpha
#pragma depth off
#pragma cull off
#include "Interface/Common"
uniform float _Grey = 0.0;

#ifndef VERTEX
void main() {
  Result = Widget();
  Result.rgb = mix(Result.rgb, Greyed(Result.rgb), _Grey);
}
#endif
