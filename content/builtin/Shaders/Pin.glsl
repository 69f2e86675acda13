// A map's pin. The pure red or green of "_BaseColor" becomes that of the palette; what glows keeps its own colour.
uniform vec4 _BaseColor = vec4(1);

vec3 Tint() { return mix(vec3(0.3, 0.32, 0.34), vec3(0.94, 0.8, 0.96), _BaseColor.rgb); }
vec2 Strengths() { return vec2(0.7, 2); }

#include "Include/Toon"

#ifndef VERTEX
void main() { result = Shaded(); }
#endif
