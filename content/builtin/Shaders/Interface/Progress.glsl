// Shows the widget from the left up to _Progress (0 to 1), with a bright front.
#pragma blend alpha
#pragma depth off
#pragma cull off
#include "Interface/Common"
uniform float _Progress = 0.0;

#ifndef VERTEX
void main() {
  float behind = _Progress - Place.x;
  Result = Widget();
  Result.rgb = mix(Result.rgb, vec3(Result.a), smoothstep(0.03, 0.0, behind) * 0.6 * step(_Progress, 0.999));
  Result *= step(0.0, behind);
}
#endif
