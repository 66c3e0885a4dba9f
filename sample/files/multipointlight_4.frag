// Diffuse point lights over a normal map, 4 of them. The ambient colour comes divided among them, once per light.
#define LIGHTS 4
uniform sampler2D u_texture;
uniform sampler2D u_normals;
uniform vec2 u_contentSize;
uniform vec3 u_lightPos[LIGHTS];
uniform vec3 u_lightColor[LIGHTS];
uniform vec3 u_ambientColor;
uniform float u_brightness[LIGHTS];
uniform float u_cutoffRadius[LIGHTS];
uniform float u_halfRadius[LIGHTS];

varying vec2 v_texCoord;
varying vec2 v_nodePoint;

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    vec2 inPicture = fract(v_nodePoint / max(u_contentSize, 1.0));
    vec3 normal = normalize(texture2D(u_normals, vec2(inPicture.x, 1.0 - inPicture.y)).rgb * 2.0 - 1.0);

    vec3 light = vec3(0.0);
    for (int i = 0; i < LIGHTS; ++i) {
        vec3 toLight = u_lightPos[i] - vec3(v_nodePoint, 0.0);
        float diffuse = max(dot(normal, normalize(toLight)), 0.0);
        // 1 under the light, 1/2 at the half radius, 0 at the cutoff.
        float reach = max(1.0 - length(toLight.xy) / u_cutoffRadius[i], 0.0);
        float falloff = pow(reach, log(0.5) / log(1.0 - u_halfRadius[i]));
        light += u_ambientColor + u_lightColor[i] * (diffuse * falloff * u_brightness[i]);
    }
    gl_FragColor = vec4(min(texel.rgb * light, texel.a), texel.a);
}
