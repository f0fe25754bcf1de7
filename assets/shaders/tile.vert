VARYING vec3 place;
VARYING vec3 tint;
VARYING vec2 light;
VARYING vec2 inkAt;

void MAIN() {
    vec3 normal = mat3(INSTANCE_MODEL_MATRIX) * NORMAL;
    float height = (INSTANCE_MODEL_MATRIX * vec4(VERTEX, 1.0)).z;
    // A lamp above the user's left shoulder; the sides darken towards the felt, and the bevels catch a gleam.
    float lamp = 0.60 + 0.46 * dot(normal, vec3(-0.22, -0.40, 0.89));
    float gleam = pow(max(dot(normal, vec3(-0.2, -0.66, 0.72)), 0.0), 12.0);
    light = vec2(lamp * mix(0.80, 1.0, smoothstep(0.0, 0.11, height)), 0.13 * gleam);

    place = VERTEX / size;
    tint = mix(INSTANCE_COLOR.rgb, highlight, INSTANCE_DATA.z);
    inkAt = INSTANCE_DATA.xy + cell * (0.5 + place.xy * vec2(1.07, -1.07));
    POSITION = INSTANCE_MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
