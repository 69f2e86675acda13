// Marks the window of a card, outside which its background and hero are not drawn. It writes no colour, so it may
// as well run the code of the frame, and share its program.
#pragma blend hidden
#pragma depth off
#pragma queue 2900
#include "Hidden/CardFrame"
uniform int _StencilRef = 2;
uniform int _StencilComp = 8;
uniform int _StencilOp = 2;
