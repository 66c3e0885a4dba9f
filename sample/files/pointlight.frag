// A diffuse point light over a normal map. The node's opacity is ignored: pages light pictures that are otherwise hidden.
uniform sampler2D u_texture;
uniform sampler2D u_normals;
uniform vec2 u_contentSize;
uniform vec3 u_lightPos;
uniform vec3 u_lightColor;
uniform vec3 u_ambientColor;
uniform float u_brightness;
uniform float u_cutoffRadius;
uniform float u_halfRadius;

varying vec2 v_texCoord;
varying vec2 v_nodePoint;

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    vec2 inPicture = fract(v_nodePoint / max(u_contentSize, 1.0));
    vec3 normal = normalize(texture2D(u_normals, vec2(inPicture.x, 1.0 - inPicture.y)).rgb * 2.0 - 1.0);

    vec3 toLight = u_lightPos - vec3(v_nodePoint, 0.0);
    float diffuse = max(dot(normal, normalize(toLight)), 0.0);

    // 1 under the light, 1/2 at the half radius, 0 at the cutoff.
    float reach = max(1.0 - length(toLight.xy) / u_cutoffRadius, 0.0);
    float falloff = pow(reach, log(0.5) / log(1.0 - u_halfRadius));

    vec3 light = u_ambientColor + u_lightColor * (diffuse * falloff * u_brightness);
    gl_FragColor = vec4(min(texel.rgb * light, texel.a), texel.a);
}
