// Marks the window of a card, outside which its background and hero are not drawn.
#pragma blend hidden
#pragma depth off
#pragma queue 2900
#include "Include/Flat"
uniform int _StencilRef = 2;
uniform int _StencilComp = 8;
uniform int _StencilOp = 2;

#ifndef VERTEX
void main() { result = tint; }
#endif
