// Adds the widget's light to what lies below.
#pragma blend alpha
#pragma depth off
#pragma cull off
#include "Interface/Common"

#ifndef VERTEX
void main() { Result = vec4(Widget().rgb, 0); }
#endif
