// Lays a picture of a card, drawn before, back where it was taken, a texel to each pixel, over what lies beneath.
// The picture is read by its nearest texel at each pixel's centre, which is that pixel's texel: a software renderer
// reads so for about a third less than it fetches a texel by its index from the pixel's place.
#pragma blend alpha
#pragma depth off
#pragma cull off
uniform vec4 TargetSize;
uniform vec4 _Area;  // the picture's corner and size in the target's pixels
uniform sampler2D _MainTex;

#ifdef VERTEX
layout(location = 0) in vec2 corner;
out vec2 uv;
void main() {
  uv = corner * 0.5 + 0.5;
  vec2 pixel = _Area.xy + uv * _Area.zw;
  gl_Position = vec4(pixel / TargetSize.xy * 2.0 - 1.0, 0, 1);
}
#else
in vec2 uv;
out vec4 result;
void main() { result = texture(_MainTex, uv); }
#endif
