// How the parts of a card dim when it is locked.
uniform float _Brightness = 1;
uniform float _Grayscale = 0;

vec3 Dimmed(vec3 color) { return mix(color, vec3(dot(color, vec3(0.3, 0.55, 0.15))), _Grayscale) * _Brightness; }
