#pragma once

#include "Engine/Math/Vectors.h"

class Camera;

// The sun's depth map over the floor that the camera sees. Still casters are drawn into a cache that covers a
// somewhat larger square, and drawn anew only when the camera's view leaves that square, the sun turns or
// the still scene changes; each frame copies the cache into the map and adds the moving casters. Serves one
// GL context, which must be current whenever it is used.
class ShadowMap {
public:
    static constexpr int size = 1024;  // texels along each side

    ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;
    ~ShadowMap();

    // Fits the map to what `camera` sees, from the sun in direction `toSun`. `stillVersion` changes whenever
    // the still casters do. True when they have to be drawn anew: then bind `BeginStill`, draw them, and go
    // on with `BeginMoving` as in any other frame.
    bool Fit(const Camera& camera, Vec3 toSun, unsigned stillVersion);
    void BeginStill();
    // Copies the still casters' depth into the map and binds it, cleared of the moving casters of the last
    // frame, for this frame's.
    void BeginMoving();
    // Leaves the map empty, for a sun that casts no shadow, in place of drawing anything after `Fit`.
    void Clear();

    // From the world to the light's clip space.
    const Mat4& LightViewProjection() const { return lightViewProjection; }
    // World units across a texel.
    float Texel() const { return texel; }
    unsigned Texture() const { return mapTexture; }

private:
    struct Square {
        Vec2 middle{0};  // in the light's view
        float side = 0;
        float nearest = 0, farthest = 0;  // depths in the light's view
    };
    bool Covers(const Square& needed) const;

    unsigned mapTexture = 0, mapFramebuffer = 0;
    unsigned cacheTexture = 0, cacheFramebuffer = 0;
    bool cached = false;
    Vec3 cachedToSun{0};
    unsigned cachedVersion = 0;
    Mat4 lightView{1};
    Square square;
    Mat4 lightViewProjection{1};
    float texel = 0;
};
