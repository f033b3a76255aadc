#pragma once

#include <string>
#include <vector>

#include "Engine/Math/Rect.h"
#include "Engine/Ui/Alignment.h"
#include "Engine/Ui/Glyphs.h"
#include "Engine/Ui/Graphic.h"

// A label set in the interface's heavy type. With rich text on, <b>..</b>, <color=#RRGGBB>..</color>,
// <size=N>..</size> (layout units) and <sprite name="Icons/Coin"> change what they enclose; with it off,
// the text shows as typed, as a player's names must. It wraps to its rectangle and can shrink to fit it.
class Text : public Graphic {
public:
    struct Options {
        std::string text;
        float fontSize = 48;  // layout units from one line to the next, before `lineSpacing`
        FontWeight weight = FontWeight::Bold;
        Color color = Rgb(0xFFFFFF);
        Alignment alignment = Alignment::Center;
        bool wrap = true;
        float lineSpacing = 1;  // times the font's own
        Color outlineColor = Rgb(0x1B2140);
        float outlineWidth = 0;  // layout units; 0 draws none
        bool shrinkToFit = false;
        float minSize = 32;  // layout units that shrinking to fit may go down to
        bool richText = true;
        bool raycastTarget = false;
    };

    Text() : Text(Options{}) {}
    explicit Text(const Options& options);

    std::string text;
    float fontSize;
    FontWeight weight;
    Alignment alignment;
    bool wrap;
    float lineSpacing;
    Color outlineColor;
    float outlineWidth;
    bool shrinkToFit;
    float minSize;
    bool richText;

    // The size that it is set in: `fontSize`, or less where it had to shrink.
    float ShownSize();
    // More text than its rectangle holds, even at the smallest size allowed.
    bool Overflows();
    // The rectangle that the text would take unwrapped, at `fontSize`. A layout group reads the width of
    // this and the height of the next, at the width that the element has, for text that wraps.
    Vec2 PreferredSize();
    // Its height when wrapped to that width.
    float PreferredHeight(float width);
    // Where the pen stops after the last character, on the baseline, in the element's own space; and the
    // height of that line. A text field puts its caret there.
    Vec2 EndPosition();
    float EndLineHeight();

    void Build(UiMesh& mesh) override;

    // One letter or sprite, placed.
    struct Placed {
        char32_t character = 0;
        std::string sprite;
        FontWeight weight = FontWeight::Bold;
        float size = 0;  // layout units
        Vec2 pen{0};     // on the baseline, from the upper left corner of the rectangle
        Vec2 box{0};     // of a sprite
        Color color{};
        bool ownColor = false;  // from a tag, not the element's colour
    };
    struct Layout {
        std::vector<Placed> items;
        Vec2 size{0};  // of the whole text
        float shownSize = 0;
        bool overflows = false;
        Vec2 end{0};  // the pen after the last item, from the upper left corner
        float endLineHeight = 0;
    };

private:
    struct Key {
        std::string text;
        float fontSize, lineSpacing, minSize, width, height;
        FontWeight weight;
        Alignment alignment;
        bool wrap, shrinkToFit, richText;
        bool operator==(const Key&) const = default;
    };

    const Layout& Current();
    Key MakeKey(Vec2 size) const;

    Key key{};
    bool laidOut = false;
    Layout layout;
    Key preferredKey{};
    bool preferredKnown = false;
    Vec2 preferred{0};
    Key wrappedKey{};  // of the last height asked for, with the width in it
    bool wrappedKnown = false;
    float wrappedHeight = 0;
};
