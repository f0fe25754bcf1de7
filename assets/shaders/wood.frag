VARYING vec3 at;
VARYING vec3 place;
VARYING float light;

// The grain runs along the piece.
void MAIN() {
    float across = place.y + place.z + 0.012 * sin(place.x * 2.3 + at.y) + 0.004 * sin(place.x * 7.1);
    float grain = 0.6 * sin(across * 150.0) + 0.4 * sin(across * 370.0 + place.x * 3.0);
    FRAGCOLOR = vec4(tone * (1.0 + figure * grain) * light, 1.0);
}
