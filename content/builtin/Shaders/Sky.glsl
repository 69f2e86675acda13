#pragma depth off
uniform mat4 _ScreenToRay;
uniform vec2 _Heights;
uniform vec4 _Sky;
uniform vec4 FogColor;
uniform mat4 ViewToClip;
#include "Include/Dim"

#ifdef VERTEX
layout(location = 0) in vec2 corner;
out vec3 ray;

void main() {
  gl_Position = vec4(corner, 0, 1);
  // A shifted picture moves its sky too.
  vec2 lens = ViewToClip[2].w == 0.0 ? vec2(0) : ViewToClip[2].xy / ViewToClip[2].w;
  ray = mat3(_ScreenToRay) * vec3(corner - lens, 1);
}
#else
in vec3 ray;
out vec4 result;

void main() {
  float height = ray.y * inversesqrt(dot(ray.xz, ray.xz) + 0.0001);
  result = vec4(Dimmed(mix(FogColor.rgb, _Sky.rgb, smoothstep(_Heights.x, _Heights.y, height))), 1);
}
#endif
