// Dusk falls on the scenery, from 0 to 1, so that figures and effects stand out.
uniform float _SceneryDim = 0;

vec3 Dimmed(vec3 color) { return color * mix(vec3(1), vec3(0.3, 0.27, 0.48), _SceneryDim); }
