VARYING vec3 at;
VARYING vec3 place;
VARYING float light;

void MAIN() {
    vec2 away = abs(at.xy);
    float ring = max(away.x, away.y);
    vec3 felt = mix(bright, dark, smoothstep(0.1, 4.2, dot(at.xy, at.xy)));

    vec3 seed = fract(floor(at.xyx * 260.0) * 0.1031);
    seed += dot(seed, seed.yzx + 33.33);
    float nap = fract((seed.x + seed.y) * seed.z);

    // A printed line between the ponds and the hands, and the shadows of the rim and of the centre panel.
    float line = 1.0 - smoothstep(0.002, 0.009, abs(ring - 1.17));
    float offPanel = length(max(abs(at.xy - vec2(0.012, -0.01)) - 0.37, 0.0));
    float rim = 0.4 * smoothstep(reach - 0.13, reach, ring) + 0.35 * smoothstep(reach - 0.02, reach, ring);
    float shadow = rim + 0.55 * (1.0 - smoothstep(0.05, 0.14, offPanel));
    FRAGCOLOR = vec4(felt * (0.975 + 0.05 * nap + 0.14 * line) * (1.0 - shadow), 1.0);
}
