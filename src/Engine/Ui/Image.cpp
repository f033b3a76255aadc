/*
 * Turns an image's settings into quads and triangles for a `UiMesh`. `Build` finds the sprite,
 * then picks one of three routes: a single stretched quad, nine quads that keep the border, or a
 * partial fill. `BarPart` cuts the rectangle for straight fills and serves both the sliced and the
 * plain bar, so both cover the same area at the same amount. Without a sprite name, the white spot
 * of the glyph picture stands in for a texture.
 */
#include "Engine/Ui/Image.h"

#include <algorithm>
#include <cmath>

#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/Glyphs.h"
#include "Engine/Ui/SpriteAtlas.h"
#include "Engine/Ui/UiMesh.h"

namespace {

// The point of a rectangle's edge that lies at that angle from its centre, in radians anticlockwise from +X.
Vec2 EdgePoint(const Rect& rect, float angle) {
    const Vec2 direction(std::cos(angle), std::sin(angle));
    const Vec2 half = rect.Size() * 0.5f;
    // The ray leaves through whichever side it meets first. For a 100 by 40 rectangle at 45
    // degrees the sides are 70.7 and 28.3 away, so the point is (20, 20) from the centre. The
    // large fallback rules out a side that the ray runs along.
    const float reach = std::min(std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e9f,
                                 std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e9f);
    return rect.Center() + direction * reach;
}

}  // namespace

Image::Image(const Options& options)
    : sprite(options.sprite),
      type(options.type),
      preserveAspect(options.preserveAspect),
      fill(options.fill),
      origin(options.origin),
      fillAmount(options.fillAmount),
      clockwise(options.clockwise),
      pixelsPerUnit(options.pixelsPerUnit) {
    // These two belong to `Graphic`, so the initialiser list can't set them.
    color = options.color;
    raycastTarget = options.raycastTarget;
}

Vec2 Image::NativeSize() const {
    if (sprite.empty()) return Vec2(0);
    const Sprite* found = SpriteAtlas::Current().Find(sprite);
    return found ? found->size / pixelsPerUnit : Vec2(0);
}

void Image::Build(UiMesh& mesh) {
    Rect rect = Owner().Rectangle()->LocalRect();
    const Color tint = TintedColor();
    if (sprite.empty()) {
        // Both uv corners are the same point, so the tint alone gives the colour.
        const Vec2 white = Glyphs::WhiteUv();
        if (type == Type::Filled) return BuildFilled(mesh, rect, white, white, tint, UiTexture::Glyphs);
        return mesh.Quad(rect, white, white, tint, UiTexture::Glyphs);
    }
    const Sprite* found = SpriteAtlas::Current().Find(sprite);
    if (!found) return;
    // A sprite without a border has nothing to slice and falls through to the plain quad below.
    if (type == Type::Sliced && found->border != Vec4(0)) return BuildSliced(mesh, rect, *found, tint);
    // A bar of a sliced sprite keeps its rounded ends as it fills.
    if (type == Type::Filled && fill != Fill::Radial && found->border != Vec4(0)) {
        const float amount = Clamp01(fillAmount);
        if (amount <= 0) return;
        const Rect part = BarPart(rect, amount);
        return BuildSliced(mesh, part, *found, tint);
    }
    if (preserveAspect && found->size.x > 0 && found->size.y > 0) {
        // The smaller scale fits both ways: a 100 by 50 sprite in a 200 by 200 rectangle gets
        // min(2, 4) = 2 and becomes 200 by 100, centred.
        const float scale = std::min(rect.Width() / found->size.x, rect.Height() / found->size.y);
        const Vec2 size = found->size * scale;
        rect = {rect.Center() - size * 0.5f, rect.Center() + size * 0.5f};
    }
    if (type == Type::Filled)
        return BuildFilled(mesh, rect, found->uvMin, found->uvMax, tint, UiTexture::Sprites);
    mesh.Quad(rect, found->uvMin, found->uvMax, tint);
}

// Moves one edge and leaves the starting edge fixed: a width of 200 at 0.25 keeps the left 50, or
// the right 50 from `Origin::Right`. An origin that doesn't suit the direction counts as left or
// bottom.
Rect Image::BarPart(const Rect& rect, float amount) const {
    Rect part = rect;
    if (fill == Fill::Horizontal && origin != Origin::Right) part.max.x = rect.min.x + rect.Width() * amount;
    if (fill == Fill::Horizontal && origin == Origin::Right) part.min.x = rect.max.x - rect.Width() * amount;
    if (fill == Fill::Vertical && origin != Origin::Top) part.max.y = rect.min.y + rect.Height() * amount;
    if (fill == Fill::Vertical && origin == Origin::Top) part.min.y = rect.max.y - rect.Height() * amount;
    return part;
}

void Image::BuildSliced(UiMesh& mesh, const Rect& rect, const Sprite& found, Color tint) const {
    // Borders in layout units: left, bottom, right, top; shrunk alike where the rectangle is too small.
    Vec4 border = Vec4(found.border.x, found.border.w, found.border.z, found.border.y) / pixelsPerUnit;
    // Borders of 20 and 20 in a width of 30 give 0.75, so each shrinks to 15 and they meet without
    // crossing. The tiny minimum avoids dividing by zero when there is no border.
    const float fit = std::min({1.0f, rect.Width() / std::max(border.x + border.z, 1e-6f),
                                rect.Height() / std::max(border.y + border.w, 1e-6f)});
    border *= fit;
    const float xs[4] = {rect.min.x, rect.min.x + border.x, rect.max.x - border.z, rect.max.x};
    const float ys[4] = {rect.min.y, rect.min.y + border.y, rect.max.y - border.w, rect.max.y};
    const Vec2 uvSpan = found.uvMax - found.uvMin;
    const Vec2 pixel = uvSpan / found.size;  // signed, as +Y runs against the picture's rows
    // The uv lines use the full border even where `fit` shrank the geometry, so a squeezed end
    // shows its whole picture, only smaller.
    const float us[4] = {found.uvMin.x, found.uvMin.x + found.border.x * pixel.x,
                         found.uvMax.x - found.border.z * pixel.x, found.uvMax.x};
    const float vs[4] = {found.uvMin.y, found.uvMin.y + found.border.w * pixel.y,
                         found.uvMax.y - found.border.y * pixel.y, found.uvMax.y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            mesh.Quad({{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}}, {us[column], vs[row]},
                      {us[column + 1], vs[row + 1]}, tint);
        }
    }
}

void Image::BuildFilled(UiMesh& mesh, const Rect& rect, Vec2 uvMin, Vec2 uvMax, Color tint,
                        UiTexture texture) const {
    const float amount = Clamp01(fillAmount);
    if (amount <= 0) return;
    // Maps by position in the full rectangle, so a partial fill uncovers the picture instead of
    // squeezing it.
    const auto uvAt = [&](Vec2 point) { return uvMin + (uvMax - uvMin) * (point - rect.min) / rect.Size(); };
    if (fill != Fill::Radial) {
        const Rect part = BarPart(rect, amount);
        mesh.Quad(part, uvAt(part.min), uvAt(part.max), tint, texture);
        return;
    }
    // Indexed by the enum's value, so the order must stay Left, Bottom, Top, Right.
    const float startAngles[] = {pi, -pi / 2, pi / 2, 0};  // of each `Origin`, anticlockwise from +X
    const float startAngle = startAngles[static_cast<int>(origin)];
    // Clockwise is negative: from the top, 0.25 sweeps from pi/2 to 0, the upper right quarter, in
    // 16 steps.
    const float sweep = amount * 2 * pi * (clockwise ? -1 : 1);
    // Steps small enough that each passes at most one corner, with a stop at every corner it passes.
    const int steps = std::max(4, static_cast<int>(std::ceil(amount * 64)));
    const Vec2 center = rect.Center();
    Vec2 previous = EdgePoint(rect, startAngle);
    for (int step = 1; step <= steps; ++step) {
        const float from = startAngle + sweep * (step - 1) / steps;
        const float to = startAngle + sweep * step / steps;
        const Vec2 next = EdgePoint(rect, to);
        // A corner between the two ends of this step.
        const Vec2 half = rect.Size() * 0.5f;
        for (const Vec2 corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
            float angle = std::atan2(corner.y * half.y, corner.x * half.x);
            const float low = std::min(from, to);
            // `atan2` gives -pi to pi while the sweep may run beyond that, so the corner is turned
            // by whole turns into the one starting at `low`. From the left anticlockwise, a
            // square's lower left corner moves from -3pi/4 to 5pi/4.
            const float high = std::max(from, to);
            while (angle < low) angle += 2 * pi;
            while (angle - 2 * pi >= low) angle -= 2 * pi;
            if (angle > low && angle < high) {
                const Vec2 point = center + corner * half;
                // Splits the step at the corner; a single triangle would cut it off.
                mesh.Triangle({center, previous, point}, {uvAt(center), uvAt(previous), uvAt(point)}, tint,
                              texture);
                previous = point;
            }
        }
        mesh.Triangle({center, previous, next}, {uvAt(center), uvAt(previous), uvAt(next)}, tint, texture);
        previous = next;
    }
}
