/*
 * Builds the GLSL source of each mesh program by joining shared chunks, and hands a program its
 * uniforms before it draws. A vertex stage is LIGHT, VERTEX, then SKIN if it draws bodies, and a
 * short main of its own. LIGHT comes first because the later chunks call its Unit. Use sets the
 * uniforms of camera and light, but not bodies, firstTexel and texelsEach, which the skinned
 * programs also read.
 */
#include "engine/render/MeshShaders.h"

#include <fmt/format.h>

#include "engine/render/Lighting.h"

namespace Engine::MeshShaders {

namespace {

// The floor in Unit turns a zero vector into zero instead of dividing by zero. A surface that
// faces the sun gets 0.7 + 0.38 = 1.08 of sunlight, hence the min before it serves as a blend.
// Paint with alpha 1 comes out exactly as painted, whatever the light.
const std::string LIGHT = R"(
uniform mat4 worldToClip;
uniform vec3 eye, towardsSun, halfway, sun, sky, equator, ground;

vec3 Unit(vec3 v) { return v * inversesqrt(max(dot(v, v), 1e-12)); }

// Strongest where a surface turns away from the eye, and on its upper side.
float Rim(vec3 position, vec3 normal) {
    float edge = 1.0 - max(dot(normal, Unit(eye - position)), 0.0);
    return edge * edge * edge * clamp(0.55 + 0.6 * normal.y, 0.0, 1.0);
}

// The paint's alpha is its glow.
vec3 Shade(vec4 paint, vec3 normal, float rim) {
    float facing = dot(normal, towardsSun);
    float sunlight = 0.7 * smoothstep(0.05, 0.5, facing) + 0.38 * max(facing, 0.0);
    vec3 ambient = mix(equator, normal.y > 0.0 ? sky : ground, abs(normal.y));
    // Shadows deepen a colour instead of greying it.
    vec3 color = paint.rgb * mix(0.8 + 0.25 * paint.rgb, vec3(1.0), min(sunlight, 1.0));
    vec3 lit = color * (ambient + sun * sunlight) + (0.35 + 0.5 * paint.rgb) * sky * rim;
    return mix(lit, paint.rgb, paint.a);
}
)";

const std::string VERTEX = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 paint;
layout(location = 2) in vec4 normalAndGloss;
)";

// Only the constants go through fmt, as it would take the braces of the GLSL for its own. At a
// width of 512, texel 1000 lies at x 488, y 1; joint 2 starts at offset 4 + 3 * 2 = 10. A GLSL
// mat3x4 has three columns of four, so each texel, a row of the matrix, fills a column, and the
// vector stands on the left. No empty weight may come before a full one, or the loop drops the
// later joint.
const std::string SKIN = fmt::format("const int WIDTH = {}, LOOK_TEXELS = {};", BODY_TEXTURE_WIDTH, LOOK_TEXELS) + R"(
layout(location = 3) in vec4 joints;
layout(location = 4) in vec4 weights;
uniform highp sampler2D bodies;
uniform int firstTexel, texelsEach;

vec4 Texel(int offset) {
    uint index = uint(firstTexel + gl_InstanceID * texelsEach + offset);
    return texelFetch(bodies, ivec2(index % uint(WIDTH), index / uint(WIDTH)), 0);
}

// Most vertices have one joint, so the loop ends at the first empty weight.
void Skin(out vec3 place, out vec3 normal) {
    mat3x4 rows = mat3x4(0.0);
    for (vec4 j = joints, w = weights; w.x > 0.0; j = j.yzwx, w = vec4(w.yzw, 0.0)) {
        int at = LOOK_TEXELS + 3 * int(j.x);
        rows += mat3x4(Texel(at), Texel(at + 1), Texel(at + 2)) * w.x;
    }
    place = vec4(position, 1.0) * rows;
    normal = Unit(vec4(normalAndGloss.xyz, 0.0) * rows);
}
)";

const std::string GLOSSY_OUTPUTS = "out vec4 surfacePaint, surfaceNormal; out vec2 rimAndAlpha;";

// Interpolation shortens normals, so they are made unit again. More gloss gives a smaller
// highlight: its core rises between 0.9525 and about 0.979 at gloss 0.5, but between 0.98 and
// 0.991 at gloss 1. The pixel is multiplied by its alpha, so blending must expect premultiplied
// colour.
const std::string GLOSSY_PIXEL = LIGHT + R"(
in vec4 surfacePaint, surfaceNormal;
in vec2 rimAndAlpha;
out vec4 pixel;
void main() {
    vec3 normal = Unit(surfaceNormal.xyz);
    float gloss = surfaceNormal.w;
    float aim = dot(normal, halfway);
    float size = mix(0.075, 0.02, gloss);
    float highlight = smoothstep(1.0 - size, 1.0 - 0.45 * size, aim) + 0.3 * smoothstep(0.72, 1.0, aim);
    vec3 color = Shade(surfacePaint, normal, rimAndAlpha.x);
    pixel = vec4(mix(color, sky + sun, min(highlight * gloss, 1.0)), 1.0) * rimAndAlpha.y;
}
)";

const std::string FLAT_PIXEL = "in vec3 color; out vec4 pixel; void main() { pixel = vec4(color, 1.0); }";

}  // namespace

Gl::Program MattProps() {
    const char* main = R"(
out vec3 color;
void main() {
    vec3 normal = Unit(normalAndGloss.xyz);
    color = Shade(paint, normal, 0.3 * Rim(position, normal));
    gl_Position = worldToClip * vec4(position, 1.0);
})";
    return {LIGHT + VERTEX + main, FLAT_PIXEL};
}

Gl::Program GlossyProps() {
    const char* main = R"(
void main() {
    surfacePaint = paint;
    surfaceNormal = vec4(Unit(normalAndGloss.xyz), normalAndGloss.w);
    rimAndAlpha = vec2(0.3 * Rim(position, surfaceNormal.xyz), 1.0);
    gl_Position = worldToClip * vec4(position, 1.0);
})";
    return {LIGHT + VERTEX + GLOSSY_OUTPUTS + main, GLOSSY_PIXEL};
}

// The hit's alpha blends from the tinted paint at 0 to the plain hit colour at 1, which then glows
// by half. The tint's alpha never reaches the paint, where it would count as glow; it travels
// apart, as opacity.
Gl::Program Bodies() {
    const char* main = R"(
void main() {
    vec3 place, normal;
    Skin(place, normal);
    vec4 tint = Texel(0), hit = Texel(1);
    surfacePaint = mix(paint * vec4(tint.rgb, 1.0), vec4(hit.rgb, 0.5), hit.a);
    surfaceNormal = vec4(normal, normalAndGloss.w);
    rimAndAlpha = vec2(Rim(place, normal), tint.a);
    gl_Position = worldToClip * vec4(place, 1.0);
})";
    return {LIGHT + VERTEX + SKIN + GLOSSY_OUTPUTS + main, GLOSSY_PIXEL};
}

// The normal has unit length, so the outline's alpha is a thickness in world units.
Gl::Program Outlines() {
    const char* main = R"(
out vec3 color;
void main() {
    vec3 place, normal;
    Skin(place, normal);
    vec4 outline = Texel(2);
    color = outline.rgb;
    gl_Position = worldToClip * vec4(place + normal * outline.a, 1.0);
})";
    return {LIGHT + VERTEX + SKIN + main, FLAT_PIXEL};
}

Gl::Program Silhouettes() {
    const char* main = R"(
out vec4 color;
void main() {
    vec3 place, normal;
    Skin(place, normal);
    vec4 seeThrough = Texel(3);
    color = vec4(seeThrough.rgb * seeThrough.a, seeThrough.a);
    gl_Position = worldToClip * vec4(place, 1.0);
})";
    return {LIGHT + VERTEX + SKIN + main, "in vec4 color; out vec4 pixel; void main() { pixel = color; }"};
}

void Use(const Gl::Program& program, const View& view) {
    const Lighting& lighting = Lighting::Get();
    const Lighting::Gradient ambient = lighting.AmbientLight();
    const Vec3 towardsSun = Math::Normalized(lighting.TowardsSun);
    program.Use();
    program.Set("worldToClip", view.worldToClip);
    program.Set("eye", view.position);
    program.Set("towardsSun", towardsSun);
    // The view's forward stands in for the line from eye to surface, so one halfway vector serves
    // every pixel. Both directions must have unit length for it to lie midway.
    program.Set("halfway", Math::Normalized(towardsSun - view.forward));
    program.Set("sun", Vec3(lighting.SunColor.ToVec4()));
    program.Set("sky", ambient.sky);
    program.Set("equator", ambient.equator);
    program.Set("ground", ambient.ground);
}

}  // namespace Engine::MeshShaders
