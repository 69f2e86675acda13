// Figures in a photo studio: lit a little above white, which a high-range target keeps.
#include "Vantorra/Character Matcap"
uniform float _Exposure = 1.06;
