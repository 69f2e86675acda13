// Lays a picture of a card, drawn before, back where it was taken, a texel to each pixel, over what lies beneath.
#pragma blend alpha
#pragma depth off
#pragma cull off
uniform vec4 TargetSize;
uniform vec4 _Area;  // the picture's corner and size in the target's pixels
uniform sampler2D _MainTex;

#ifdef VERTEX
layout(location = 0) in vec2 corner;
void main() {
  vec2 pixel = _Area.xy + (corner * 0.5 + 0.5) * _Area.zw;
  gl_Position = vec4(pixel / TargetSize.xy * 2.0 - 1.0, 0, 1);
}
#else
out vec4 result;
void main() { result = texelFetch(_MainTex, ivec2(gl_FragCoord.xy - _Area.xy), 0); }
#endif
