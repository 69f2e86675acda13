// What lies on top of a card and may reach beyond its window: frame, stars, icon.
#pragma blend alpha
#pragma depth off
#pragma queue 3100
#include "Include/Flat"
#include "Include/Card"
uniform sampler2D _MainTex;

#ifndef VERTEX
void main() {
  vec4 color = tint * texture(_MainTex, uv);
  result = vec4(Dimmed(color.rgb), color.a);
}
#endif
