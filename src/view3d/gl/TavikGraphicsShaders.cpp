// GLSL sources of the programs that draw the 3D view like the classic fixed-function pipeline.
#include "TavikGraphicsShaders.h"

// Lighting runs per vertex in view space, as the fixed-function pipeline does: two point lights with range
// and constant/linear/quadratic attenuation, a global ambient, the material's ambient, diffuse, specular and
// power, specular highlights towards the eye and renormalised normals. The matrices arrive in row-vector
// form; uploaded untransposed, GLSL sees their transposes, so "M * v" is the row-vector product "v · M".
// Clip depth runs from 0 to 1 as in the row-vector projection and is mapped to OpenGL's −w … w here.
// Placement and material come from uniforms (one placed mesh or primitive), from the vertices (triangles
// of many objects in one draw) or from the instance records (a run of placed meshes in one draw); a
// dropped screen winding travels to the fragment shader, which discards those faces. Each source has a
// program of its own (SOURCE), so that a vertex runs through only the code of its source; one more takes
// the source from a uniform.
namespace {
const char* const kSceneVertexShaderHead = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aTexCoord;
layout(location = 4) in vec4 aAmbient;
layout(location = 5) in vec4 aSpecular;
layout(location = 6) in vec2 aPowerCull;
)";

const char* const kSceneVertexShaderBody = R"(
#ifdef SOURCE
#define FROM(n) (SOURCE == n)
#else
uniform int uSource;            // 0 placed, 1 vertex colour, 2 vertex material, 3 instance records
#define FROM(n) (uSource == n)
#endif
uniform mat4 uWorldView;
uniform mat4 uProjection;
uniform mat3 uNormalMatrix;
uniform mat4 uView;             // instance records carry their own placement
uniform mat3 uViewNormal;
uniform bool uGrey;             // colours as their grey values
uniform bool uLighting;
uniform bool uSpecularEnable;
uniform bool uNormalizeNormals;
uniform vec4 uMatAmbient;
uniform vec4 uMatDiffuse;
uniform vec4 uMatSpecular;
uniform vec4 uMatEmissive;
uniform float uMatPower;
uniform vec3 uGlobalAmbient;
uniform bool uLightEnabled[2];
uniform vec3 uLightPosition[2]; // view space
uniform vec4 uLightDiffuse[2];
uniform vec4 uLightSpecular[2];
uniform vec4 uLightAmbient[2];
uniform float uLightRange[2];
uniform vec3 uLightAttenuation[2];

out vec4 vDiffuse;
out vec3 vSpecular;
out vec2 vTexCoord;
flat out float vCull;

vec4 Grey(vec4 c) {
    if (!uGrey) return c;
    float g = (c.r + c.g + c.b) / 3.0;
    return vec4(g, g, g, c.a);
}

void main() {
    vec4 viewPosition;
    vec3 N;
    vec4 ambientColor = uMatAmbient;
    vec4 diffuseColor = uMatDiffuse;
    vec4 specularColor = uMatSpecular;
    float power = uMatPower;
    vCull = 0.0;
    if (FROM(3)) {
        int b = gl_InstanceID * 10;
        vec4 p = vec4(aPosition, 1.0);
        vec3 w = vec3(dot(uInstance[b], p), dot(uInstance[b + 1], p), dot(uInstance[b + 2], p));
        viewPosition = uView * vec4(w, 1.0);
        vec3 n = vec3(dot(uInstance[b + 3].xyz, aNormal), dot(uInstance[b + 4].xyz, aNormal),
                      dot(uInstance[b + 5].xyz, aNormal));
        N = uViewNormal * n;
        ambientColor = uInstance[b + 6];
        diffuseColor = uInstance[b + 7];
        specularColor = uInstance[b + 8];
        power = uInstance[b + 9].x;
        vCull = uInstance[b + 9].y;
    } else {
        viewPosition = uWorldView * vec4(aPosition, 1.0);
        N = uNormalMatrix * aNormal;
        if (FROM(1) || FROM(2)) diffuseColor = aColor;
        if (FROM(2)) {
            ambientColor = aAmbient;
            specularColor = aSpecular;
            power = aPowerCull.x;
            vCull = aPowerCull.y;
        }
    }
    vec4 clip = uProjection * viewPosition;
    gl_Position = vec4(clip.x, clip.y, 2.0 * clip.z - clip.w, clip.w);
    vTexCoord = aTexCoord;
    if (!uLighting) {
        vDiffuse = (FROM(1) || FROM(2)) ? aColor : vec4(1.0);
        vSpecular = vec3(0.0);
        return;
    }
    ambientColor = Grey(ambientColor);
    diffuseColor = Grey(diffuseColor);
    specularColor = Grey(specularColor);
    vec3 P = viewPosition.xyz / viewPosition.w;
    if (uNormalizeNormals) {
        float len = length(N);
        N = len > 0.0 ? N / len : N;
    }
    vec3 ambient = uGlobalAmbient;
    vec3 diffuse = vec3(0.0);
    vec3 specular = vec3(0.0);
    for (int i = 0; i < 2; ++i) {
        if (!uLightEnabled[i]) continue;
        vec3 L = uLightPosition[i] - P;
        float d = length(L);
        if (d > uLightRange[i]) continue;
        L = d > 0.0 ? L / d : vec3(0.0, 0.0, -1.0);
        float denominator = uLightAttenuation[i].x + uLightAttenuation[i].y * d + uLightAttenuation[i].z * d * d;
        float attenuation = denominator > 0.0 ? 1.0 / denominator : 1.0;
        ambient += uLightAmbient[i].rgb * attenuation;
        float NdotL = dot(N, L);
        if (NdotL > 0.0) {
            diffuse += uLightDiffuse[i].rgb * NdotL * attenuation;
            // A light without specular colour (the eye light) adds nothing here; skip the costly power.
            if (uSpecularEnable && any(notEqual(uLightSpecular[i].rgb, vec3(0.0)))) {
                vec3 H = normalize(L + normalize(-P));
                float NdotH = max(dot(N, H), 0.0);
                specular += uLightSpecular[i].rgb * pow(max(NdotH, 1e-6), power) * attenuation;
            }
        }
    }
    vec3 color = uMatEmissive.rgb + ambientColor.rgb * ambient + diffuseColor.rgb * diffuse;
    vDiffuse = vec4(clamp(color, 0.0, 1.0), clamp(diffuseColor.a, 0.0, 1.0));
    vSpecular = clamp(specularColor.rgb * specular, 0.0, 1.0);
}
)";
} // namespace

std::string SceneVertexShader(int InstancesPerDraw, int Source) {
    const std::string source = Source >= 0 ? "#define SOURCE " + std::to_string(Source) + "\n" : "";
    return "#version 330 core\n" + source + kSceneVertexShaderHead + "layout(std140) uniform Instances { vec4 uInstance[" +
           std::to_string(InstancesPerDraw * 10) + "]; };\n" + kSceneVertexShaderBody;
}

// Texture stage 0: colour = texture × diffuse; alpha either from the diffuse colour alone (scene) or from
// texture × diffuse (text and sprites). Specular is added after texturing. The alpha test compares the
// 8-bit alpha with the reference, greater-or-equal passing.
namespace {
const char* const kSceneFragmentShaderBody = R"(
in vec4 vDiffuse;
in vec3 vSpecular;
in vec2 vTexCoord;
flat in float vCull;

uniform sampler2D uTexture;
uniform bool uHasTexture;
uniform bool uTextureAlpha;
uniform bool uAlphaTest;
uniform float uAlphaReference;

out vec4 fragColor;

void main() {
#ifdef DISCARDS
    // 1: clockwise faces on screen are dropped, 2: counter-clockwise ones (front faces run counter-clockwise).
    if ((vCull == 1.0 && !gl_FrontFacing) || (vCull == 2.0 && gl_FrontFacing)) discard;
#endif
    vec4 texel = uHasTexture ? texture(uTexture, vTexCoord) : vec4(1.0);
    vec3 rgb = texel.rgb * vDiffuse.rgb + vSpecular;
    float alpha = uTextureAlpha ? texel.a * vDiffuse.a : vDiffuse.a;
#ifdef DISCARDS
    if (uAlphaTest && floor(alpha * 255.0 + 0.5) < uAlphaReference) discard;
#endif
    fragColor = vec4(clamp(rgb, 0.0, 1.0), alpha);
}
)";
} // namespace

std::string SceneFragmentShader(bool Discards) {
    return std::string("#version 330 core\n") + (Discards ? "#define DISCARDS\n" : "") + kSceneFragmentShaderBody;
}
