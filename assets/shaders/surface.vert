VARYING vec3 at;
VARYING vec3 place;
VARYING float light;

// The felt, the rim and the centre panel, under the same lamp as the tiles.
void MAIN() {
    place = VERTEX;
    at = (MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz;
    vec3 normal = normalize(mat3(MODEL_MATRIX) * NORMAL);
    float gleam = pow(max(dot(normal, vec3(-0.2, -0.56, 0.80)), 0.0), 10.0);
    light = 0.55 + 0.45 * dot(normal, vec3(-0.22, -0.40, 0.89)) + 0.45 * gleam;
    // What turns away from the user darkens into the shadow beside it, which leaves no jagged outline.
    light *= 0.2 + 0.8 * smoothstep(0.1, 0.75, dot(normal, normalize(vec3(0.0, -4.0, 7.0) - at)));
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
