VARYING vec4 box;
VARYING vec4 shade;

// Spreads a square over the felt under each tile. A blinking tile glows there.
void MAIN() {
    mat4 tile = INSTANCE_MODEL_MATRIX;
    vec3 extent = 0.5 * (abs(tile[0].xyz) * size.x + abs(tile[1].xyz) * size.y + abs(tile[2].xyz) * size.z);
    float grounded = 1.0 - smoothstep(0.0, 0.8, tile[3].z - extent.z);
    float glow = INSTANCE_DATA.z;

    box = vec4(sign(VERTEX.xy) * (extent.xy + blur) * sign(extent.z), extent.xy);
    shade = mix(vec4(0.0, 0.02, 0.01, 0.5 * grounded), vec4(highlight, 1.0), glow);
    vec2 middle = tile[3].xy + vec2(0.16, -0.1) * extent.z * (1.0 - glow);
    POSITION = VIEWPROJECTION_MATRIX * vec4(middle + box.xy, 0.002, 1.0);
}
