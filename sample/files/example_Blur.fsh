// A square blur of blurRadius pixels, with sampleNum samples to each side (at most 8).
uniform sampler2D u_texture;
uniform vec2 resolution;
uniform float blurRadius;
uniform float sampleNum;

varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    float samples = clamp(floor(sampleNum), 1.0, 8.0);
    vec2 stride = blurRadius / samples / max(resolution, 1.0);
    vec4 sum = vec4(0.0);
    for (float x = -8.0; x <= 8.0; x += 1.0)
        for (float y = -8.0; y <= 8.0; y += 1.0)
            if (abs(x) <= samples && abs(y) <= samples)
                sum += texture2D(u_texture, v_texCoord + vec2(x, y) * stride);
    gl_FragColor = sum / pow(2.0 * samples + 1.0, 2.0) * v_color;
}
