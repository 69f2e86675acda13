// Scenery under an open sky. A renderer or material says how much it takes of the scene's sun, wind and cover.
// Only what sways moves with the clock: the rest may be drawn once for as long as the camera stands still.
#pragma clock _Sway
#define WEATHER
uniform mat4 ObjectToWorld;
uniform float Time;
uniform vec4 _Sun = vec4(0, 1, 0, 0);
uniform mat4 _WindDirection;
uniform float _WindStrength = 0;
uniform vec4 _VecDirection = vec4(0, 1, 0, 0);
uniform float _Multiply = 0;
uniform float _Additive = 0;
// Added to what faces the sun, by its alpha.
uniform vec4 _Sunlight = vec4(0);
// Snow or sand, by its alpha.
uniform vec4 _Cover = vec4(0);
// How far the wind bends the tops, and the phase of that.
uniform float _Sway = 0;
uniform float _Offset = 0;

#ifdef VERTEX
vec3 Blown(vec3 point) {
  vec3 downwind = _WindDirection[2].xyz * mat3(ObjectToWorld);
  float gust = sin(Time * 1.7 + _Offset - dot(point, downwind) * 0.45);
  float height = max(point.y, 0.0);
  return point + downwind * (gust * _Sway * _WindStrength * height / (height + 1.0));
}

vec3 Weathered(vec3 paint, vec3 normal) {
  vec3 outward = normalize(mat3(ObjectToWorld) * normal);
  float cover = clamp((dot(outward, _VecDirection.xyz) - 1.0 + _Additive) * 8.0, 0.0, 1.0) * _Multiply;
  float sun = max(dot(outward, normalize(_Sun.xyz)), 0.0);
  return mix(paint, _Cover.rgb, cover * _Cover.a) + _Sunlight.rgb * (_Sunlight.a * sun * sun);
}
#endif

#include "Scenery"
