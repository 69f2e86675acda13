#pragma depth off
uniform sampler2D _MainTex;
uniform float _Distortion;
uniform float _Distance;
uniform float _AspectCorrectionX;
uniform float _Vignette;
uniform float _MidPoint;
uniform vec4 _VignetteColor;

#ifdef VERTEX
layout(location = 0) in vec2 corner;
out vec2 place;

void main() {
  gl_Position = vec4(corner, 0, 1);
  place = corner;
}
#else
in vec2 place;
out vec4 result;

void main() {
  float radius = length(place * vec2(_AspectCorrectionX, 0.5));
  vec2 bent = place * (1.0 + _Distortion * radius * radius * 0.4) * _Distance * 0.01;
  vec4 color = texture(_MainTex, bent * 0.5 + 0.5);
  float shade = smoothstep(0.0, 1.0, radius * 2.0 - _MidPoint + 0.5) * _Vignette * _VignetteColor.a;
  result = vec4(mix(color.rgb, _VignetteColor.rgb, shade), color.a);
}
#endif
