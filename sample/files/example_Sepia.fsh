uniform sampler2D u_texture;

varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord) * v_color;
    float grey = dot(texel.rgb, vec3(0.2126, 0.7152, 0.0722));
    gl_FragColor = vec4(min(grey * vec3(1.2, 1.0, 0.8), texel.a), texel.a);
}
