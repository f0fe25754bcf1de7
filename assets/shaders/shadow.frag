VARYING vec4 box;
VARYING vec4 shade;

void MAIN() {
    // Each edge fades around the tile's outline, so the shadows of tiles that touch add up to one.
    vec2 inside = 1.0 - smoothstep(box.zw - 0.6 * blur, box.zw + blur, abs(box.xy));
    FRAGCOLOR = vec4(shade.rgb, 1.0) * min(1.0, 1.3 * shade.a * inside.x * inside.y);
}
