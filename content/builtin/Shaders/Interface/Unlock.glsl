// A cover that a ring of light opens from the middle. _Unlock: 0 whole, 1 gone.
#pragma blend alpha
#pragma depth off
#pragma cull off
#include "Interface/Common"
uniform float _Unlock = 0.0;
uniform vec4 _Light = vec4(1, 0.9, 0.55, 1);

#ifndef VERTEX
void main() {
  float left = length(Place - 0.5) + Noise(Place * 9.0) * 0.08 - mix(-0.1, 0.8, _Unlock);
  Result = Widget();
  Result.rgb = mix(_Light.rgb * Result.a, Result.rgb, smoothstep(0.02, 0.1, left));
  Result *= smoothstep(0.0, 0.015, left);
}
#endif
