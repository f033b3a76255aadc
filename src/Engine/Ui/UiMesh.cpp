/*
 * Turns quads and triangles from an element's own space into separate vertices, three to a
 * triangle, with no index list. Transform, opacity and clip are read as a shape is added, so they
 * must be set before it, and later changes leave the earlier vertices alone.
 */
#include "Engine/Ui/UiMesh.h"

#include <cmath>

// Opacity scales the alpha alone, as the colour is straight: alpha 0.5 under opacity 0.5 gives
// 63.75, stored as 64.
void UiMesh::Pack(Color color, uint8_t (&packed)[4]) const {
    const float parts[4] = {color.r, color.g, color.b, color.a * alpha};
    for (int i = 0; i < 4; ++i) packed[i] = static_cast<uint8_t>(std::lround(Clamp01(parts[i]) * 255));
}

UiVertex UiMesh::Vertex(Vec2 point, Vec2 uv, const uint8_t (&color)[4], UiTexture texture) const {
    UiVertex vertex;
    vertex.position = TransformPoint(transform, Vec3(point, 0));
    vertex.uv = uv;
    for (int i = 0; i < 4; ++i) vertex.color[i] = color[i];
    vertex.clip = {clip.min, clip.max};
    vertex.texture = static_cast<float>(texture);
    return vertex;
}

void UiMesh::Quad(const Rect& rect, Vec2 uvMin, Vec2 uvMax, Color color, UiTexture texture) {
    if (rect.IsEmpty()) return;
    uint8_t packed[4];
    Pack(color, packed);
    // Alpha that rounds to 0 cannot be seen, so it costs no vertices.
    if (packed[3] == 0) return;
    const UiVertex a = Vertex(rect.min, uvMin, packed, texture);
    const UiVertex b = Vertex({rect.max.x, rect.min.y}, {uvMax.x, uvMin.y}, packed, texture);
    const UiVertex c = Vertex(rect.max, uvMax, packed, texture);
    const UiVertex d = Vertex({rect.min.x, rect.max.y}, {uvMin.x, uvMax.y}, packed, texture);
    // Two triangles that share the diagonal from a to c.
    vertices.insert(vertices.end(), {a, b, c, a, c, d});
}

void UiMesh::Triangle(const Vec2 (&corners)[3], const Vec2 (&uvs)[3], Color color, UiTexture texture) {
    uint8_t packed[4];
    Pack(color, packed);
    if (packed[3] == 0) return;
    for (int i = 0; i < 3; ++i) vertices.push_back(Vertex(corners[i], uvs[i], packed, texture));
}
