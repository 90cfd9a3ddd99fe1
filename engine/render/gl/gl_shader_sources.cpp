/*
 * Holds the GLSL text for lit surfaces, the depth-only pass, the sky and flat quads. The two lit
 * sources carry no #version line, so one must be put in front along with the defines, which have
 * to be the same for both stages or their in and out variables will not match. The lit vertex
 * stage passes fog as a fraction: start 50, end 150 and distance 100 give 0.5. Unlit surfaces keep
 * their base colour and get no sun or lamps. The sky is placed at depth 1, the far plane, so a
 * less-or-equal depth test leaves nearer things in front.
 */
#include "engine/render/gl/gl_shader_sources.h"

namespace engine::glsl {

// Lit surfaces. Per vertex: the sun (before its shadow), the ambient sky, the sun's
// highlight and fog, folded into two colours (one where no shadow falls), so that few values
// are interpolated (the cost that counts on a software renderer). Per pixel, in the variants
// that have them: the sun's shadow (SHADOWS), the surface picture (TEXTURE), the lamps
// (LAMPS: how many, 2 or 4) and the floor's reflection (REFLECT).
const char* const kLitVertex = R"(
in vec3 aPos;
in vec3 aNormal;
in vec2 aUv;
in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMat;
uniform mat4 uViewProj;
uniform mat4 uShadowVP;
uniform vec4 uColor;
uniform int uUnlit;
uniform float uSpecular;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPos;
uniform vec2 uFog;
out vec4 vLit;      // rgb: colour lit by the sky (and the sun where no shadow falls); a: fog
#ifdef SHADOWS
out vec4 vSun;      // rgb: what the sun adds where it is not shadowed; a: alpha
out vec3 vShadow;   // position in the shadow map, 0..1
#else
out float vAlpha;
#endif
#ifdef TEXTURE
out vec2 vUv;
#endif
#ifdef LAMPS
uniform vec4 uLampPos[LAMPS];  // xyz: position; w: 1 / reach
out vec3 vWorld;
out vec3 vNormal;
out vec4 vBase;  // a: metres inside the nearest lamp's reach (below 0: out of reach)
#endif
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vec3 n = normalize(uNormalMat * aNormal);
    vec4 base = uColor * aColor;
    float dist = length(uCameraPos - w.xyz);
    float fog = clamp((dist - uFog.x) / max(uFog.y - uFog.x, 1e-3), 0.0, 1.0);
    vec3 sky = base.rgb;
    vec3 sun = vec3(0.0);
    if (uUnlit != 1) {
        vec3 amb = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
        float ndl = max(dot(n, -uSunDir), 0.0);
        vec3 v = normalize(uCameraPos - w.xyz);
        vec3 h = normalize(v - uSunDir);
        vec3 spec = uSunColor * (uSpecular * pow(max(dot(n, h), 0.0), 24.0) * step(0.001, ndl));
        sky = base.rgb * amb;
        sun = base.rgb * uSunColor * ndl + spec;
    }
#ifdef SHADOWS
    vLit = vec4(sky, fog);
    vSun = vec4(sun, base.a);
    vShadow = (uShadowVP * w).xyz * 0.5 + 0.5;
#else
    vLit = vec4(sky + sun, fog);
    vAlpha = base.a;
#endif
#ifdef TEXTURE
    vUv = aUv;
#endif
#ifdef LAMPS
    vWorld = w.xyz;
    vNormal = n;
    float reach = -1e6;
    for (int i = 0; i < LAMPS; ++i)
        reach = max(reach, 1.0 / uLampPos[i].w - length(uLampPos[i].xyz - w.xyz));
    vBase = vec4(uUnlit == 1 ? vec3(0.0) : base.rgb, reach);
#endif
    gl_Position = uViewProj * w;
}
)";

// Order matters: sun and lamps are added first, the picture tints both, fog covers the result, and
// the reflection is mixed over the fogged colour. Points outside the shadow map count as sunlit;
// inside, a strength of 0.8 leaves a fully shadowed pixel 0.2 of the sun. For a lone lamp of reach
// 10 (w = 0.1), a point 5 away gets 0.5 squared = 0.25 before the cone; vBase.a is -2 at 12 away,
// still computed, and -4 at 14, skipped. The picture's alpha is not used. A uReflection of (0.2,
// 0.5) gives 0.45 halfway up.
const char* const kLitFragment = R"(
in vec4 vLit;
#ifdef SHADOWS
in vec4 vSun;
in vec3 vShadow;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
#else
in float vAlpha;
#endif
#ifdef TEXTURE
in vec2 vUv;
uniform sampler2D uMainTex;
uniform int uFlipV;
#endif
#ifdef LAMPS
in vec3 vWorld;
in vec3 vNormal;
in vec4 vBase;
uniform vec4 uLampPos[LAMPS];    // xyz: position; w: 1 / reach
uniform vec4 uLampDir[LAMPS];  // the cone's soft edge as a plane: dot(to the lamp, xyz) + w
uniform vec3 uLampColor[LAMPS];
#endif
out vec4 oColor;
#ifdef REFLECT
// The floor's reflection: a mirrored camera's picture of this frame, read where the pixel
// lies on the screen, mirrored left to right; its alpha is where it shows something.
uniform sampler2D uReflectionTex;
uniform vec4 uReflectionView;  // xy: the viewport's corner in pixels; zw: 1 / its size
uniform vec2 uReflection;      // strength at the viewport's bottom, and added up to its top
#endif
uniform vec3 uFogColor;

void main() {
    // A small constant bias (about 9 cm of the map's depth range); the depth pass adds the
    // part that grows with the caster's slope.
#ifdef SHADOWS
    float sh = 1.0;
    if (vShadow.z < 1.0 && all(greaterThan(vShadow.xy, vec2(0.0))) &&
        all(lessThan(vShadow.xy, vec2(1.0))))
        sh = mix(1.0, texture(uShadowMap, vec3(vShadow.xy, vShadow.z - 0.0003)), uShadowStrength);
    vec3 col = vLit.rgb + vSun.rgb * sh;
    float alpha = vSun.a;
#else
    vec3 col = vLit.rgb;
    float alpha = vAlpha;
#endif
#ifdef LAMPS
    // Pixels far from every lamp skip them (the reach is interpolated, so with a margin).
    if (vBase.a > -3.0) {
    vec3 n = normalize(vNormal);
    vec3 lamps = vec3(0.0);
    // A fixed count, unrolled: unused lamps have no reach and add nothing. No divisions or
    // branches per pixel: the backend hands over the reciprocals, and a lamp that is not a
    // spot has a cone that lets everything through.
    for (int i = 0; i < LAMPS; ++i) {
        vec3 toLamp = uLampPos[i].xyz - vWorld;
        float d2 = max(dot(toLamp, toLamp), 1e-8);
        float inv = inversesqrt(d2);
        vec3 l = toLamp * inv;
        float fall = clamp(1.0 - d2 * inv * uLampPos[i].w, 0.0, 1.0);
        fall *= fall;
        float cone = clamp(dot(l, uLampDir[i].xyz) + uLampDir[i].w, 0.0, 1.0);
        fall *= cone * cone * (3.0 - 2.0 * cone);
        lamps += uLampColor[i] * (max(dot(n, l), 0.0) * fall);
    }
    col += vBase.rgb * lamps;
    }
#endif
#ifdef TEXTURE
    col *= texture(uMainTex, uFlipV == 1 ? vec2(vUv.x, 1.0 - vUv.y) : vUv).rgb;
#endif
    col = mix(col, uFogColor, vLit.a);
#ifdef REFLECT
    vec2 s = (gl_FragCoord.xy - uReflectionView.xy) * uReflectionView.zw;
    vec4 mirrored = texture(uReflectionTex, vec2(1.0 - s.x, s.y));
    col = mix(col, mirrored.rgb, mirrored.a * (uReflection.x + uReflection.y * s.y));
#endif
    oColor = vec4(col, alpha);
}
)";

// Reads only the position, through one matrix that must already include the model's placement. For
// the lit pass to find matching depths, it has to equal that pass's uShadowVP times uModel.
const char* const kDepthVertex = R"(#version 330 core
in vec3 aPos;
uniform mat4 uMVP;
void main() { gl_Position = uMVP * vec4(aPos, 1.0); }
)";

// Nothing is output because the depth value is written without the shader's help; a colour buffer
// bound for this pass would get undefined values.
const char* const kDepthFragment = R"(#version 330 core
void main() {}
)";

// The sky: a strip across the screen whose colours the backend works out per row from
// the view's elevation, so that each pixel only reads its colour.
const char* const kSkyVertex = R"(#version 330 core
in vec3 aPos;
in vec4 aColor;
out vec3 vColor;
void main() {
    vColor = aColor.rgb;
    gl_Position = vec4(aPos.xy, 1.0, 1.0);
}
)";

// Alpha is fixed at 1 whatever the strip's colours carry, so in a picture read by the REFLECT
// variant the sky counts as something shown.
const char* const kSkyFragment = R"(#version 330 core
in vec3 vColor;
out vec4 oColor;
void main() { oColor = vec4(vColor, 1.0); }
)";

// Positions are in whatever space uMVP maps from, pixels or world units, so the same program can
// serve both. There is no flip switch as in the lit shader; a picture stored the other way up
// needs its v turned in the vertices.
const char* const kFlatVertex = R"(#version 330 core
in vec3 aPos;
in vec2 aUv;
in vec4 aColor;
uniform mat4 uMVP;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uMVP * vec4(aPos, 1.0);
}
)";

// Texture and vertex colour multiply in all four channels: a texel alpha of 0.5 with a colour
// alpha of 0.5 gives 0.25. The rgb is not multiplied by alpha here, which the blend function has
// to take into account. A quad of plain colour needs a white texture bound.
const char* const kFlatFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;
uniform sampler2D uTex;
void main() { oColor = texture(uTex, vUv) * vColor; }
)";

}  // namespace engine::glsl
