// For flashes and signs, which neither a figure nor the ground may cut.
#pragma blend alpha
#pragma depth off
#pragma cull off
#pragma queue 3100
#include "Effect"
