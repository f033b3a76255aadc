#pragma once

#include <string>

#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/UiMesh.h"

// A sprite of the atlas, tinted by `color`, or a plain rectangle of that colour when it names none.
class Image : public Graphic {
public:
    // Simple stretches the sprite over the rectangle; sliced keeps the sprite's border at its size and
    // stretches the middle; filled shows the part that `fillAmount` asks for, as bars and timer rings do; a
    // bar of a sliced sprite keeps its ends.
    enum class Type { Simple, Sliced, Filled };
    enum class Fill { Horizontal, Vertical, Radial };
    // Where the fill starts: the left, bottom, top or right edge for bars; the top, right, bottom or left
    // for the radial one, which runs clockwise from there unless asked otherwise.
    enum class Origin { Left, Bottom, Top, Right };

    struct Options {
        std::string sprite;
        Color color = Rgb(0xFFFFFF);
        Type type = Type::Simple;
        bool preserveAspect = false;  // a simple image keeps the sprite's proportions inside the rectangle
        Fill fill = Fill::Horizontal;
        Origin origin = Origin::Left;
        float fillAmount = 1;  // 0..1
        bool clockwise = true;
        float pixelsPerUnit = 1;  // sprite pixels in a layout unit, which sets the size of a sliced border
        bool raycastTarget = true;
    };

    Image() : Image(Options{}) {}
    explicit Image(const Options& options);

    std::string sprite;
    Type type;
    bool preserveAspect;
    Fill fill;
    Origin origin;
    float fillAmount;
    bool clockwise;
    float pixelsPerUnit;

    // The sprite's size in layout units, or zero without one.
    Vec2 NativeSize() const;
    void Build(UiMesh& mesh) override;

private:
    // The part of a bar that `fillAmount` shows.
    Rect BarPart(const Rect& rect, float amount) const;
    void BuildSliced(UiMesh& mesh, const Rect& rect, const struct Sprite& found, Color tint) const;
    void BuildFilled(UiMesh& mesh, const Rect& rect, Vec2 uvMin, Vec2 uvMax, Color tint,
                     UiTexture texture) const;
};
