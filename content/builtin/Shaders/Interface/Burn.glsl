// Burns away from the bottom up. _Burn: 1 whole, 0.8 glowing at its lower edge, 0 gone.
// _Grey: 0 in colour, 1 locked.
#pragma blend alpha
#pragma depth off
#pragma cull off
#include "Interface/Common"
uniform float _Burn = 1.0;
uniform float _Grey = 0.0;
uniform vec4 _Ember = vec4(1, 0.72, 0.2, 1);
uniform float Time;

#ifndef VERTEX
void main() {
  float fuel = Place.y * 0.75 + Noise(Place * 7.0 - vec2(0, Time)) * 0.25;
  float left = fuel - mix(1.0, -0.1, _Burn);
  Result = Widget();
  Result.rgb = mix(Result.rgb, Greyed(Result.rgb), _Grey);
  Result.rgb = mix(_Ember.rgb * Result.a, Result.rgb, smoothstep(0.02, 0.1, left));
  Result *= smoothstep(0.0, 0.015, left);
}
#endif
