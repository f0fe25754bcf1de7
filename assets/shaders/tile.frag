VARYING vec3 place;
VARYING vec3 tint;
VARYING vec2 light;
VARYING vec2 inkAt;

void MAIN() {
    vec3 body = mix(back, face, smoothstep(-0.19, -0.15, place.z)) * tint;
    float onFace = step(0.4, place.z) * step(max(abs(place.x), abs(place.y)), 0.465);
    vec4 ink = texture(faces, inkAt, -0.6) * onFace;
    FRAGCOLOR = vec4((body * (1.0 - ink.a) + ink.rgb) * light.x + light.y, 1.0);
}
