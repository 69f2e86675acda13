// The solids of a model that can be seen through: shadows, water, glass, halos.
#pragma blend alpha
#pragma depth test
#pragma queue 2500
#define SKINNED
#include "Scenery"
