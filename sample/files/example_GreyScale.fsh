// Shades of grey; `value` is the exposure, with 0.5 keeping the picture's own.
uniform sampler2D u_texture;
uniform float value;

varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord) * v_color;
    float grey = dot(texel.rgb, vec3(0.2126, 0.7152, 0.0722)) * 2.0 * value;
    gl_FragColor = vec4(vec3(min(grey, texel.a)), texel.a);
}
