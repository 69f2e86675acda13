// A widget of plain colour, as "Interface/Default" draws it over white, without reading a texture.
#pragma blend alpha
#pragma depth off
#pragma cull off
#include "Interface/Common"

#ifndef VERTEX
void main() { Result = vec4(Tint.rgb, 1.0) * Tint.a; }
#endif
