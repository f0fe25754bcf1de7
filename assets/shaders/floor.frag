VARYING vec3 at;
VARYING vec3 place;
VARYING float light;

// Matting under the lamp, which the table shades and which fades into the dark of the room.
void MAIN() {
    float weave = abs(fract(at.y * 16.0) - 0.5) * (0.4 + abs(fract(at.x * 5.0) - 0.5));
    vec2 beyond = abs(at.xy - vec2(0.06, 0.0)) - edge;
    float open = 0.25 + 0.75 * smoothstep(0.0, 0.45, max(beyond.x, beyond.y));
    float lamp = 1.0 - smoothstep(3.0, 16.0, dot(at.xy, at.xy));
    FRAGCOLOR = vec4(mix(dark, lit * (0.9 + 0.4 * weave), open * lamp), 1.0);
}
