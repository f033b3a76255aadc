/*
 * Draws one frame of the scene with OpenGL ES and can read the finished picture back. `Draw`
 * gathers the meshes into draw items, has the still opaque ones merged into chunks, fills the
 * shadow map, and then paints opaque items, translucent items and particles, in that order, into a
 * multisampled framebuffer that it resolves into the default one. Buffers, programs, batches and
 * the shadow cache live in `Gl` from frame to frame, so the same GL context must be current from
 * construction to destruction. The passes share GL state: front faces are clockwise throughout,
 * and the blended passes rely on the depth the opaque one left.
 */
#include "Engine/Render/WorldRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include <GLES3/gl3.h>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "Engine/Render/Camera.h"
#include "Engine/Render/Frustum.h"
#include "Engine/Render/GpuMeshes.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/ShaderProgram.h"
#include "Engine/Render/ShadowMap.h"
#include "Engine/Render/StaticBatches.h"
#include "Engine/Render/SunLight.h"
#include "Engine/Scene/Lookup.h"

namespace {

constexpr int wantedSamples = 4;
constexpr float shadowSoftness = 0.07f;  // units across the blur at the edge of a shadow

// Colours are squared per vertex and the fragment shader takes the root at the end, so blending
// across a triangle and lighting happen in roughly linear light: 0.5 becomes 0.25 and, if unlit,
// comes out as 0.5 again. The normal offset is scaled by 0.5 where a face looks into the sun and
// by 1.5 where it grazes or turns away. `shadowPosition` needs no division by w, as the sun's
// projection is orthographic.
const char* litVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
uniform mat4 model;
uniform mat3 normalMatrix;
uniform mat4 viewProjection;
uniform mat4 shadowMatrix;
uniform vec4 tint;
uniform vec3 toSun;
uniform float normalOffset;
out vec3 worldNormal;
out vec4 linearColor;
out vec3 shadowPosition;
void main() {
    vec4 world = model * vec4(position, 1.0);
    vec3 n = normalize(normalMatrix * normal);
    worldNormal = n;
    vec4 c = color * tint;
    // Squaring is near enough to the true curve, and cheap.
    linearColor = vec4(c.rgb * c.rgb, c.a);
    // Pushing the lookup out along the normal, more where the sun grazes, keeps a surface from shadowing
    // itself without lifting shadows off their casters.
    float grazing = 1.0 - clamp(dot(n, toSun), 0.0, 1.0);
    shadowPosition = (shadowMatrix * vec4(world.xyz + n * normalOffset * (0.5 + grazing), 1.0)).xyz;
    gl_Position = viewProjection * world;
}
)";

// `flags.x` marks an unlit mesh, which leaves early, and `flags.y` one that receives shadows. A
// point outside the map counts as sunlit, so the map's border draws no edge on the floor. The
// wrapped sun reaches 0 at a facing of -0.4 and still gives about 0.29 at a facing of 0. The
// roll-off approaches 1 without reaching it: a value of 1.8 has 1 over the limit and becomes 0.8 +
// 1/6, about 0.97.
const char* litFragment = R"(
uniform highp sampler2DShadow shadowMap;
uniform vec3 toSun;
uniform vec3 sunColor;
uniform vec3 skyColor;
uniform vec3 groundColor;
uniform float shadowStrength;
uniform vec2 shadowBlur;
uniform vec2 flags;
in vec3 worldNormal;
in vec4 linearColor;
in vec3 shadowPosition;
out vec4 fragment;
// One ring of four, turned off the texel grid so that edges do not step. Each tap already blends four texels,
// and the blur is about a texel wide, so a second ring changed no pixel that one can see while it cost every
// drawn fragment as much as the rest of its shading: the software rasteriser runs both sides of a branch.
const vec2 taps[4] = vec2[](vec2(0.62, 0.26), vec2(-0.26, 0.62), vec2(-0.62, -0.26), vec2(0.26, -0.62));
float Sunlit() {
    if (any(lessThan(shadowPosition, vec3(0.0))) || any(greaterThan(shadowPosition, vec3(1.0)))) return 1.0;
    float sum = 0.0;
    for (int i = 0; i < 4; ++i) sum += texture(shadowMap, vec3(shadowPosition.xy + taps[i] * shadowBlur, shadowPosition.z));
    return sum / 4.0;
}
void main() {
    vec3 c = linearColor.rgb;
    if (flags.x > 0.5) {
        fragment = vec4(sqrt(c), linearColor.a);
        return;
    }
    vec3 n = normalize(worldNormal);
    float facing = dot(n, toSun);
    // Wrapping the sun a little round the sides keeps the chunky shapes soft.
    float sun = clamp((facing + 0.4) / 1.4, 0.0, 1.0);
    // Faces turned away are dark already; the map would only add a hard line there.
    if (flags.y > 0.5 && shadowStrength > 0.0 && facing > -0.05) {
        float shade = mix(1.0, Sunlit(), smoothstep(-0.05, 0.2, facing));
        sun *= 1.0 - shadowStrength * (1.0 - shade);
    }
    vec3 ambient = mix(groundColor, skyColor, n.y * 0.5 + 0.5);
    c *= ambient + sunColor * sun;
    // Above 0.8 light rolls off towards white instead of clipping, so bright walls keep their shading.
    vec3 over = max(c - 0.8, 0.0);
    c = min(c, 0.8) + over / (1.0 + over * 5.0);
    fragment = vec4(sqrt(c), linearColor.a);
}
)";

// Reads the position alone, from the same slot as the lit shader, so one vertex array serves both
// passes. `viewProjection` is the light's here.
const char* depthVertex = R"(
layout(location = 0) in vec3 position;
uniform mat4 model;
uniform mat4 viewProjection;
void main() { gl_Position = viewProjection * model * vec4(position, 1.0); }
)";

// Depth is written without any help from here, but a program in GLSL ES 3.00 does not link without
// a fragment shader.
const char* depthFragment = R"(
void main() {}
)";

// The positions arrive already turned to the camera and in world units; `corner` runs from -1 to 1
// and only tells the fragment shader where in the puff it is.
const char* particleVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 corner;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
out vec2 offset;
out vec4 tone;
void main() {
    offset = corner;
    tone = color;
    gl_Position = viewProjection * vec4(position, 1.0);
}
)";

// `r` is the squared distance from the middle, so the square is cut to a disc and fades to nothing
// at its rim: halfway out, r = 0.25 and the edge factor is 0.5625. The shade runs from 0.80 at the
// bottom to 1.04 at the top, hence the cap at 1. Colours are neither squared nor rooted, as no
// light is applied to them.
const char* particleFragment = R"(
in vec2 offset;
in vec4 tone;
out vec4 fragment;
void main() {
    float r = dot(offset, offset);
    if (r >= 1.0) discard;
    float edge = (1.0 - r) * (1.0 - r);
    // A little brighter on top, so that a puff reads as round.
    float shade = 0.92 + 0.12 * offset.y;
    fragment = vec4(min(tone.rgb * shade, vec3(1.0)), tone.a * edge);
}
)";

// Uploaded byte for byte; `Gl` describes these fields to GL as three, two and four floats, so a
// change here needs one there and in the particle shader.
struct ParticleVertex {
    Vec3 position;
    Vec2 corner;
    Color color;
};

// The same curve as the shaders use.
Vec3 Linear(Color color) { return Vec3(color.r, color.g, color.b) * Vec3(color.r, color.g, color.b); }

// One mesh to draw, moving or merged.
struct DrawItem {
    // Points into the mesh cache and is used until the end of the frame, while further meshes are
    // being fetched.
    const GpuMeshes::Buffers* buffers;
    Mat4 model;
    Color tint;
    Bounds bounds;  // in the world
    bool unlit;
    bool castsShadows;
    bool receivesShadows;
    bool still = false;  // a merged chunk, whose shadow the cache keeps
    float distance = 0;  // from the camera, for sorting
};

// The space that a caster within `bounds` can shadow: down the sun's rays from it to the floor. A caster
// whose reach the camera does not see is left out of the shadow map, for the driver sets up each of its
// triangles on the main thread whether or not its shadow falls anywhere in the picture.
Bounds ShadowReach(const Bounds& bounds, Vec3 toSun) {
    Bounds reach = bounds;
    // Goes along the rays until the top of the box is on the floor at y = 0: with a top at 2 and
    // `toSun.y` at 0.8 the factor is 2.5, which lowers it by exactly 2. The lower limit of 0.05
    // keeps a sun at the horizon from dividing by zero, and a box wholly below the floor is not
    // moved at all.
    const Vec3 down = -toSun * (std::max(bounds.max.y, 0.0f) / std::max(toSun.y, 0.05f));
    reach.Include(bounds.min + down);
    reach.Include(bounds.max + down);
    return reach;
}

}  // namespace

// The programs are members, so they are compiled and linked before the constructor's body looks up
// their uniforms.
struct WorldRenderer::Gl {
    ShaderProgram lit{litVertex, litFragment};
    ShaderProgram depth{depthVertex, depthFragment};
    ShaderProgram particles{particleVertex, particleFragment};
    GpuMeshes meshes;
    StaticBatches batches;
    ShadowMap shadow;
    Stats stats;

    // This and the two renderbuffers stay 0 until the first `FitScene`; deleting the name 0 does
    // nothing, so a renderer that never drew can still be destroyed.
    unsigned sceneFramebuffer = 0;
    unsigned colorBuffer = 0;
    unsigned depthBuffer = 0;
    Vec2 sceneSize{0};
    int samples = 1;
    unsigned colorFormat = 0;  // that of the default framebuffer, since a multisampled copy must match it
    unsigned particleArray = 0;
    unsigned particleBuffer = 0;

    // Uniform locations in `lit`. The constructor fills them by position, so the order here must
    // match its list; two swapped names would still compile.
    struct {
        int model, normalMatrix, viewProjection, shadowMatrix, tint, toSun, normalOffset, shadowMap, sunColor,
            skyColor, groundColor, shadowStrength, shadowBlur, flags;
    } at{};
    int depthModel = 0, depthViewProjection = 0, particleViewProjection = 0;

    Gl();
    ~Gl();
    void FitScene(Vec2 size);
    void DrawMesh(const DrawItem& item, bool forShadow);
};

WorldRenderer::Gl::Gl() {
    const auto find = [this](const char* name) { return lit.Uniform(name); };
    at = {find("model"),      find("normalMatrix"), find("viewProjection"), find("shadowMatrix"),
          find("tint"),       find("toSun"),        find("normalOffset"),   find("shadowMap"),
          find("sunColor"),   find("skyColor"),     find("groundColor"),    find("shadowStrength"),
          find("shadowBlur"), find("flags")};
    depthModel = depth.Uniform("model");
    depthViewProjection = depth.Uniform("viewProjection");
    particleViewProjection = particles.Uniform("viewProjection");

    int maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Takes what the driver offers up to the wanted number: 8 gives 4, and 2 gives 2.
    samples = std::clamp(maxSamples, 1, wantedSamples);
    GLint alphaBits = 0;
    // `GL_BACK` is valid only for the default framebuffer, so that one must be bound here. The
    // shadow map, built just before as a member, leaves it bound.
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE,
                                          &alphaBits);
    colorFormat = alphaBits > 0 ? GL_RGBA8 : GL_RGB8;

    glGenVertexArrays(1, &particleArray);
    glGenBuffers(1, &particleBuffer);
    // The vertex array remembers the layout and the buffer bound at each pointer call, so `Draw`
    // only binds the array and refills the same buffer.
    glBindVertexArray(particleArray);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer);
    // With a buffer bound, GL takes the pointer argument as a byte offset into it.
    const auto offset = [](size_t bytes) { return reinterpret_cast<const void*>(bytes); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex),
                          offset(offsetof(ParticleVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex),
                          offset(offsetof(ParticleVertex, corner)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex),
                          offset(offsetof(ParticleVertex, color)));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

WorldRenderer::Gl::~Gl() {
    glDeleteFramebuffers(1, &sceneFramebuffer);
    glDeleteRenderbuffers(1, &colorBuffer);
    glDeleteRenderbuffers(1, &depthBuffer);
    glDeleteVertexArrays(1, &particleArray);
    glDeleteBuffers(1, &particleBuffer);
}

// Gives the multisampled framebuffer the size of the screen. An unchanged size returns at once,
// which makes it cheap to call each frame. A new size replaces the storage under the same names
// and loses the contents, so the caller has to clear. The framebuffer is left bound only when
// something changed, so the caller binds it too.
void WorldRenderer::Gl::FitScene(Vec2 size) {
    if (size == sceneSize) return;
    sceneSize = size;
    if (!sceneFramebuffer) {
        glGenFramebuffers(1, &sceneFramebuffer);
        glGenRenderbuffers(1, &colorBuffer);
        glGenRenderbuffers(1, &depthBuffer);
    }
    const auto width = static_cast<GLsizei>(size.x);
    const auto height = static_cast<GLsizei>(size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, colorFormat, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    // Colour and depth need the same number of samples, or the framebuffer is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
}

// Sets the item's uniforms in whichever program is in use, so `depth` must be current for a shadow
// and `lit` otherwise. It expects clockwise front faces and leaves them so, after flipping them
// for a mirrored item.
void WorldRenderer::Gl::DrawMesh(const DrawItem& item, bool forShadow) {
    if (forShadow) {
        glUniformMatrix4fv(depthModel, 1, GL_FALSE, glm::value_ptr(item.model));
    } else {
        // The inverse transpose keeps normals upright on stretched shapes: scaled by 2 along X,
        // the slope (1, -1, 0) becomes (2, -1, 0), and its normal (1, 1, 0) becomes (0.5, 1, 0),
        // still at a right angle.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
        glUniformMatrix4fv(at.model, 1, GL_FALSE, glm::value_ptr(item.model));
        glUniformMatrix3fv(at.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glUniform4f(at.tint, item.tint.r, item.tint.g, item.tint.b, item.tint.a);
        glUniform2f(at.flags, item.unlit ? 1.0f : 0.0f, item.receivesShadows ? 1.0f : 0.0f);
    }
    // A mirrored object turns its triangles the other way round on the screen.
    const bool mirrored = glm::determinant(glm::mat3(item.model)) < 0;
    if (mirrored) glFrontFace(GL_CCW);
    glBindVertexArray(item.buffers->vertexArray);
    glDrawElements(GL_TRIANGLES, item.buffers->indexCount, GL_UNSIGNED_INT, nullptr);
    if (mirrored) glFrontFace(GL_CW);
    ++stats.drawCalls;
    (forShadow ? stats.shadowTriangles : stats.triangles) += item.buffers->indexCount / 3;
}

WorldRenderer::WorldRenderer() : gl(std::make_unique<Gl>()) {}

// Defined here because the pointer can only delete `Gl` where that type is complete.
WorldRenderer::~WorldRenderer() = default;

// Refers to the live counters, which the next `Draw` resets.
const WorldRenderer::Stats& WorldRenderer::LastFrame() const { return gl->stats; }

void WorldRenderer::Draw() {
    Gl& g = *gl;
    g.stats = {};
    // Comes before any buffers are fetched, as the draw items hold pointers to them from then on.
    g.meshes.Sweep();
    const Vec2 pixels = Screen::Current().Pixels();
    const auto width = static_cast<GLsizei>(pixels.x);
    const auto height = static_cast<GLsizei>(pixels.y);
    const Camera* camera = Camera::Main();
    if (!camera) {
        // Without a camera the screen turns black, and the counters stay at zero.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }

    // The sun and the sky.
    SunLight fallback;
    // The fallback is attached to no object that could give a direction, so its own is set beside
    // it. It lives as long as this call, and `sun` is never null.
    const SunLight* sun = &fallback;
    Vec3 toSun = Normalized(Vec3(-0.55f, 1, -0.6f));
    for (SunLight* found : FindAll<SunLight>()) {
        if (!found->IsEnabled()) continue;
        sun = found;
        // The light shines along its forward axis, while the shaders want the way back to it.
        toSun = -found->Owner().Forward();
        break;
    }

    // What there is to draw.
    std::vector<MeshRenderer*> still;
    std::vector<DrawItem> opaque;
    std::vector<DrawItem> translucent;
    for (Component* component : Lookup::OfType<MeshRenderer>()) {
        auto* renderer = static_cast<MeshRenderer*>(component);
        // Past this check each renderer has a mesh with triangles, which `StaticBatches::Update`
        // relies on too.
        if (!renderer->IsAlive() || !renderer->IsRunning() || !renderer->mesh ||
            renderer->mesh->indices.empty())
            continue;
        // A translucent mesh is kept apart even when static, since merging would take away its
        // place in the sorting by distance.
        if (renderer->isStatic && renderer->tint.a >= 1) {
            still.push_back(renderer);
            continue;
        }
        const Mat4& model = renderer->Owner().WorldMatrix();
        DrawItem item{&g.meshes.Get(renderer->mesh),
                      model,
                      renderer->tint,
                      renderer->mesh->bounds.Transformed(model),
                      renderer->unlit,
                      renderer->castsShadows && renderer->tint.a >= 1,
                      renderer->receivesShadows};
        (renderer->tint.a >= 1 ? opaque : translucent).push_back(item);
    }
    // Called even with an empty list, so that chunks whose renderers have gone disappear. It has
    // to come before the shadow fit, which compares the version.
    g.stats.chunksMerged = g.batches.Update(still);
    for (const StaticBatches::Chunk& chunk : g.batches.Chunks()) {
        // Chunk vertices are already in world space with their tints baked in, hence the identity
        // matrix and the plain colour.
        opaque.push_back({&g.meshes.Get(chunk.mesh), Mat4(1), Color{}, chunk.mesh->bounds, chunk.unlit,
                          chunk.castsShadows, chunk.receivesShadows, true});
        ++g.stats.staticChunks;
    }

    // The shadow map.
    const bool anyShadow = sun->shadowStrength > 0;
    // Fits even when the sun casts no shadow, because the texel size is 0 until the first fit and
    // the blur further down divides by it.
    const bool redrawStill = g.shadow.Fit(*camera, toSun, g.batches.Version());
    const Mat4& lightViewProjection = g.shadow.LightViewProjection();
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Clearing obeys the depth mask, so it has to be on before the shadow map is cleared.
    glDepthMask(GL_TRUE);
    if (anyShadow) {
        // Only the faces that look at the sun cast, as those behind them are hidden from it anyway; a single
        // quad casts when it faces the sun. The offsets keep surfaces from shadowing themselves.
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(GL_CW);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pushes depths away from the sun by 1.5 times the triangle's slope plus two of the
        // smallest depth steps, so steep faces are moved further.
        glPolygonOffset(1.5f, 2);
        g.depth.Use();
        glUniformMatrix4fv(g.depthViewProjection, 1, GL_FALSE, glm::value_ptr(lightViewProjection));
        const Frustum lightFrustum(lightViewProjection);
        if (redrawStill) {
            g.shadow.BeginStill();
            g.stats.stillShadows = 1;
            // Tested against the light's box alone and not the camera's view, because the cache
            // serves later frames in which the camera may see more.
            for (const DrawItem& item : opaque) {
                if (item.still && item.castsShadows && lightFrustum.Sees(item.bounds)) g.DrawMesh(item, true);
            }
        }
        // Needed even when nothing moves: the lit shader reads the map, not the cache, and the
        // copy wipes out last frame's moving casters.
        g.shadow.BeginMoving();
        const Frustum view(camera->ViewProjection());
        for (const DrawItem& item : opaque) {
            if (!item.still && item.castsShadows && lightFrustum.Sees(item.bounds) &&
                view.Sees(ShadowReach(item.bounds, toSun)))
                g.DrawMesh(item, true);
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
    } else {
        g.shadow.Clear();
    }

    // The picture.
    g.FitScene(pixels);
    // The shadow pass leaves its own framebuffer and viewport bound, so both are set again.
    glBindFramebuffer(GL_FRAMEBUFFER, g.sceneFramebuffer);
    glViewport(0, 0, width, height);
    const Color sky = camera->background;
    // A clear bypasses the shaders, so the background goes in as it is, without squaring.
    glClearColor(sky.r, sky.g, sky.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Repeated from the shadow pass, which is skipped under a sun without shadows.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);

    const Mat4 viewProjection = camera->ViewProjection();
    const Frustum view(viewProjection);
    const Vec3 eye = camera->Owner().Position();
    // From the depth range of the light to that of the map's texels.
    const Mat4 toTexture = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f));
    // The scale acts first: -1 becomes -0.5 and then 0, while 1 becomes 0.5 and then 1, for depth
    // as well as for both sides.
    const Mat4 shadowMatrix = toTexture * lightViewProjection;
    const Vec3 sunColor = Linear(sun->color) * sun->intensity;
    const Vec3 skyColor = Linear(sun->skyColor);
    const Vec3 groundColor = Linear(sun->groundColor);
    const float texel = g.shadow.Texel();
    // `texel * size` is the side of the square in units, so this is half the blur as a share of
    // the map. For a side of 20 units it is 0.035 / 20 = 0.00175, or about 1.8 texels.
    const float blur = shadowSoftness / 2 / (texel * ShadowMap::size);

    g.lit.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, g.shadow.Texture());
    glUniform1i(g.at.shadowMap, 0);
    glUniformMatrix4fv(g.at.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniformMatrix4fv(g.at.shadowMatrix, 1, GL_FALSE, glm::value_ptr(shadowMatrix));
    glUniform3fv(g.at.toSun, 1, glm::value_ptr(toSun));
    // Wide enough for the blur too, or the taps far out would meet the surface's own depth.
    glUniform1f(g.at.normalOffset, std::max(texel * 1.5f, shadowSoftness * 0.6f));
    glUniform3fv(g.at.sunColor, 1, glm::value_ptr(sunColor));
    glUniform3fv(g.at.skyColor, 1, glm::value_ptr(skyColor));
    glUniform3fv(g.at.groundColor, 1, glm::value_ptr(groundColor));
    // Above 1 the shader's sunlight would turn negative in full shadow; at 0 it skips the lookups
    // altogether.
    glUniform1f(g.at.shadowStrength, anyShadow ? std::min(sun->shadowStrength, 1.0f) : 0.0f);
    glUniform2f(g.at.shadowBlur, blur, blur);
    // Nearest first, so that what they hide costs no shading.
    for (DrawItem& item : opaque) item.distance = glm::distance(eye, item.bounds.Center());
    // The depth test settles what is seen, so ties may fall in either order here.
    std::sort(opaque.begin(), opaque.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.distance < b.distance; });
    for (const DrawItem& item : opaque) {
        if (view.Sees(item.bounds)) {
            g.DrawMesh(item, false);
        } else {
            ++g.stats.culled;
        }
    }

    // Translucent surfaces, farthest first, over what they let through.
    std::erase_if(translucent, [&](const DrawItem& item) {
        const bool seen = view.Sees(item.bounds);
        g.stats.culled += seen ? 0 : 1;
        return !seen;
    });
    for (DrawItem& item : translucent) item.distance = glm::distance(eye, item.bounds.Center());
    // Stable, since order shows when blending: items equally far away keep the order in which they
    // were gathered.
    std::stable_sort(translucent.begin(), translucent.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
    glEnable(GL_BLEND);
    // Alpha has its own source factor so that an opaque picture stays opaque: 0.5 over 1 gives 0.5
    // + 0.5 = 1, where the colour's factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The depth test stays on, so walls still hide what is behind them, but blended surfaces and
    // puffs do not cut holes into one another.
    glDepthMask(GL_FALSE);
    for (const DrawItem& item : translucent) g.DrawMesh(item, false);

    // Particles, as soft blobs that face the camera.
    struct Puff {
        Vec3 position;
        float size;
        Color color;
        float distance;
    };
    std::vector<Puff> puffs;
    for (ParticleEmitter* emitter : FindAll<ParticleEmitter>()) {
        // `emitting` is not asked, so the puffs of an emitter that has been turned off stay
        // visible until they die.
        if (!emitter->IsEnabled()) continue;
        for (const ParticleEmitter::Particle& particle : emitter->Particles()) {
            // A life is at least 0.05 seconds, so the division holds; `SizeAt` and `ColorAt` clamp
            // the share.
            const float share = particle.age / particle.life;
            const float size = emitter->SizeAt(share);
            Bounds bounds;
            // Half the size each way is enough although the square's corners reach further when
            // turned, because the shader discards all outside the disc.
            bounds.Include(particle.position - size / 2);
            bounds.Include(particle.position + size / 2);
            if (!view.Sees(bounds)) continue;
            puffs.push_back(
                {particle.position, size, emitter->ColorAt(share), glm::distance(eye, particle.position)});
        }
    }
    if (!puffs.empty()) {
        // Puffs of all emitters are sorted in one list, so that two overlapping clouds blend
        // correctly and share one draw call.
        std::stable_sort(puffs.begin(), puffs.end(),
                         [](const Puff& a, const Puff& b) { return a.distance > b.distance; });
        const Vec3 right = camera->Owner().Right();
        const Vec3 up = camera->Owner().Up();
        std::vector<ParticleVertex> vertices;
        // Two triangles for each puff, without indices.
        vertices.reserve(puffs.size() * 6);
        for (const Puff& puff : puffs) {
            const auto corner = [&](float x, float y) {
                vertices.push_back(
                    {puff.position + (right * x + up * y) * (puff.size / 2), Vec2(x, y), puff.color});
            };
            // Clockwise as seen from the camera.
            for (const Vec2 at :
                 {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, 1), Vec2(1, -1)}) {
                corner(at.x, at.y);
            }
        }
        g.particles.Use();
        glUniformMatrix4fv(g.particleViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
        glBindVertexArray(g.particleArray);
        glBindBuffer(GL_ARRAY_BUFFER, g.particleBuffer);
        // Replaces the whole storage each frame, so the driver need not wait for a draw that still
        // reads the old one.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(ParticleVertex)),
                     vertices.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        ++g.stats.drawCalls;
        g.stats.triangles += static_cast<int>(puffs.size()) * 2;
        g.stats.particles = static_cast<int>(puffs.size());
    }

    g.stats.meshBuffers = g.meshes.Count();

    // Into the default framebuffer, for the interface to draw over.
    glDepthMask(GL_TRUE);
    // These calls put back GL's own defaults, so that whoever draws next need not know what was
    // set here.
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindVertexArray(0);
    glUseProgram(0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, g.sceneFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Copying from a multisampled buffer also averages its samples, which GL ES allows only
    // between equal rectangles and matching formats. Depth is not copied.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
}

// Reads the default framebuffer, so the picture holds whatever was drawn over the scene since
// `Draw`.
Picture WorldRenderer::ReadPixels() {
    const Vec2 pixels = Screen::Current().Pixels();
    Picture picture{static_cast<int>(pixels.x), static_cast<int>(pixels.y), {}};
    // Widened before multiplying, so the byte counts are not worked out in `int`.
    const size_t rowBytes = static_cast<size_t>(picture.width) * 4;
    std::vector<uint8_t> upsideDown(rowBytes * picture.height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.data());
    picture.rgba.resize(upsideDown.size());
    for (int row = 0; row < picture.height; ++row) {
        // GL's first row is the lowest, the picture's the highest: of three rows, row 0 is taken
        // from row 2.
        std::copy_n(&upsideDown[(picture.height - 1 - row) * rowBytes], rowBytes,
                    &picture.rgba[row * rowBytes]);
    }
    // Drawing may leave any alpha behind in the framebuffer; the picture is made fully opaque.
    for (size_t alpha = 3; alpha < picture.rgba.size(); alpha += 4) picture.rgba[alpha] = 255;
    return picture;
}
