#include "Engine/Render/ShadowMap.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "Engine/Render/Camera.h"
#include "Engine/Scene/Object.h"

namespace {

constexpr float shadowReach = 40;    // units from the camera beyond which nothing casts or takes shadows
constexpr float tallestCaster = 30;  // units above the shadowed area that still cast into it
// How much larger than the view the cached square is, as a share of the view's side. A wider one is drawn
// anew less often as the camera follows the player, but spreads each texel over more of the floor.
constexpr float cacheSlack = 0.15f;

// A depth texture and a framebuffer that draws into it.
void MakeDepthTarget(unsigned& texture, unsigned& framebuffer, bool forLookups) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, ShadowMap::size, ShadowMap::size);
    const GLint filter = forLookups ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (forLookups) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Bind(unsigned framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, ShadowMap::size, ShadowMap::size);
}

}  // namespace

ShadowMap::ShadowMap() {
    MakeDepthTarget(mapTexture, mapFramebuffer, true);
    MakeDepthTarget(cacheTexture, cacheFramebuffer, false);
}

ShadowMap::~ShadowMap() {
    glDeleteTextures(1, &mapTexture);
    glDeleteFramebuffers(1, &mapFramebuffer);
    glDeleteTextures(1, &cacheTexture);
    glDeleteFramebuffers(1, &cacheFramebuffer);
}

bool ShadowMap::Covers(const Square& needed) const {
    const Vec2 room = Vec2((square.side - needed.side) / 2) - glm::abs(needed.middle - square.middle);
    // A square far larger than the view would waste the map's texels.
    return room.x >= 0 && room.y >= 0 && needed.side * (1 + 2 * cacheSlack) >= square.side * 0.9f &&
           needed.nearest >= square.nearest && needed.farthest <= square.farthest;
}

bool ShadowMap::Fit(const Camera& camera, Vec3 toSun, unsigned stillVersion) {
    if (!cached || toSun != cachedToSun)
        lightView = glm::inverse(Compose(Vec3(0), LookRotation(-toSun), Vec3(1)));

    // Where the rays through the screen's corners meet the floor and the tops of the tallest furniture,
    // which both have to be covered, in the light's view.
    const Vec3 eye = camera.Owner().Position();
    const Mat4 unproject = glm::inverse(camera.ViewProjection());
    Vec3 low(1e30f);
    Vec3 high(-1e30f);
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        const Vec4 far = unproject * Vec4(corner, 1, 1);
        const Vec3 ray = Normalized(Vec3(far) / far.w - eye);
        for (const float height : {0.0f, 2.5f}) {
            float distance = shadowReach;
            if (ray.y < -1e-4f) distance = std::min(distance, (height - eye.y) / ray.y);
            const Vec3 seen = TransformPoint(lightView, eye + ray * std::max(distance, 0.0f));
            low = glm::min(low, seen);
            high = glm::max(high, seen);
        }
    }
    const Square needed{(Vec2(low) + Vec2(high)) * 0.5f, std::max(high.x - low.x, high.y - low.y) + 1,
                        low.z - tallestCaster, high.z + 1};
    const bool redraw = !cached || toSun != cachedToSun || stillVersion != cachedVersion || !Covers(needed);
    if (redraw) {
        cached = true;
        cachedToSun = toSun;
        cachedVersion = stillVersion;
        // A side in whole units and a middle on whole texels keep the shadows from shimmering.
        const float slack = std::ceil(needed.side * cacheSlack);
        square.side = std::ceil(needed.side) + 2 * slack;
        texel = square.side / size;
        square.middle = glm::floor(needed.middle / texel + 0.5f) * texel;
        square.nearest = needed.nearest - slack;
        square.farthest = needed.farthest + slack;
        const float half = square.side / 2;
        const Mat4 projection =
            glm::orthoLH_NO(square.middle.x - half, square.middle.x + half, square.middle.y - half,
                            square.middle.y + half, square.nearest, square.farthest);
        lightViewProjection = projection * lightView;
    }
    return redraw;
}

void ShadowMap::BeginStill() {
    Bind(cacheFramebuffer);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::BeginMoving() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, cacheFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, mapFramebuffer);
    glBlitFramebuffer(0, 0, size, size, 0, 0, size, size, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    Bind(mapFramebuffer);
}

void ShadowMap::Clear() {
    Bind(mapFramebuffer);
    glClear(GL_DEPTH_BUFFER_BIT);
    // The still casters were not drawn for this fit.
    cached = false;
}
