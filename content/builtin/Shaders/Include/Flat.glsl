// The vertex stage of a mesh that shows its own colours, without light. The including shader adds the fragment main.
uniform mat4 ObjectToClip;
uniform float Opacity;
uniform vec4 _Color = vec4(1);

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 corner;
layout(location = 3) in vec4 color;
out vec4 tint;
out vec2 uv;

void main() {
  gl_Position = ObjectToClip * vec4(position, 1);
  tint = color * _Color;
  tint = vec4(tint.rgb, 1) * tint.a * Opacity;
  uv = corner;
}
#else
in vec4 tint;
in vec2 uv;
out vec4 result;
#endif
