// A picture over the hero, inside the card's window.
#pragma blend alpha
#pragma depth off
#pragma queue 3050
#include "Hidden/CardFrame"
uniform int _StencilRef = 2;
uniform int _StencilComp = 3;
