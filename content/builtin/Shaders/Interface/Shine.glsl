// A band of light that sweeps over the widget every _Period seconds.
#pragma blend alpha
#pragma depth off
#pragma cull off
#include "Interface/Common"
uniform float _Period = 2.0;
uniform float _Strength = 0.55;
uniform float Time;

#ifndef VERTEX
void main() {
  float band = Place.x + (1.0 - Place.y) * 0.4 - (fract(Time / _Period) * 3.0 - 0.3);
  Result = Widget();
  Result.rgb = mix(Result.rgb, vec3(Result.a), smoothstep(0.2, 0.05, abs(band)) * _Strength);
}
#endif
