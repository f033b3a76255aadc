#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Rect.h"

// Which picture a vertex samples.
enum class UiTexture : uint8_t { Sprites, Glyphs };

// One corner of an interface triangle, ready for the graphics card.
struct UiVertex {
    Vec3 position{0};  // in the canvas's space: layout units for a screen canvas, the world for the other
    Vec2 uv{0};
    uint8_t color[4] = {255, 255, 255, 255};  // sRGB, straight alpha
    Vec4 clip{-1e9f, -1e9f, 1e9f, 1e9f};      // the part of the canvas's plane that may show it
    float texture = 0;                        // a `UiTexture`
};

// The triangles of one canvas. Elements add theirs in their own space, around the pivot; the mesh moves
// them into place, fades them by the opacity of the groups above, and clips them to the scroll views.
class UiMesh {
public:
    // Set by the canvas before each element.
    Mat4 transform{1};
    float alpha = 1;
    Rect clip{Vec2(-1e9f), Vec2(1e9f)};
    float pixelsPerUnit = 1;  // of the element's space on the screen, for text that stays crisp
    bool snap = false;        // puts glyphs on whole pixels, which only a flat screen canvas wants
    Vec2 pixelOrigin{0};      // the screen pixel under the element's pivot, for snapping

    // `uv` runs from the corner at `rect.min` to that at `rect.max`.
    void Quad(const Rect& rect, Vec2 uvMin, Vec2 uvMax, Color color, UiTexture texture = UiTexture::Sprites);
    void Triangle(const Vec2 (&corners)[3], const Vec2 (&uvs)[3], Color color,
                  UiTexture texture = UiTexture::Sprites);
    void Clear() { vertices.clear(); }

    std::vector<UiVertex> vertices;

private:
    UiVertex Vertex(Vec2 point, Vec2 uv, const uint8_t (&color)[4], UiTexture texture) const;
    void Pack(Color color, uint8_t (&packed)[4]) const;
};
