// Unlit, for particles, beams, trails and glowing meshes. "_Gradient" colours it from its faint edge (0) to its
// core (1), and "_Shift" moves that lookup. "_Fade" takes it from whole (0) to gone (1). "_Timing" scrolls it along u.
#pragma blend alpha
#pragma depth test
#pragma cull off
#pragma queue 3000
#pragma prime _MainTex reduced
#pragma prime _Gradient smooth
uniform mat4 ObjectToClip;
uniform float Opacity;
uniform sampler2D _MainTex;
uniform vec4 _MainTexTiling = vec4(1, 1, 0, 0);
uniform sampler2D _Gradient;
uniform vec4 _Color = vec4(1);
uniform float _Fade = 0;
uniform float _Timing = 0;
uniform float _Shift = 0;
// From covering what is behind (0) to adding light to it (1).
uniform float _Glow = 0;
// How far the edges along v fade out.
uniform float _Softness = 0;

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 traits;
out vec4 tint;
out vec4 place;

void main() {
  gl_Position = ObjectToClip * vec4(position, 1);
  // An effect has no use for a solid's outline.
  tint = traits.y > 0.0 ? vec4(0) : color * _Color;
  place = vec4(uv * _MainTexTiling.xy + _MainTexTiling.zw - vec2(_Timing, 0), uv.y, max(traits.w, _Glow));
}
#else
in vec4 tint;
in vec4 place;
out vec4 result;

void main() {
  vec4 picture = texture(_MainTex, place.xy);
  if (_Softness > 0.0) picture *= smoothstep(0.0, _Softness, 1.0 - abs(place.z * 2.0 - 1.0));
  vec4 color = picture * texture(_Gradient, vec2(picture.a * tint.a + _Shift, 0.5));
  result = color * vec4(tint.rgb, 1.0 - place.w) * tint.a * (1.0 - clamp(_Fade, 0.0, 1.0)) * Opacity;
}
#endif
