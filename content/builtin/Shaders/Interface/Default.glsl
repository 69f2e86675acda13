// A widget as it is.
#pragma blend alpha
#pragma depth off
#pragma cull off
#include "Interface/Common"

#ifndef VERTEX
void main() { Result = Widget(); }
#endif
