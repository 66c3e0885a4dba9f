// One pass of a separable gaussian blur: the centre texel and radius - 1 texels on each side along `direction`.
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;

uniform vec2 pixelSize;
uniform vec2 direction;
uniform int radius;
uniform float weights[64];

void main() {
    vec2 step = pixelSize * direction;
    vec4 sum = texture2D(u_texture, v_texCoord) * weights[0];
    for (int i = 1; i < 64; i++) {
        if (i >= radius)
            break;
        vec2 offset = float(i) * step;
        sum += (texture2D(u_texture, v_texCoord + offset) + texture2D(u_texture, v_texCoord - offset)) * weights[i];
    }
    gl_FragColor = sum * v_color;
}
